// Holidays by date beside the weekday rules: the counted public holidays of
// the calendar's region and the named days it holds of its own. A day is a
// holiday when the weekday rules make it one or when it is a dated holiday;
// where the rule that decides the day is a single-day rule (the user's own
// "Holiday" or "Working day" for that date) that rule decides alone.
// Every count and list of holidays goes through these functions.
#pragma once

#include <cstdint>
#include <vector>

#include "calendar/Calendar.h"

namespace tembrik {

// Day numbers in order, each once.
struct DatedHolidays {
    std::vector<std::int32_t> dayNumbers;

    bool Holds(std::int32_t dayNumber) const;
};

// Both lists in one: every day number of either, in order, each once.
DatedHolidays MergeDatedHolidays(const DatedHolidays& a, const DatedHolidays& b);

// 1 when the date is a holiday under the rules and the dated holidays, else 0.
std::int32_t IsHoliday(const RuleTable& table, const DatedHolidays& dated, const Date& date);

// The year's holidays, in date order.
std::vector<Date> HolidaysOfYear(const RuleTable& table, const DatedHolidays& dated, std::int32_t year);

// Holidays and working days among the day numbers first..last, both included.
DayCounts CountDays(const RuleTable& table, const DatedHolidays& dated, std::int32_t first, std::int32_t last);

// The year grid with the dated holidays flagged as well, its weeks starting on
// firstWeekday (0..6).
void BuildYearGrid(const RuleTable& table, const DatedHolidays& dated, std::int32_t year, YearGrid& grid,
                   int firstWeekday = kSunday);

}  // namespace tembrik
