// A calendar's holidays with their names: the weekday rules, the counted days
// of its region and the named days it holds of its own, in the order of
// DatedHolidays.h. Plain C++: the region's days come from the caller, which
// reads them from the public-holiday table.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/CalendarFile.h"
#include "calendar/DatedHolidays.h"
#include "calendar/PublicHolidays.h"

namespace tembrik {

// The holiday flag of a year grid's cell for a counted day of the calendar's
// region: a holiday that the picture marks as a public holiday.
constexpr std::int32_t kRegionHoliday = 2;

// A holiday with what it is: the names of the region's counted days and of the
// calendar's named days on that date, with " / " between several; empty for a
// day that only the rules make a holiday.
struct HolidayEntry {
    Date date;
    std::string name;
    std::string localName;
    // "public", "bank", "optional", "school", "observance" (the region's type of
    // the first day named), "named" (a named day of the calendar's own) or
    // "rule" (a holiday by the rules alone).
    std::string_view type;
};

class CalendarHolidays {
public:
    // The holidays of the calendar; `region` holds its region's days, none when
    // it names no region.
    CalendarHolidays(const CalendarFile& calendar, const RegionHolidays* region);

    // The dated holidays that count: the region's days of the counted types
    // and the named days.
    const DatedHolidays& Dated() const { return m_dated; }

    // Every holiday of the year with its names, in date order.
    std::vector<HolidayEntry> HolidaysOfYear(std::int32_t year) const;

    // The year grid of the calendar's year `year`, its weeks starting on
    // firstWeekday (0..6): its holidays flagged 1, and kRegionHoliday where a
    // counted day of the region is a holiday.
    void BuildYearGrid(std::int32_t year, YearGrid& grid, int firstWeekday = kSunday) const;

private:
    const CalendarFile& m_calendar;
    const RegionHolidays* m_region;
    DatedHolidays m_regional;
    DatedHolidays m_dated;
};

}  // namespace tembrik
