// How many days of a stretch of dates are holidays under a rule table, without
// judging the days one by one.
#pragma once

#include <cstdint>

#include "calendar/Calendar.h"

namespace tembrik {

struct DayCounts {
    std::int64_t holidays = 0;
    std::int64_t workingDays = 0;
};

// Holidays and working days among the day numbers first..last, both included
// (none when last < first): for every day the answer IsHoliday gives. The cost
// grows with the number of rules, not with the number of days.
DayCounts CountDays(const RuleTable& table, std::int32_t first, std::int32_t last);

}  // namespace tembrik
