// Working-day arithmetic against numpy's busday_offset, against the counts it
// is defined by, and against month counts written out by hand.
#include <gtest/gtest.h>

#include <random>

#include "calendar/WorkingDays.h"
#include "tests/calendar/RuleFixture.h"

namespace {

using tembrik::Date;
using tembrik::DayCounts;
using tembrik::HolidayRule;
using tembrik::Rule;
using tembrik::RuleTable;
using tembrik::TableOf;

// One row of the included table: a rule's first and last dates and its seven weekday flags. Rows
// that share a table number make up one calendar.
struct OffsetRule {
    int table;
    // These fields are held year first, but Rule takes day, month, year, so OffsetTable reverses
    // them when it builds each rule.
    std::int32_t firstYear, firstMonth, firstDay, lastYear, lastMonth, lastDay;
    std::array<std::int32_t, 7> weekdays;
};

// One expected answer. Adding days working days to the date year, month, day, under the rules of
// that table number, gives the result date.
struct OffsetCase {
    int table;
    std::int32_t year, month, day;
    std::int32_t days;
    std::int32_t resultYear, resultMonth, resultDay;
};

#include "tests/calendar/WorkingDayOffsets.inc"

// Collects the rows of one table number in the order the included file lists them. A number with
// no rows gives a table with no rules.
RuleTable OffsetTable(int table)
{
    std::vector<HolidayRule> rules;
    for (const OffsetRule& r : kOffsetRules) {
        if (r.table == table)
            rules.push_back(Rule(r.firstDay, r.firstMonth, r.firstYear, r.lastDay, r.lastMonth, r.lastYear, r.weekdays));
    }
    return TableOf(rules);
}

TEST(AddWorkingDays, AgreesWithNumpy)
{
    // -1 matches no case, so the first case always builds its table. After that the table is
    // rebuilt only when the number changes. A number that comes back later is simply built again.
    int table = -1;
    RuleTable rules;
    for (const OffsetCase& c : kOffsetCases) {
        if (c.table != table)
            rules = OffsetTable(table = c.table);
        const Date start{c.year, c.month, c.day};
        const std::optional<Date> result = tembrik::AddWorkingDays(tembrik::CounterOf(rules), start, c.days);
        // ASSERT stops at a missing result, because the next line dereferences it.
        ASSERT_TRUE(result) << "table " << c.table << ": " << testing::PrintToString(start) << " + " << c.days;
        EXPECT_EQ(*result, (Date{c.resultYear, c.resultMonth, c.resultDay}))
            << "table " << c.table << ": " << testing::PrintToString(start) << " + " << c.days;
    }
}

// The meaning, case by case: the start is not counted.
TEST(AddWorkingDays, WrittenOutCases)
{
    // Weekends off, Thursday 14 May 2026 a holiday.
    const RuleTable table =
        TableOf({tembrik::kWeekendAllYears, Rule(14, 5, 2026, 14, 5, 2026, tembrik::kEveryWeekday)});
    struct Case {
        const char* name;
        Date start;
        std::int32_t days;
        Date result;
    };
    // For example, five working days from Monday 11 May are the 12th, 13th, 15th, 18th and 19th,
    // skipping the holiday Thursday and the weekend. A count of zero keeps a working start and
    // otherwise moves forward to the next working day.
    const Case cases[] = {
        {"next working day", {2026, 5, 12}, 1, {2026, 5, 13}},
        {"over the holiday", {2026, 5, 13}, 1, {2026, 5, 15}},
        {"over the weekend", {2026, 5, 15}, 1, {2026, 5, 18}},
        {"from a Saturday", {2026, 5, 16}, 1, {2026, 5, 18}},
        {"back from a Saturday", {2026, 5, 16}, -1, {2026, 5, 15}},
        {"back over the holiday", {2026, 5, 15}, -1, {2026, 5, 13}},
        {"zero on a working day", {2026, 5, 13}, 0, {2026, 5, 13}},
        {"zero on the holiday", {2026, 5, 14}, 0, {2026, 5, 15}},
        {"zero on a Sunday", {2026, 5, 17}, 0, {2026, 5, 18}},
        {"a week of working days", {2026, 5, 11}, 5, {2026, 5, 19}},
        {"into the last day", {2999, 12, 30}, 1, {2999, 12, 31}},
        {"back to the first day", {1, 1, 2}, -1, {1, 1, 1}},
    };
    // The optional result equals a Date only when it holds one, so a missing answer also fails
    // here.
    for (const Case& c : cases)
        EXPECT_EQ(tembrik::AddWorkingDays(tembrik::CounterOf(table), c.start, c.days), c.result) << c.name;
}

TEST(AddWorkingDays, NothingOutsideTheYears)
{
    // none has no rules at all. Its two cases fail only because they step past 31 December 2999 or
    // before 1 January 1.
    const RuleTable weekends = TableOf({tembrik::kWeekendAllYears});
    const RuleTable none = TableOf({});
    // Every day a holiday from 2026 on.
    const RuleTable closed = TableOf({Rule(1, 1, 2026, 31, 12, 2999, tembrik::kEveryWeekday)});
    struct Case {
        const char* name;
        const RuleTable& table;
        Date start;
        std::int32_t days;
    };
    // The lowest int32 is written as -2147483647 - 1 because the literal 2147483648 does not fit
    // an int. closed holds every day from 2026 on, so after 31 December 2025 no working day
    // exists, and a zero count on a closed day has nowhere to move.
    const Case cases[] = {
        {"past the last day", none, {2999, 12, 31}, 1},
        {"before the first day", none, {1, 1, 1}, -1},
        {"far past the last day", weekends, {2000, 1, 1}, 2'000'000'000},
        {"far before the first day", weekends, {2000, 1, 1}, -2'147'483'647 - 1},
        {"no working day left", closed, {2025, 12, 31}, 1},
        {"zero with no working day left", closed, {2026, 1, 1}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tembrik::AddWorkingDays(tembrik::CounterOf(c.table), c.start, c.days), std::nullopt) << c.name;
    // Going back from the closed years still finds working days.
    EXPECT_EQ(tembrik::AddWorkingDays(tembrik::CounterOf(closed), {2500, 6, 1}, -1), (Date{2025, 12, 31}));
}

// From a date, N working days on: the working days after the start up to the
// result are N, and the result is one of them.
TEST(AddWorkingDays, CountsBackTheDaysItAdds)
{
    // The seed is fixed, so every run draws the same 300 calendars and any failure repeats.
    std::mt19937 random(3404);
    auto number = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int round = 0; round < 300; ++round) {
        // The base rule spans all years. Its first and sixth flags are random, its seventh is
        // always set and the other four are never set, so four weekdays stay working wherever no
        // later rule covers the date.
        std::vector<HolidayRule> rules{Rule(1, 1, 1, 31, 12, 2999, {number(0, 1), 0, 0, 0, 0, number(0, 1), 1})};
        // Up to 30 more rules follow. Each flag is set with a chance of one in three, and each
        // rule starts 0 to 10000 days after 1 January 2000 and runs 0 to 400 days further.
        for (int i = number(0, 30); i > 0; --i) {
            std::array<std::int32_t, 7> flags{};
            for (std::int32_t& flag : flags)
                flag = number(0, 2) == 0 ? 1 : 0;
            const Date first = tembrik::AddDays({2000, 1, 1}, number(0, 10000));
            const Date last = tembrik::AddDays(first, number(0, 400));
            rules.push_back(Rule(first.day, first.month, first.year, last.day, last.month, last.year, flags));
        }
        const RuleTable table = TableOf(rules);
        const Date start = tembrik::AddDays({1995, 1, 1}, number(0, 15000));
        // Half the draws are divided by 100, giving small counts from -30 to 30 that are often
        // zero. Integer division truncates toward zero.
        const std::int32_t days = number(-3000, 3000) / (number(0, 1) == 0 ? 100 : 1);
        const std::optional<Date> result = tembrik::AddWorkingDays(tembrik::CounterOf(table), start, days);
        // Outside the extra rules the base rule keeps four working days a week. A few thousand
        // working days from these starts therefore stay far inside years 1 to 2999.
        ASSERT_TRUE(result);
        const std::int32_t from = tembrik::GetDayNumber(start);
        const std::int32_t to = tembrik::GetDayNumber(*result);
        SCOPED_TRACE(testing::PrintToString(start) + " + " + std::to_string(days));
        EXPECT_EQ(tembrik::IsHoliday(table, *result), 0);
        // For N > 0, the working days from the day after the start through the result are N. For N
        // < 0, those from the result through the day before the start are -N. For zero, every day
        // from the start up to the result is a holiday, and the range is empty when the result is
        // the start itself.
        if (days > 0)
            EXPECT_EQ(tembrik::CountDays(table, from + 1, to).workingDays, days);
        else if (days < 0)
            EXPECT_EQ(tembrik::CountDays(table, to, from - 1).workingDays, -days);
        else
            EXPECT_EQ(tembrik::CountDays(table, from, to - 1).workingDays, 0);
    }
}

TEST(CountDaysByMonth, MonthsCutToTheStretch)
{
    // The cases show the base rule holding every Sunday as a holiday. Sundays 18 and 25 January
    // 2026 give the first month 2 holidays and 17 - 2 = 15 working days.
    const RuleTable sundays = TableOf({tembrik::MakeBaseRule()});
    struct Month {
        Date first;
        Date last;
        std::int64_t holidays;
        std::int64_t workingDays;
    };
    struct Case {
        const char* name;
        Date first;
        Date last;
        std::vector<Month> months;
    };
    const Case cases[] = {
        {"one day", {2026, 3, 1}, {2026, 3, 1}, {{{2026, 3, 1}, {2026, 3, 1}, 1, 0}}},
        {"parts of three months",
         {2026, 1, 15},
         {2026, 3, 10},
         {{{2026, 1, 15}, {2026, 1, 31}, 2, 15}, {{2026, 2, 1}, {2026, 2, 28}, 4, 24}, {{2026, 3, 1}, {2026, 3, 10}, 2, 8}}},
        {"over the new year",
         {2025, 12, 30},
         {2026, 1, 4},
         {{{2025, 12, 30}, {2025, 12, 31}, 0, 2}, {{2026, 1, 1}, {2026, 1, 4}, 1, 3}}},
        {"a leap February", {2000, 2, 1}, {2000, 2, 29}, {{{2000, 2, 1}, {2000, 2, 29}, 4, 25}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<tembrik::MonthCounts> months =
            tembrik::CountDaysByMonth(tembrik::CounterOf(sundays), c.first, c.last);
        // The sizes must agree before the loop indexes both vectors.
        ASSERT_EQ(months.size(), c.months.size());
        for (std::size_t i = 0; i < months.size(); ++i) {
            EXPECT_EQ(months[i].first, c.months[i].first) << i;
            EXPECT_EQ(months[i].last, c.months[i].last) << i;
            EXPECT_EQ(months[i].counts.holidays, c.months[i].holidays) << i;
            EXPECT_EQ(months[i].counts.workingDays, c.months[i].workingDays) << i;
        }
    }
    // All the months of the calendar add up to the whole.
    const std::vector<tembrik::MonthCounts> all =
        tembrik::CountDaysByMonth(tembrik::CounterOf(sundays), {1, 1, 1}, {2999, 12, 31});
    // 2999 years of 12 months give 35988 entries, each a whole month.
    ASSERT_EQ(all.size(), 2999u * 12u);
    std::int64_t holidays = 0;
    for (const tembrik::MonthCounts& month : all)
        holidays += month.counts.holidays;
    // 1 January 1 to 31 December 2999 holds 1095362 days: 156480 weeks, then a Monday and a
    // Tuesday, which are not Sundays.
    EXPECT_EQ(holidays, 156480);
}

TEST(HolidaysInARow, RunsToTheEndsOfTheYears)
{
    // Weekends, plus every day of 1 to 3 January of year 1 and every day of December 2999, so runs
    // of holidays reach both ends of the years.
    const RuleTable table = TableOf({tembrik::kWeekendAllYears, Rule(1, 1, 1, 3, 1, 1, tembrik::kEveryWeekday),
                                     Rule(1, 12, 2999, 31, 12, 2999, tembrik::kEveryWeekday)});
    const tembrik::DayCounter count = tembrik::CounterOf(table);
    const auto day = [](std::int32_t y, std::int32_t m, std::int32_t d) { return tembrik::GetDayNumber(y, m, d); };
    // The count covers the days next to the given one, in the chosen direction (true looks
    // forward), and never the day itself. Going back from Monday 18 May finds Saturday and Sunday.
    EXPECT_EQ(tembrik::HolidaysInARow(count, day(2026, 5, 18), false), 2);  // Monday after a weekend
    EXPECT_EQ(tembrik::HolidaysInARow(count, day(2026, 5, 15), true), 2);   // Friday before one
    EXPECT_EQ(tembrik::HolidaysInARow(count, day(2026, 5, 16), true), 1);   // Saturday
    EXPECT_EQ(tembrik::HolidaysInARow(count, day(2026, 5, 13), true), 0);
    // 3 January of year 1 is itself a holiday, yet only the 1st and 2nd count. Nothing lies before
    // 1 January 1 or after 31 December 2999, so those cases give 0. From 30 November 2999 the run
    // covers all 31 days of December.
    EXPECT_EQ(tembrik::HolidaysInARow(count, day(1, 1, 3), false), 2);
    EXPECT_EQ(tembrik::HolidaysInARow(count, day(1, 1, 1), false), 0);
    EXPECT_EQ(tembrik::HolidaysInARow(count, day(2999, 11, 30), true), 31);
    EXPECT_EQ(tembrik::HolidaysInARow(count, day(2999, 12, 31), true), 0);
}

}  // namespace
