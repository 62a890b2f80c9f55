// Working-day arithmetic: the date a number of working days away, the working
// days of each month of a stretch, and the days off in a row around a day.
// Plain C++, built on the one count of holidays and working days of a stretch.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "calendar/Calendar.h"

namespace tembrik {

// The holidays and working days among the day numbers first..last, both
// included: the one way the working-day arithmetic learns which days are
// holidays, so that whatever makes a day a holiday counts here too.
using DayCounter = std::function<DayCounts(std::int32_t first, std::int32_t last)>;

// The counter of a rule table: CountDays under it.
DayCounter CounterOf(const RuleTable& table);

// The day numbers of 1 January of year 1 and 31 December of year 2999.
std::int32_t FirstDayNumber();
std::int32_t LastDayNumber();

// The date `days` working days after `start` (before it when negative); the
// start itself is not counted, so 1 is the next working day after it whatever
// the start is. 0 gives the start when it is a working day, else the next
// working day after it. Nothing when that date would lie outside the years
// 1 to 2999 (or no such working day is left in them). The cost grows with
// the rules and the logarithm of the distance, not with the days.
std::optional<Date> AddWorkingDays(const DayCounter& count, const Date& start, std::int32_t days);

// The part of one month that lies in a stretch, with its counts.
struct MonthCounts {
    Date first;  // the month's first day in the stretch
    Date last;   // its last day in the stretch
    DayCounts counts;
};

// Each month from the one of `first` to the one of `last` (both real dates,
// first not after last), cut to the stretch first..last.
std::vector<MonthCounts> CountDaysByMonth(const DayCounter& count, const Date& first, const Date& last);

// The holidays in a row just before day number `day` (after it when `after`),
// within the years 1 to 2999: 0 when the neighbouring day is a working day.
std::int32_t HolidaysInARow(const DayCounter& count, std::int32_t day, bool after);

}  // namespace tembrik
