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
    Set("2999-02-01");
    EXPECT_EQ(tembrik::Today(), (Date{2999, 2, 1}));
}

TEST_F(TodayTest, NewCalendarShowsThisYear)
{
    Set("2026-12-15");
    EXPECT_EQ(tembrik::NewCalendar().year, 2026);
    Set("0001-01-01");
    EXPECT_EQ(tembrik::NewCalendar().year, 1);
}

// The system's local date, read apart from the code under test.
Date SystemDate()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

// Anything but a real date of the years 1 to 2999 in the exact form leaves the
// system's clock in charge.
TEST_F(TodayTest, OtherTextsArePassedOver)
{
    for (const char* text : {"", "2026-02-30", "3000-01-01", "0000-01-01", "15.12.2026", "tomorrow",
                             // only the exact form counts
                             "2024-1-1x", "2024-1-1", "2999-2-1", "1-01-01", " 2024-01-01", "2024-01-01 ",
                             "2024-01-01x", "+024-01-01", "2024/01/01"}) {
        SCOPED_TRACE(text);
        Set(text);
        const Date before = SystemDate();
        const Date today = tembrik::Today();
        // Midnight may pass between the two readings.
        EXPECT_TRUE(today == before || today == SystemDate());
    }
}

}  // namespace
