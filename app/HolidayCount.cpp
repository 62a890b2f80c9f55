#include "app/HolidayCount.h"

#include <algorithm>
#include <vector>

namespace tembrik {

namespace {

// Day numbers first..last, both included.
struct DaySpan {
    std::int64_t first;
    std::int64_t last;
};

// Days of the span whose weekday has a nonzero flag. Whole weeks hold each
// weekday once; the days left over have the weekdays of the span's first days.
std::int64_t CountFlaggedDays(const DaySpan& span, const std::array<std::int32_t, kWeekdays>& flags)
{
    const std::int64_t length = span.last - span.first + 1;
    const auto flagged = std::count_if(flags.begin(), flags.end(), [](std::int32_t flag) { return flag != 0; });
    std::int64_t count = (length / kWeekdays) * flagged;
    for (std::int64_t k = 0; k < length % kWeekdays; ++k) {
        const int weekday = WeekdayOf(static_cast<std::int32_t>(span.first + k));
        count += flags[static_cast<std::size_t>(weekday)] != 0 ? 1 : 0;
    }
    return count;
}

}  // namespace

DayCounts CountDays(const RuleTable& table, std::int32_t first, std::int32_t last)
{
    DayCounts counts;
    if (last < first)
        return counts;
    // The newest rule whose range holds a day decides it: going from the newest
    // rule to the oldest, each rule decides the days of its range that no newer
    // rule has taken. The days no rule takes are working days.
    std::vector<DaySpan> open{{first, last}};
    std::vector<DaySpan> stillOpen;
    for (int i = std::min(table.lastRuleIndex, kLastRuleSlot); i >= 0 && !open.empty(); --i) {
        const HolidayRule& rule = table.rules[static_cast<std::size_t>(i)];
        const std::int64_t ruleFirst = GetDayNumber(rule.startYear, rule.startMonth, rule.startDay);
        const std::int64_t ruleLast = GetDayNumber(rule.endYear, rule.endMonth, rule.endDay);
        stillOpen.clear();
        for (const DaySpan& span : open) {
            const DaySpan taken{std::max(span.first, ruleFirst), std::min(span.last, ruleLast)};
            if (taken.first > taken.last) {
                stillOpen.push_back(span);
                continue;
            }
            counts.holidays += CountFlaggedDays(taken, rule.weekdays);
            if (span.first < taken.first)
                stillOpen.push_back({span.first, taken.first - 1});
            if (taken.last < span.last)
                stillOpen.push_back({taken.last + 1, span.last});
        }
        open.swap(stillOpen);
    }
    counts.workingDays = std::int64_t{last} - first + 1 - counts.holidays;
    return counts;
}

}  // namespace tembrik
