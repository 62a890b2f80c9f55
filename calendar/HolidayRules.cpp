// Holiday rules and the year grid built from them.
#include "calendar/Calendar.h"

#include <algorithm>

#include "calendar/IntegerMath.h"

namespace tembrik {

namespace {

// A rule with its range turned into day numbers.
struct RuleSpan {
    std::int32_t first;
    std::int32_t last;
    const std::array<std::int32_t, kWeekdays>* weekdays;
};

RuleSpan SpanOf(const HolidayRule& rule)
{
    return {GetDayNumber(rule.startYear, rule.startMonth, rule.startDay),
            GetDayNumber(rule.endYear, rule.endMonth, rule.endDay), &rule.weekdays};
}

// Index of the newest rule in use, or -1 when none is.
int NewestRule(const RuleTable& table)
{
    return std::min(table.lastRuleIndex, kLastRuleSlot);
}

// Decides a day from spans ordered newest first.
std::int32_t Decide(const RuleSpan* spans, int count, std::int32_t dayNumber)
{
    for (int i = 0; i < count; ++i) {
        if (spans[i].first <= dayNumber && dayNumber <= spans[i].last)
            return (*spans[i].weekdays)[static_cast<std::size_t>(WeekdayOf(dayNumber))] != 0 ? 1 : 0;
    }
    return 0;
}

}  // namespace

HolidayRule MakeRangeRule(std::int32_t startDay, std::int32_t startMonth, std::int32_t startYear,
                          std::int32_t endDay, std::int32_t endMonth, std::int32_t endYear)
{
    HolidayRule rule;
    rule.startDay = startDay;
    rule.startMonth = startMonth;
    rule.startYear = startYear;
    rule.endDay = endDay;
    rule.endMonth = endMonth;
    rule.endYear = endYear;
    return rule;
}

HolidayRule MakeBaseRule()
{
    HolidayRule rule = MakeRangeRule(1, 1, kFirstYear, 31, 12, kLastYear);
    rule.weekdays[0] = 1;
    return rule;
}

std::int32_t IsHoliday(const RuleTable& table, std::int32_t day, std::int32_t month, std::int32_t year)
{
    const std::int32_t dayNumber = GetDayNumber(year, month, day);
    for (int i = NewestRule(table); i >= 0; --i) {
        const RuleSpan span = SpanOf(table.rules[static_cast<std::size_t>(i)]);
        if (span.first <= dayNumber && dayNumber <= span.last)
            return Decide(&span, 1, dayNumber);
    }
    return 0;
}

void BuildYearGrid(const RuleTable& table, std::int32_t year, YearGrid& grid)
{
    // Only rules whose range meets the year can decide one of its days; they are
    // found once per build, newest first, so each day scans just those. Years
    // millions away from any real date (only a damaged file brings one) can have
    // day numbers that wrap around the 32-bit range within the year; such a year
    // keeps every rule, so that each day is still judged as IsHoliday judges it.
    const std::int32_t yearFirst = GetDayNumber(year, 1, 1);
    const std::int32_t yearLast = GetDayNumber(year, 12, 31);
    const bool wraps = yearLast < yearFirst;
    std::array<RuleSpan, kRuleCount> spans;
    int count = 0;
    for (int i = NewestRule(table); i >= 0; --i) {
        const RuleSpan span = SpanOf(table.rules[static_cast<std::size_t>(i)]);
        if (wraps || (span.first <= yearLast && yearFirst <= span.last))
            spans[static_cast<std::size_t>(count++)] = span;
    }

    grid.fill(0);
    // Counted unsigned so that a wrapping year steps on as GetDayNumber does.
    std::uint32_t dayCount = static_cast<std::uint32_t>(yearFirst);
    for (int month = 0; month < kMonths; ++month) {
        const std::int32_t length = GetMonthLength(year, month);
        int weekRow = 0;
        for (std::int32_t day = 1; day <= length; ++day, ++dayCount) {
            const auto dayNumber = static_cast<std::int32_t>(dayCount);
            const int weekday = WeekdayOf(dayNumber);
            const int cell = CellIndex(weekday, weekRow);
            grid[static_cast<std::size_t>(GridDayIndex(month, cell))] = day;
            grid[static_cast<std::size_t>(GridHolidayIndex(month, cell))] = Decide(spans.data(), count, dayNumber);
            if (weekday == kWeekdays - 1)
                ++weekRow;
        }
    }
}

}  // namespace tembrik
