// Counting the holidays of a stretch of days must give what judging each day on
// its own gives, for any rule table: the newest rule whose range holds the day
// decides it.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "tests/calendar/RuleFixture.h"

namespace {

using tembrik::Date;
using tembrik::DayCounts;
using tembrik::HolidayRule;
using tembrik::RuleTable;
using tembrik::Rule;
using tembrik::TableOf;

// Day by day, through the calendar dates of the day numbers; IsHoliday must agree.
DayCounts CountOneByOne(const RuleTable& table, std::int32_t year, std::int32_t month, std::int32_t day,
                        std::int32_t days)
{
    DayCounts counts;
    Date date{year, month, day};
    // The loop steps by calendar date through AddDays, while CountDays works on day numbers, so
    // the two routes check each other.
    for (std::int32_t n = 0; n < days; ++n, date = tembrik::AddDays(date, 1)) {
        // JudgeHoliday gives the reference verdict for each day. IsHoliday, which returns 1 or 0,
        // must give the same.
        const bool holiday = tembrik::JudgeHoliday(table, date);
        EXPECT_EQ(tembrik::IsHoliday(table, date), holiday ? 1 : 0) << testing::PrintToString(date);
        (holiday ? counts.holidays : counts.workingDays) += 1;
    }
    return counts;
}

void ExpectSameCounts(const RuleTable& table, std::int32_t year, std::int32_t month, std::int32_t day,
                      std::int32_t days)
{
    const std::int32_t first = tembrik::GetDayNumber(year, month, day);
    const DayCounts expected = CountOneByOne(table, year, month, day, days);
    // CountDays takes an inclusive range of day numbers, so a stretch of `days` days ends at first
    // + days - 1. With days = 1, first and last are equal.
    const DayCounts counted = tembrik::CountDays(table, first, first + days - 1);
    EXPECT_EQ(counted.holidays, expected.holidays) << day << "." << month << "." << year << " + " << days;
    EXPECT_EQ(counted.workingDays, expected.workingDays) << day << "." << month << "." << year << " + " << days;
}

// This file's own flag arrays: only the first and last weekday flags are set here, none in kNone,
// all seven in kAll.
const std::array<std::int32_t, 7> kWeekend{1, 0, 0, 0, 0, 0, 1};
const std::array<std::int32_t, 7> kNone{};
const std::array<std::int32_t, 7> kAll{1, 1, 1, 1, 1, 1, 1};

TEST(CountDays, RuleTablesWithKnownTraps)
{
    const HolidayRule base = tembrik::MakeBaseRule();
    struct Case {
        const char* name;
        RuleTable table;
    };
    RuleTable aboveTheTable = TableOf({base, Rule(1, 1, 2000, 31, 12, 2000, kAll)});
    aboveTheTable.lastRuleIndex = 150;  // read as 99: slots 2..99 hold empty rules
    const Case cases[] = {
        {"base rule", TableOf({base})},
        {"no rules", TableOf({})},
        {"newer rule replaces older within its range",
         TableOf({base, Rule(1, 1, 2000, 31, 12, 2000, kWeekend), Rule(1, 3, 2000, 31, 3, 2000, kNone)})},
        {"older rule still decides outside newer ones",
         TableOf({base, Rule(15, 6, 2000, 15, 7, 2000, kAll), Rule(1, 7, 2000, 31, 12, 2001, tembrik::kSundayOnly)})},
        {"one-day rules at both ends of a range",
         TableOf({base, Rule(1, 1, 2000, 1, 1, 2000, kAll), Rule(31, 12, 2000, 31, 12, 2000, kAll)})},
        {"end before start holds no day", TableOf({base, Rule(31, 12, 2000, 1, 1, 2000, kAll)})},
        {"all-zero dates hold no real day", TableOf({base, Rule(0, 0, 0, 0, 0, 0, kAll)})},
        {"dates no calendar has still give day numbers",
         TableOf({base, Rule(40, 13, 1999, 0, 1, 2001, kAll), Rule(-5, 2, 2000, 99, 2, 2000, kNone)})},
        {"last rule index above the table", aboveTheTable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectSameCounts(c.table, 1999, 12, 1, 800);  // December 1999 to February 2002
        // Single days at both ends of year 2000, where the one-day rules sit, and a short stretch
        // inside March 2000, where the kNone rule of the third case decides.
        ExpectSameCounts(c.table, 2000, 1, 1, 1);
        ExpectSameCounts(c.table, 2000, 12, 31, 1);
        ExpectSameCounts(c.table, 2000, 3, 5, 9);
    }
}

TEST(CountDays, WholeRangeOfDates)
{
    // Rules for the first year and the last year test both ends of the date range.
    const RuleTable table = TableOf({tembrik::MakeBaseRule(), Rule(1, 1, 1, 31, 12, 1, kAll),
                                   Rule(1, 1, 2999, 31, 12, 2999, kWeekend)});
    // The stretch covers every day from 1.1.1 to 31.12.2999, both inclusive.
    ExpectSameCounts(table, 1, 1, 1, tembrik::GetDayNumber(2999, 12, 31) - tembrik::GetDayNumber(1, 1, 1) + 1);
}

TEST(CountDays, EmptyStretch)
{
    const RuleTable table = TableOf({tembrik::MakeBaseRule()});
    const std::int32_t day = tembrik::GetDayNumber(2000, 1, 2);
    // Last lies before first: an empty stretch, which must count zero holidays and zero working
    // days.
    const DayCounts counts = tembrik::CountDays(table, day, day - 1);
    EXPECT_EQ(counts.holidays, 0);
    EXPECT_EQ(counts.workingDays, 0);
}

// Full tables of rules with random ranges and flags, over random stretches.
TEST(CountDays, RandomFullTables)
{
    // A fixed seed makes every round repeat the same way, so a failure can be reproduced.
    std::mt19937 random(20240601);
    auto number = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int round = 0; round < 20; ++round) {
        std::vector<HolidayRule> rules{tembrik::MakeBaseRule()};
        // Rules are added until the table holds kRuleCount of them, so every slot is used.
        while (rules.size() < static_cast<std::size_t>(tembrik::kRuleCount)) {
            std::array<std::int32_t, 7> flags{};
            for (std::int32_t& flag : flags)
                flag = number(0, 3) == 0 ? number(1, 5) : 0;
            // Days 0 to 32 and months 0 to 13 give dates no calendar has, and start and end are
            // drawn apart, so many ranges are reversed.
            rules.push_back(Rule(number(0, 32), number(0, 13), number(1990, 2010), number(0, 32), number(0, 13),
                                 number(1990, 2010), flags));
        }
        const RuleTable table = TableOf(rules);
        SCOPED_TRACE(round);
        // Starts from 1985 to 2012 fall before, within and after the rule years 1990 to 2010. Day
        // 28 at most is a valid day in every month.
        ExpectSameCounts(table, number(1985, 2012), number(1, 12), number(1, 28), number(1, 3000));
    }
}

}  // namespace
