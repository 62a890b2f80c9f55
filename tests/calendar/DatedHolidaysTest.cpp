// Which days are holidays when a calendar has public holidays or named days
// beside its weekday rules: the order in which they decide, and the counts,
// lists and year grid that follow it.
#include "calendar/DatedHolidays.h"

#include <gtest/gtest.h>

#include <string>

#include "calendar/RuleList.h"
#include "tests/calendar/RuleFixture.h"

namespace {

using tembrik::Date;
using tembrik::DatedHolidays;
using tembrik::GetDayNumber;
using tembrik::RuleTable;

// Monday 6 April 2026 (Easter Monday) and Sunday 5 April 2026.
constexpr Date kMonday{2026, 4, 6};
constexpr Date kSunday{2026, 4, 5};

enum class WeekdayRule { kHoliday, kWorking };
enum class SingleDay { kNone, kHoliday, kWorking };

RuleTable TableFor(WeekdayRule weekdays, SingleDay single, const Date& date)
{
    RuleTable table = tembrik::TableOf(
        {tembrik::Rule(1, 1, 1, 31, 12, 2999, weekdays == WeekdayRule::kHoliday ? tembrik::kEveryWeekday
                                                                                  : tembrik::kNoWeekday)});
    if (single != SingleDay::kNone)
        tembrik::SetSingleDay(table, date, single == SingleDay::kHoliday);
    return table;
}

// Weekday rule x public holiday x single-day rule of the user: the single-day
// rule decides alone; otherwise either of the other two makes a holiday.
TEST(DatedHolidayOrder, SingleDayRuleDecidesAloneOverBoth)
{
    struct Case {
        WeekdayRule weekdays;
        bool dated;
        SingleDay single;
        int holiday;
    };
    const Case cases[] = {
        {WeekdayRule::kWorking, false, SingleDay::kNone, 0},    {WeekdayRule::kHoliday, false, SingleDay::kNone, 1},
        {WeekdayRule::kWorking, true, SingleDay::kNone, 1},     {WeekdayRule::kHoliday, true, SingleDay::kNone, 1},
        {WeekdayRule::kWorking, false, SingleDay::kHoliday, 1}, {WeekdayRule::kHoliday, false, SingleDay::kHoliday, 1},
        {WeekdayRule::kWorking, true, SingleDay::kHoliday, 1},  {WeekdayRule::kHoliday, true, SingleDay::kHoliday, 1},
        {WeekdayRule::kWorking, false, SingleDay::kWorking, 0}, {WeekdayRule::kHoliday, false, SingleDay::kWorking, 0},
        {WeekdayRule::kWorking, true, SingleDay::kWorking, 0},  {WeekdayRule::kHoliday, true, SingleDay::kWorking, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "weekday holiday " << (c.weekdays == WeekdayRule::kHoliday) << ", dated "
                                        << c.dated << ", single day " << static_cast<int>(c.single));
        const RuleTable table = TableFor(c.weekdays, c.single, kMonday);
        const DatedHolidays dated{c.dated ? std::vector<std::int32_t>{GetDayNumber(kMonday)}
                                          : std::vector<std::int32_t>{}};
        const std::int32_t day = GetDayNumber(kMonday);
        EXPECT_EQ(tembrik::IsHoliday(table, dated, kMonday), c.holiday);
        EXPECT_EQ(tembrik::CountDays(table, dated, day, day).holidays, c.holiday);
        EXPECT_EQ(tembrik::CountDays(table, dated, day, day).workingDays, 1 - c.holiday);
        const std::vector<Date> year = tembrik::HolidaysOfYear(table, dated, 2026);
        EXPECT_EQ(std::ranges::count(year, kMonday), c.holiday);
        tembrik::YearGrid grid;
        tembrik::BuildYearGrid(table, dated, 2026, grid);
        EXPECT_EQ(grid.HolidayAt(*grid.CellOf(kMonday.month - 1, kMonday.day)), c.holiday);
    }
}

// A period rule that makes its days working days is a weekday rule, not the
// user's word for one day: a public holiday within it stays one.
TEST(DatedHolidayOrder, PeriodRulesDoNotOverrideDatedHolidays)
{
    RuleTable table = tembrik::TableOf({tembrik::kWeekendAllYears, tembrik::Rule(1, 4, 2026, 30, 4, 2026, tembrik::kNoWeekday)});
    const DatedHolidays dated{{GetDayNumber(kMonday)}};
    EXPECT_EQ(tembrik::IsHoliday(table, dated, kMonday), 1);
    EXPECT_EQ(tembrik::IsHoliday(table, dated, kSunday), 0);  // the period rule decides the Sunday
    // A one-day period rule is the user's word for that day.
    table.rules[2] = tembrik::Rule(6, 4, 2026, 6, 4, 2026, {0, 0, 1, 0, 0, 0, 0});
    table.lastRuleIndex = 2;
    EXPECT_EQ(tembrik::IsHoliday(table, dated, kMonday), 0);
}

// Counts over long stretches agree with the days judged one by one, with
// dated holidays on rule holidays, on working days and outside every rule.
TEST(DatedHolidayOrder, CountsAndListsAgreeWithTheDaysOneByOne)
{
    RuleTable table = tembrik::TableOf({tembrik::Rule(1, 1, 2000, 31, 12, 2030, tembrik::kWeekend),
                                        tembrik::kChristmas2026, tembrik::kMondays2026});
    tembrik::SetSingleDay(table, {2026, 12, 25}, false);
    DatedHolidays dated;
    for (const Date& date : {Date{1999, 12, 31}, Date{2026, 1, 1}, Date{2026, 1, 5}, Date{2026, 4, 6},
                             Date{2026, 12, 25}, Date{2026, 12, 26}, Date{2031, 1, 1}})
        dated.dayNumbers.push_back(GetDayNumber(date));
    const std::int32_t first = GetDayNumber(1999, 12, 1);
    const std::int32_t last = GetDayNumber(2031, 1, 31);
    std::int64_t holidays = 0;
    for (std::int32_t day = first; day <= last; ++day)
        holidays += tembrik::IsHoliday(table, dated, tembrik::GetDateOfDayNumber(day));
    const tembrik::DayCounts counts = tembrik::CountDays(table, dated, first, last);
    EXPECT_EQ(counts.holidays, holidays);
    EXPECT_EQ(counts.workingDays, last - first + 1 - holidays);
    for (int year : {1999, 2026, 2031}) {
        std::vector<Date> expected;
        for (std::int32_t day = GetDayNumber(year, 1, 1); day <= GetDayNumber(year, 12, 31); ++day) {
            if (tembrik::IsHoliday(table, dated, tembrik::GetDateOfDayNumber(day)))
                expected.push_back(tembrik::GetDateOfDayNumber(day));
        }
        EXPECT_EQ(tembrik::HolidaysOfYear(table, dated, year), expected) << year;
    }
    // The single working day outweighs the public holiday; the next day is one.
    EXPECT_EQ(tembrik::IsHoliday(table, dated, {2026, 12, 25}), 0);
    EXPECT_EQ(tembrik::IsHoliday(table, dated, {2026, 12, 26}), 1);
    EXPECT_EQ(tembrik::IsHoliday(table, dated, {1999, 12, 31}), 1);  // no rule holds it
}

TEST(DatedHolidays, MergeKeepsEachDayOnceInOrder)
{
    const DatedHolidays merged = tembrik::MergeDatedHolidays({{1, 5, 9}}, {{2, 5, 10}});
    EXPECT_EQ(merged.dayNumbers, (std::vector<std::int32_t>{1, 2, 5, 9, 10}));
    EXPECT_TRUE(merged.Holds(9));
    EXPECT_FALSE(merged.Holds(3));
}

}  // namespace
