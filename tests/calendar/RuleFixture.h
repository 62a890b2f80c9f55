// Holiday rules written the short way, compared whole and printed readably.
#pragma once

#include <array>
#include <ostream>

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

}  // namespace tembrik
