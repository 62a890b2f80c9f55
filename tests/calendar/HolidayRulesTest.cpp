// Holiday rules (IsHoliday) and the year grid built from them.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <limits>

#include "calendar/Calendar.h"
#include "tests/calendar/RuleFixture.h"

namespace tembrik {
namespace {

enum Weekday { kSun, kMon, kTue, kWed, kThu, kFri, kSat };

HolidayRule Rule(std::int32_t startDay, std::int32_t startMonth, std::int32_t startYear, std::int32_t endDay,
                 std::int32_t endMonth, std::int32_t endYear, std::initializer_list<Weekday> holidays)
{
    HolidayRule rule = MakeRangeRule({startYear, startMonth, startDay}, {endYear, endMonth, endDay});
    for (const Weekday weekday : holidays)
        rule.weekdays[static_cast<std::size_t>(weekday)] = 1;
    return rule;
}

struct DateCase {
    std::int32_t day, month, year;
    std::int32_t holiday;
};

void ExpectHolidays(const RuleTable& table, std::initializer_list<DateCase> cases)
{
    for (const DateCase& c : cases)
        EXPECT_EQ(IsHoliday(table, {c.year, c.month, c.day}), c.holiday) << c.day << '.' << c.month << '.' << c.year;
}

TEST(IsHoliday, BaseRuleMarksEverySundayOfTheSupportedYears)
{
    ExpectHolidays(TableOf({MakeBaseRule()}), {
        {1, 1, 2000, 0}, {2, 1, 2000, 1}, {3, 1, 2000, 0},   // Saturday, Sunday, Monday
        {1, 1, 1, 0}, {7, 1, 1, 1},                          // the first Sunday there is
        {29, 12, 2999, 1}, {31, 12, 2999, 0},                // the last Sunday; a Tuesday
        {5, 1, 3000, 0},                                     // a Sunday no rule covers
        {2, 1, 0, 0},                                        // a Sunday of year 0
    });
}

TEST(IsHoliday, NewestRuleCoveringTheDateDecidesAlone)
{
    const RuleTable saturdays2000 = TableOf({MakeBaseRule(), Rule(1, 1, 2000, 31, 12, 2000, {kSat})});
    ExpectHolidays(saturdays2000, {
        {1, 1, 2000, 1}, {2, 1, 2000, 0}, {30, 12, 2000, 1}, {31, 12, 2000, 0},
        {3, 1, 1999, 1}, {2, 1, 1999, 0}, {7, 1, 2001, 1}, {6, 1, 2001, 0},
    });

    // A rule without flags makes its range working days, whatever came before.
    const RuleTable freeMarch =
        TableOf({MakeBaseRule(), Rule(1, 3, 2000, 31, 3, 2000, {kSun, kWed}), Rule(1, 3, 2000, 31, 3, 2000, {})});
    ExpectHolidays(freeMarch, {{1, 3, 2000, 0}, {5, 3, 2000, 0}, {27, 2, 2000, 1}, {2, 4, 2000, 1}});

    // An older rule still decides where the newer one does not reach.
    const RuleTable nested =
        TableOf({MakeBaseRule(), Rule(1, 1, 2000, 31, 12, 2000, {kMon}), Rule(1, 6, 2000, 30, 6, 2000, {kTue})});
    ExpectHolidays(nested, {{5, 6, 2000, 0}, {6, 6, 2000, 1}, {3, 7, 2000, 1}, {4, 7, 2000, 0}, {4, 6, 2000, 0}});
}

TEST(IsHoliday, RangesIncludeBothEndsAndCanBeEmpty)
{
    // 1 March 2000 is a Wednesday, 31 March 2000 a Friday.
    ExpectHolidays(TableOf({MakeBaseRule(), Rule(1, 3, 2000, 31, 3, 2000, {kWed, kFri})}),
                   {{1, 3, 2000, 1}, {31, 3, 2000, 1}, {29, 2, 2000, 0}, {1, 4, 2000, 0}, {2, 4, 2000, 1}});

    const HolidayRule everyDay = Rule(0, 0, 0, 0, 0, 0, {kSun, kMon, kTue, kWed, kThu, kFri, kSat});
    HolidayRule reversed = everyDay;
    reversed.startDay = reversed.endDay = 1;
    reversed.startMonth = 12;
    reversed.endMonth = 1;
    reversed.startYear = reversed.endYear = 2000;
    // The all-zero rule spans only day number 44, which no real date has; the
    // reversed one ends before it starts. Neither decides anything.
    for (const HolidayRule& rule : {everyDay, reversed})
        ExpectHolidays(TableOf({MakeBaseRule(), rule}), {{1, 1, 1, 0}, {7, 1, 1, 1}, {1, 6, 2000, 0}, {4, 6, 2000, 1}});
}

TEST(IsHoliday, RuleFieldsAreUsedUnchecked)
{
    // Any nonzero flag, as a damaged file may hold, makes a holiday, answered as 1.
    HolidayRule odd = Rule(1, 1, 2000, 31, 12, 2000, {});
    odd.weekdays[kSun] = 7;
    odd.weekdays[kMon] = -1;
    ExpectHolidays(TableOf({MakeBaseRule(), odd}), {{2, 1, 2000, 1}, {3, 1, 2000, 1}, {4, 1, 2000, 0}});

    // Day 0 of January 2000 is 31 December 1999, day 32 of December 2000 is 1 January 2001.
    ExpectHolidays(TableOf({MakeBaseRule(), Rule(0, 1, 2000, 32, 12, 2000, {kFri, kMon})}),
                   {{31, 12, 1999, 1}, {1, 1, 2001, 1}, {30, 12, 1999, 0}, {2, 1, 2001, 0}});
    // Years outside 1..2999 may be covered by rules as well.
    ExpectHolidays(TableOf({MakeBaseRule(), Rule(1, 1, -400, 31, 12, 0, {kSun})}), {{2, 1, 0, 1}, {3, 1, 0, 0}});
}

TEST(IsHoliday, ApplyingToAllYearsChangesOnlyTheBaseRule)
{
    RuleTable table = TableOf({MakeBaseRule(), Rule(1, 1, 2000, 31, 12, 2000, {kMon})});
    table.rules[0] = Rule(1, 1, 1, 31, 12, 2999, {kSat, kSun});
    ExpectHolidays(table, {{3, 1, 2000, 1}, {2, 1, 2000, 0}, {1, 1, 2000, 0}, {6, 1, 2001, 1}, {7, 1, 2001, 1}});
}

TEST(IsHoliday, LastRuleIndexOutsideTheTable)
{
    RuleTable table = TableOf({MakeBaseRule(), Rule(1, 1, 2000, 31, 12, 2000, {kMon})});
    // Rules behind the last rule index are never read.
    table.rules[5] = Rule(1, 1, 1, 31, 12, 2999, {kTue});
    ExpectHolidays(table, {{4, 1, 2000, 0}, {3, 1, 2000, 1}});

    for (const std::int32_t index : {-1, -100, std::numeric_limits<std::int32_t>::min()}) {
        table.lastRuleIndex = index;
        ExpectHolidays(table, {{2, 1, 2000, 0}, {3, 1, 2000, 0}, {2, 1, 2001, 0}});
    }

    // Above 99 the table is read from rule 99 down.
    table.rules[kLastRuleSlot] = Rule(1, 1, 2000, 31, 12, 2000, {kWed});
    for (const std::int32_t index : {kLastRuleSlot, kRuleCount, std::numeric_limits<std::int32_t>::max()}) {
        table.lastRuleIndex = index;
        ExpectHolidays(table, {{5, 1, 2000, 1}, {4, 1, 2000, 0}, {2, 1, 2000, 0}, {2, 1, 2001, 1}, {7, 1, 2001, 0}});
    }
}

// ---- Year grid ----------------------------------------------------------------

std::int32_t DayAt(const YearGrid& grid, int monthIndex, Weekday weekday, int weekRow)
{
    return grid.DayAt({monthIndex, weekday, weekRow});
}

std::int32_t FlagAt(const YearGrid& grid, int monthIndex, Weekday weekday, int weekRow)
{
    return grid.HolidayAt({monthIndex, weekday, weekRow});
}

YearGrid Build(const RuleTable& table, std::int32_t year, Weekday firstWeekday = kSun)
{
    YearGrid grid;
    grid.values.fill(-7);  // the build must overwrite every integer
    BuildYearGrid(table, year, grid, firstWeekday);
    return grid;
}

TEST(BuildYearGrid, PlacesDaysByWeekdayAndWeekRow)
{
    const YearGrid y2000 = Build(TableOf({MakeBaseRule()}), 2000);
    EXPECT_EQ(DayAt(y2000, 0, kSat, 0), 1);
    EXPECT_EQ(DayAt(y2000, 0, kSun, 1), 2);
    EXPECT_EQ(FlagAt(y2000, 0, kSun, 1), 1);
    EXPECT_EQ(DayAt(y2000, 0, kMon, 5), 31);
    for (const Weekday weekday : {kSun, kMon, kTue, kWed, kThu, kFri})
        EXPECT_EQ(DayAt(y2000, 0, weekday, 0), 0) << weekday;
    EXPECT_EQ(DayAt(y2000, 11, kFri, 0), 1);   // December 2000 fills six rows
    EXPECT_EQ(DayAt(y2000, 11, kSun, 5), 31);

    const YearGrid y2015 = Build(TableOf({MakeBaseRule()}), 2015);  // February 2015 starts on a Sunday
    EXPECT_EQ(DayAt(y2015, 1, kSun, 0), 1);
    EXPECT_EQ(DayAt(y2015, 1, kSat, 3), 28);
    for (const Weekday weekday : {kSun, kMon, kTue, kWed, kThu, kFri, kSat}) {
        for (const int row : {4, 5}) {
            EXPECT_EQ(DayAt(y2015, 1, weekday, row), 0);
            EXPECT_EQ(FlagAt(y2015, 1, weekday, row), 0);
        }
    }
}

TEST(BuildYearGrid, WeeksFromMondayOrSaturday)
{
    const RuleTable table = TableOf({MakeBaseRule()});
    // January 2000 begins on a Saturday; October 2000 on a Sunday, so that from
    // Monday it fills six rows.
    const YearGrid monday = Build(table, 2000, kMon);
    EXPECT_EQ(monday.DayAt({0, 5, 0}), 1);
    EXPECT_EQ(monday.DayAt({0, 6, 0}), 2);
    EXPECT_EQ(monday.HolidayAt({0, 6, 0}), 1);
    EXPECT_EQ(monday.DayAt({0, 0, 1}), 3);
    EXPECT_EQ(monday.HolidayAt({0, 0, 1}), 0);
    EXPECT_EQ(monday.DayAt({0, 0, 5}), 31);
    EXPECT_EQ(monday.DayAt({9, 6, 0}), 1);
    EXPECT_EQ(monday.DayAt({9, 1, 5}), 31);

    const YearGrid saturday = Build(table, 2000, kSat);
    EXPECT_EQ(saturday.DayAt({0, 0, 0}), 1);
    EXPECT_EQ(saturday.DayAt({0, 1, 0}), 2);
    EXPECT_EQ(saturday.HolidayAt({0, 1, 0}), 1);
    EXPECT_EQ(saturday.DayAt({0, 0, 1}), 8);
    EXPECT_EQ(saturday.DayAt({0, 2, 4}), 31);
    for (int row = 0; row < kWeekRows; ++row)
        EXPECT_EQ(saturday.DayAt({0, 0, row}), row < 5 ? 1 + 7 * row : 0) << row;
}

// Checks a whole grid against GetWeekday and the plain judge of single days:
// each day of each month stands exactly once, in its weekday's column counted
// from the first weekday, in row 0 for the 1st and one row further after each
// last weekday of a week; its flag is the judge's answer; empty cells hold 0.
void ExpectConsistentGrid(const RuleTable& table, std::int32_t year, const YearGrid& grid, Weekday first = kSun)
{
    for (int month = 0; month < kMonths; ++month) {
        std::array<std::array<bool, kWeekRows>, kWeekdays> used{};
        int weekRow = 0;
        const std::int32_t length = GetMonthLength(year, month);
        for (std::int32_t day = 1; day <= length; ++day) {
            const int weekday = ((GetWeekday(year, month + 1, day) % kWeekdays) + kWeekdays) % kWeekdays;
            const int column = (weekday + kWeekdays - first) % kWeekdays;
            const GridCell cell{month, column, weekRow};
            ASSERT_LT(weekRow, kWeekRows) << year << ' ' << month;
            ASSERT_EQ(grid.DayAt(cell), day) << year << ' ' << month;
            ASSERT_EQ(grid.HolidayAt(cell), JudgeHoliday(table, {year, month + 1, day}) ? 1 : 0)
                << day << '.' << month + 1 << '.' << year;
            used[static_cast<std::size_t>(column)][static_cast<std::size_t>(weekRow)] = true;
            if (column == kWeekdays - 1)
                ++weekRow;
        }
        for (int column = 0; column < kWeekdays; ++column) {
            for (int row = 0; row < kWeekRows; ++row) {
                if (used[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)])
                    continue;
                ASSERT_EQ(grid.DayAt({month, column, row}), 0) << year << ' ' << month;
                ASSERT_EQ(grid.HolidayAt({month, column, row}), 0) << year << ' ' << month;
            }
        }
    }
}

// Rules that start and end inside years, overlap, hold unchecked dates or none,
// so that every year meets a different mix of them.
RuleTable MixedTable()
{
    return TableOf({
        MakeBaseRule(),
        Rule(15, 3, 1999, 20, 10, 2001, {kMon, kWed}),
        Rule(1, 1, 2000, 31, 12, 2000, {kSat}),
        Rule(1, 6, 2000, 30, 6, 2000, {}),
        Rule(0, 13, 1582, 40, 2, 1600, {kFri, kSat, kSun}),  // from 31 December 1582
        Rule(20, 12, 2100, 1, 1, 2101, {kSat}),               // to 1 January 2101
        Rule(0, 0, 0, 0, 0, 0, {kSun, kMon, kTue, kWed, kThu, kFri, kSat}),
        Rule(1, 1, 2500, 31, 12, 2400, {kTue}),
        Rule(29, 2, 2996, 1, 3, 2996, {kThu, kFri}),
        Rule(1, 1, -50, 31, 12, 1, {kTue, kThu}),
    });
}

TEST(BuildYearGrid, AgreesWithTheJudgeOfSingleDaysForEveryYear)
{
    const RuleTable table = MixedTable();
    for (std::int32_t year = kFirstYear; year <= kLastYear; ++year)
        ASSERT_NO_FATAL_FAILURE(ExpectConsistentGrid(table, year, Build(table, year)));
}

// Years 1999 to 2030 hold every kind of year: each weekday of 1 January, leap or not.
TEST(BuildYearGrid, AgreesWithTheJudgeFromEveryFirstWeekday)
{
    const RuleTable table = MixedTable();
    for (const Weekday first : {kSun, kMon, kTue, kWed, kThu, kFri, kSat}) {
        for (std::int32_t year = 1999; year <= 2030; ++year)
            ASSERT_NO_FATAL_FAILURE(ExpectConsistentGrid(table, year, Build(table, year, first), first))
                << "from weekday " << first;
    }
}

// The cell of each date, as CellOfDate finds it, holds that date.
TEST(CellOfDate, AgreesWithTheGrid)
{
    const RuleTable table = TableOf({MakeBaseRule()});
    for (const Weekday first : {kSun, kMon, kSat}) {
        for (std::int32_t year = 1999; year <= 2030; ++year) {
            const YearGrid grid = Build(table, year, first);
            for (int month = 0; month < kMonths; ++month) {
                for (std::int32_t day = 1; day <= GetMonthLength(year, month); ++day) {
                    const GridCell cell = CellOfDate({year, month + 1, day}, first);
                    ASSERT_LT(cell.row, kWeekRows);
                    ASSERT_EQ(grid.DayAt(cell), day) << day << '.' << month + 1 << '.' << year << ' ' << first;
                    ASSERT_EQ(grid.CellOf(month, day), cell);
                }
            }
        }
    }
}

// Only a damaged file brings such years; they must still lay out without
// stepping outside a month block, also where the day numbers wrap around the
// 32-bit range within the year (5879610 and -5879611).
TEST(BuildYearGrid, YearsOutsideTheSupportedRange)
{
    RuleTable table = MixedTable();
    // In 5879610 the day numbers wrap in April; these rules lie before and after that.
    table.rules[static_cast<std::size_t>(++table.lastRuleIndex)] = Rule(1, 1, 5879610, 31, 3, 5879610, {kMon});
    table.rules[static_cast<std::size_t>(++table.lastRuleIndex)] = Rule(1, 7, 5879610, 31, 12, 5879610, {kWed});
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    for (const std::int32_t year : {0, -1, -4, -50, -5879611, 5879610, 3000, kMax, kMin})
        ASSERT_NO_FATAL_FAILURE(ExpectConsistentGrid(table, year, Build(table, year)));
}

TEST(BuildYearGrid, LastRuleIndexOutsideTheTable)
{
    RuleTable table = MixedTable();
    table.lastRuleIndex = -1;
    const YearGrid none = Build(table, 2000);
    for (int month = 0; month < kMonths; ++month)
        for (int column = 0; column < kWeekdays; ++column)
            for (int row = 0; row < kWeekRows; ++row)
                ASSERT_EQ(none.HolidayAt({month, column, row}), 0);

    table.lastRuleIndex = std::numeric_limits<std::int32_t>::max();
    table.rules[kLastRuleSlot] = Rule(1, 1, 2000, 31, 12, 2000, {kWed});
    ExpectConsistentGrid(table, 2000, Build(table, 2000));
}

}  // namespace
}  // namespace tembrik
