// Holiday rules written the short way, compared whole and printed readably;
// rule tables built from a list; and a judge of single days written the plain
// way, rule by rule, for checking the calendar's faster answers.
#pragma once

#include <algorithm>
#include <array>
#include <ostream>
#include <vector>

#include "calendar/Calendar.h"

namespace tembrik {

inline HolidayRule Rule(std::int32_t startDay, std::int32_t startMonth, std::int32_t startYear, std::int32_t endDay,
                        std::int32_t endMonth, std::int32_t endYear, std::array<std::int32_t, kWeekdays> weekdays)
{
    HolidayRule rule = MakeRangeRule({startYear, startMonth, startDay}, {endYear, endMonth, endDay});
    rule.weekdays = weekdays;
    return rule;
}

constexpr std::array<std::int32_t, kWeekdays> kSundayOnly{1, 0, 0, 0, 0, 0, 0};
constexpr std::array<std::int32_t, kWeekdays> kMondayOnly{0, 1, 0, 0, 0, 0, 0};
constexpr std::array<std::int32_t, kWeekdays> kWeekend{1, 0, 0, 0, 0, 0, 1};
constexpr std::array<std::int32_t, kWeekdays> kEveryWeekday{1, 1, 1, 1, 1, 1, 1};
constexpr std::array<std::int32_t, kWeekdays> kNoWeekday{};

// A new user's journey: the weekend for all years, a Christmas holiday period,
// then Monday for 2026, which hides the other two within 2026.
inline const HolidayRule kWeekendAllYears = Rule(1, 1, 1, 31, 12, 2999, kWeekend);
inline const HolidayRule kChristmas2026 = Rule(24, 12, 2026, 1, 1, 2027, kEveryWeekday);
inline const HolidayRule kMondays2026 = Rule(1, 1, 2026, 31, 12, 2026, kMondayOnly);

inline bool operator==(const HolidayRule& a, const HolidayRule& b)
{
    return a.startDay == b.startDay && a.startMonth == b.startMonth && a.startYear == b.startYear &&
           a.endDay == b.endDay && a.endMonth == b.endMonth && a.endYear == b.endYear && a.weekdays == b.weekdays;
}

inline void PrintTo(const HolidayRule& rule, std::ostream* out)
{
    *out << rule.startDay << '/' << rule.startMonth << '/' << rule.startYear << ".." << rule.endDay << '/'
         << rule.endMonth << '/' << rule.endYear << " flags";
    for (std::int32_t flag : rule.weekdays)
        *out << ' ' << flag;
}

inline void PrintTo(const Date& date, std::ostream* out)
{
    *out << date.year << '-' << date.month << '-' << date.day;
}

// A table whose rules in use are `rules`, the first of them rule 0.
inline RuleTable TableOf(const std::vector<HolidayRule>& rules)
{
    RuleTable table;
    std::copy(rules.begin(), rules.end(), table.rules.begin());
    table.lastRuleIndex = static_cast<std::int32_t>(rules.size()) - 1;
    return table;
}

// Whether the table makes the date a holiday: the newest rule whose range holds
// the date decides by the date's weekday; no rule, no holiday.
inline bool JudgeHoliday(const RuleTable& table, const Date& date)
{
    const std::int32_t number = GetDayNumber(date);
    for (int i = std::min(table.lastRuleIndex, kLastRuleSlot); i >= 0; --i) {
        const HolidayRule& rule = table.rules[static_cast<std::size_t>(i)];
        if (GetDayNumber(rule.startYear, rule.startMonth, rule.startDay) <= number &&
            number <= GetDayNumber(rule.endYear, rule.endMonth, rule.endDay)) {
            const int weekday = ((number % kWeekdays) + kWeekdays) % kWeekdays;
            return rule.weekdays[static_cast<std::size_t>(weekday)] != 0;
        }
    }
    return false;
}

}  // namespace tembrik
