// Speed of the calendar model: day numbers against std::chrono's conversion of
// the same dates, and year-grid builds with few and with many holiday rules.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "calendar/Calendar.h"

namespace tembrik {
namespace {

struct Date {
    std::int32_t year, month, day;
};

// Every date of 1990 to 2029, the same list for both conversions.
const std::vector<Date>& Dates()
{
    static const std::vector<Date> dates = [] {
        std::vector<Date> list;
        for (std::int32_t year = 1990; year < 2030; ++year)
            for (std::int32_t month = 1; month <= kMonths; ++month)
                for (std::int32_t day = 1; day <= GetMonthLength(year, month - 1); ++day)
                    list.push_back({year, month, day});
        return list;
    }();
    return dates;
}

void BM_GetDayNumber(benchmark::State& state)
{
    const std::vector<Date>& dates = Dates();
    for (auto _ : state) {
        for (const Date& date : dates) {
            std::int32_t number = GetDayNumber(date.year, date.month, date.day);
            benchmark::DoNotOptimize(number);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(dates.size()));
}
BENCHMARK(BM_GetDayNumber);

// The same day numbers through std::chrono (days since 1970 plus the offset).
void BM_ChronoDayNumber(benchmark::State& state)
{
    namespace chr = std::chrono;
    constexpr std::int32_t kOffset = 719163 + 441;
    const std::vector<Date>& dates = Dates();
    for (auto _ : state) {
        for (const Date& date : dates) {
            const chr::year_month_day ymd{chr::year{date.year}, chr::month{static_cast<unsigned>(date.month)},
                                          chr::day{static_cast<unsigned>(date.day)}};
            std::int32_t number = chr::sys_days{ymd}.time_since_epoch().count() + kOffset;
            benchmark::DoNotOptimize(number);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(dates.size()));
}
BENCHMARK(BM_ChronoDayNumber);

constexpr std::int32_t kGridYear = 2000;

// How the 99 rules after the base rule lie against the built year.
enum class Rules { kBaseOnly, kOtherYears, kSingleDaysOfTheYear, kSingleDaysInNoOrder };

// Rule dates are unchecked, so "day i of January" is simply the year's i-th day.
HolidayRule Range(std::int32_t startDay, std::int32_t endDay, std::int32_t startYear, std::int32_t endYear,
                  std::int32_t weekday)
{
    HolidayRule rule;
    rule.startDay = startDay;
    rule.endDay = endDay;
    rule.startMonth = rule.endMonth = 1;
    rule.startYear = startYear;
    rule.endYear = endYear;
    rule.weekdays[static_cast<std::size_t>(weekday)] = 1;
    return rule;
}

RuleTable TableWith(Rules rules)
{
    RuleTable table;
    table.rules[0] = MakeBaseRule();
    if (rules == Rules::kBaseOnly)
        return table;
    for (std::int32_t i = 1; i <= kLastRuleSlot; ++i) {
        // 37 and 100 share no factor, so i * 37 % 100 takes each of 1..99 once, in a scattered order.
        const std::int32_t day = 3 * (rules == Rules::kSingleDaysInNoOrder ? i * 37 % 100 : i);
        table.rules[static_cast<std::size_t>(i)] = rules == Rules::kOtherYears
                                                        ? Range(1, 365, 1000 + i, 1000 + i, i % kWeekdays)
                                                        : Range(day, day, kGridYear, kGridYear, i % kWeekdays);
    }
    table.lastRuleIndex = kLastRuleSlot;
    return table;
}

void BM_BuildYearGrid(benchmark::State& state, Rules rules)
{
    const RuleTable table = TableWith(rules);
    YearGrid grid;
    for (auto _ : state) {
        BuildYearGrid(table, kGridYear, grid);
        benchmark::DoNotOptimize(grid.values.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK_CAPTURE(BM_BuildYearGrid, base_rule_only, Rules::kBaseOnly);
BENCHMARK_CAPTURE(BM_BuildYearGrid, rules_100_none_meet_the_year, Rules::kOtherYears);
// The costliest table: every rule meets the year, and most days scan them all.
BENCHMARK_CAPTURE(BM_BuildYearGrid, rules_100_single_days_in_the_year, Rules::kSingleDaysOfTheYear);
// The same days, newest rule not next to the one before: the search for each day's span cannot guess.
BENCHMARK_CAPTURE(BM_BuildYearGrid, rules_100_single_days_in_no_order, Rules::kSingleDaysInNoOrder);

}  // namespace
}  // namespace tembrik
