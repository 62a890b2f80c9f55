// Working-day arithmetic: a date plus working days over distances up to the
// whole calendar, and the leave planner over a year and over its longest span.
#include <benchmark/benchmark.h>

#include "calendar/LeavePlanner.h"
#include "calendar/WorkingDays.h"

namespace {

// Weekends for all years, and 2026 with ten single holidays, as a region's
// public holidays would give it.
tembrik::RuleTable WorkingWeekTable()
{
    tembrik::RuleTable table;
    table.rules[0] = tembrik::MakeBaseRule();
    table.rules[0].weekdays[6] = 1;
    const tembrik::Date holidays[] = {{2026, 1, 1},  {2026, 4, 3},   {2026, 4, 6},   {2026, 5, 1},  {2026, 5, 14},
                                      {2026, 5, 25}, {2026, 6, 4},   {2026, 10, 3},  {2026, 12, 25}, {2026, 12, 31}};
    for (const tembrik::Date& day : holidays) {
        tembrik::HolidayRule& rule = table.rules[static_cast<std::size_t>(++table.lastRuleIndex)];
        rule = tembrik::MakeRangeRule(day, day);
        rule.weekdays.fill(1);
    }
    return table;
}

// From the middle of the calendar, the argument's number of working days on.
void BM_AddWorkingDays(benchmark::State& state)
{
    const tembrik::RuleTable table = WorkingWeekTable();
    const tembrik::DayCounter count = tembrik::CounterOf(table);
    const auto days = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(tembrik::AddWorkingDays(count, {1500, 1, 1}, days));
}
// 30 working days, ten years, and from 1500 to the end of the calendar and back to its start.
BENCHMARK(BM_AddWorkingDays)->Arg(30)->Arg(2600)->Arg(390000)->Arg(-390000);

// A year with the leave days of the argument.
void BM_PlanLeaveYear(benchmark::State& state)
{
    const tembrik::RuleTable table = WorkingWeekTable();
    const tembrik::LeaveRequest request{{2026, 1, 1}, {2026, 12, 31}, static_cast<std::int32_t>(state.range(0)), {}};
    for (auto _ : state)
        benchmark::DoNotOptimize(tembrik::PlanLeave(tembrik::CounterOf(table), request));
}
BENCHMARK(BM_PlanLeaveYear)->Arg(10)->Arg(40)->Unit(benchmark::kMillisecond);

// The limits: the longest span, every day a working day, the most leave days.
void BM_PlanLeaveLongestSpan(benchmark::State& state)
{
    const tembrik::RuleTable table{};  // no rule: no holiday
    const tembrik::LeaveRequest request{
        {2020, 1, 1}, tembrik::AddDays({2020, 1, 1}, tembrik::kMaxLeaveSpanDays - 1), tembrik::kMaxLeaveDays, {}};
    for (auto _ : state)
        benchmark::DoNotOptimize(tembrik::PlanLeave(tembrik::CounterOf(table), request));
}
BENCHMARK(BM_PlanLeaveLongestSpan)->Unit(benchmark::kMillisecond);

}  // namespace
