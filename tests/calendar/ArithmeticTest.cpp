#include <gtest/gtest.h>

#include "calendar/Calendar.h"

using namespace tembrik;

TEST(DayNumber, KnownDates)
{
    EXPECT_EQ(GetDayNumber(1, 1, 1), 442);
    EXPECT_EQ(GetDayNumber(2000, 1, 1), 730561);
    EXPECT_EQ(GetDayNumber(2999, 12, 31), 1095803);
}
