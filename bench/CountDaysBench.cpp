// The holidays of a period: counting over the rules' spans against judging
// every day with IsHoliday, over all dates of the calendar with a full table.
#include <benchmark/benchmark.h>

#include "calendar/Calendar.h"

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
