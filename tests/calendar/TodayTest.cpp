// The one clock: a date named in the environment stands in for the system's.
#include "calendar/Today.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "calendar/CalendarFile.h"

namespace {

using tembrik::Date;

// Sets the clock's variable for one test, and takes it away afterwards.
class TodayTest : public ::testing::Test {
protected:
    void TearDown() override { unsetenv(tembrik::kTodayVariable); }
    static void Set(const char* text) { setenv(tembrik::kTodayVariable, text, 1); }
};

TEST_F(TodayTest, NamedDateIsToday)
{
    Set("2026-12-15");
    EXPECT_EQ(tembrik::Today(), (Date{2026, 12, 15}));
    Set("2999-2-1");
    EXPECT_EQ(tembrik::Today(), (Date{2999, 2, 1}));
}

TEST_F(TodayTest, NewCalendarShowsThisYear)
{
    Set("2026-12-15");
    EXPECT_EQ(tembrik::NewCalendar().year, 2026);
    Set("1-01-01");
    EXPECT_EQ(tembrik::NewCalendar().year, 1);
}

// Anything but a real date of the years 1 to 2999 leaves the system's clock in
// charge, whose year is within the calendar's range.
TEST_F(TodayTest, OtherTextsArePassedOver)
{
    for (const char* text : {"", "2026-02-30", "3000-01-01", "0-01-01", "15.12.2026", "tomorrow"}) {
        SCOPED_TRACE(text);
        Set(text);
        const Date today = tembrik::Today();
        EXPECT_GE(today.year, 2020);
        EXPECT_LE(today.year, tembrik::kLastYear);
        EXPECT_GE(today.day, 1);
    }
}

}  // namespace
