// The holidays of a period: counting over the rules' spans against judging
// every day with IsHoliday, over all dates of the calendar with a full table,
// also with public holidays beside the rules.
#include <benchmark/benchmark.h>

#include "calendar/Calendar.h"
#include "calendar/DatedHolidays.h"

namespace {

// 100 rules: the base rule, then one year each with alternating weekdays.
tembrik::RuleTable FullTable()
{
    tembrik::RuleTable table;
    table.rules[0] = tembrik::MakeBaseRule();
    for (int i = 1; i < tembrik::kRuleCount; ++i) {
        tembrik::HolidayRule& rule = table.rules[static_cast<std::size_t>(i)];
        rule = tembrik::MakeBaseRule();
        rule.startYear = rule.endYear = 1950 + i;
        rule.weekdays[static_cast<std::size_t>(i % tembrik::kWeekdays)] = 1;
    }
    table.lastRuleIndex = tembrik::kLastRuleSlot;
    return table;
}

void BM_CountDaysAllDates(benchmark::State& state)
{
    const tembrik::RuleTable table = FullTable();
    const std::int32_t first = tembrik::GetDayNumber(tembrik::kFirstYear, 1, 1);
    const std::int32_t last = tembrik::GetDayNumber(tembrik::kLastYear, 12, 31);
    for (auto _ : state)
        benchmark::DoNotOptimize(tembrik::CountDays(table, first, last));
}
BENCHMARK(BM_CountDaysAllDates);

// Public holidays beside the rules: twelve days a year of 1900..2200, as a
// region of the public-holiday table brings.
tembrik::DatedHolidays RegionLikeDays()
{
    tembrik::DatedHolidays dated;
    for (std::int32_t year = 1900; year <= 2200; ++year) {
        for (std::int32_t month = 1; month <= tembrik::kMonths; ++month)
            dated.dayNumbers.push_back(tembrik::GetDayNumber(year, month, 1 + (year + month) % 28));
    }
    return dated;
}

void BM_CountDaysAllDatesWithDatedHolidays(benchmark::State& state)
{
    const tembrik::RuleTable table = FullTable();
    const tembrik::DatedHolidays dated = RegionLikeDays();
    const std::int32_t first = tembrik::GetDayNumber(tembrik::kFirstYear, 1, 1);
    const std::int32_t last = tembrik::GetDayNumber(tembrik::kLastYear, 12, 31);
    for (auto _ : state)
        benchmark::DoNotOptimize(tembrik::CountDays(table, dated, first, last));
}
BENCHMARK(BM_CountDaysAllDatesWithDatedHolidays);

void BM_YearGridWithDatedHolidays(benchmark::State& state)
{
    const tembrik::RuleTable table = FullTable();
    const tembrik::DatedHolidays dated = RegionLikeDays();
    tembrik::YearGrid grid;
    for (auto _ : state) {
        tembrik::BuildYearGrid(table, dated, 2000, grid);
        benchmark::DoNotOptimize(grid);
    }
}
BENCHMARK(BM_YearGridWithDatedHolidays);

// The same question one day at a time, for one year only.
void BM_IsHolidayEveryDayOfAYear(benchmark::State& state)
{
    const tembrik::RuleTable table = FullTable();
    for (auto _ : state) {
        std::int64_t holidays = 0;
        for (std::int32_t month = 1; month <= tembrik::kMonths; ++month) {
            for (std::int32_t day = 1; day <= tembrik::GetMonthLength(2000, month - 1); ++day)
                holidays += tembrik::IsHoliday(table, {2000, month, day});
        }
        benchmark::DoNotOptimize(holidays);
    }
}
BENCHMARK(BM_IsHolidayEveryDayOfAYear);

}  // namespace
