/*
 * Gathers a calendar's holidays from its rules, its region's counted days and its own named days,
 * and puts names on them. The constructor merges the region's day numbers with the named days' day
 * numbers into m_dated. HolidaysOfYear and BuildYearGrid pass m_dated to the free functions of the
 * same names and then add the names or the region flag. m_calendar is a reference, so the
 * CalendarFile must outlive this object.
 */
#include "calendar/CalendarHolidays.h"

#include <algorithm>

namespace tembrik {

namespace {

constexpr std::string_view kNameSeparator = " / ";

void AddName(std::string& names, std::string_view name)
{
    if (!names.empty())
        names += kNameSeparator;
    names += name;
}

}  // namespace

CalendarHolidays::CalendarHolidays(const CalendarFile& calendar, const RegionHolidays* region)
    : m_calendar(calendar), m_region(region)
{
    DatedHolidays named;
    for (const NamedHoliday& day : calendar.namedDays) {
        const std::int32_t dayNumber = GetDayNumber(day.date);
        // namedDays is in date order, so equal dates sit next to each other, and comparing with
        // the last number is enough to store each day once.
        if (named.dayNumbers.empty() || named.dayNumbers.back() != dayNumber)
            named.dayNumbers.push_back(dayNumber);
    }
    if (region)
        m_regional.dayNumbers = region->CountedDays(calendar.regionTypes);
    m_dated = MergeDatedHolidays(m_regional, named);
}

std::vector<HolidayEntry> CalendarHolidays::HolidaysOfYear(std::int32_t year) const
{
    // The region's days of the year are fetched once and then scanned for every holiday date.
    const std::vector<NamedDay> regionDays = m_region ? m_region->DaysOf(year, year) : std::vector<NamedDay>{};
    std::vector<HolidayEntry> entries;
    for (const Date& date : tembrik::HolidaysOfYear(m_calendar.table, m_dated, year)) {
        HolidayEntry entry{date, {}, {}, "rule"};
        for (const NamedDay& day : regionDays) {
            if (day.date != date || (day.type & m_calendar.regionTypes) == 0)
                continue;
            // The type comes from the first name found; later names only add to the joined text,
            // and the region's names come before the named days.
            if (entry.name.empty())
                entry.type = HolidayTypeName(day.type);
            AddName(entry.name, day.name);
            AddName(entry.localName, day.localName);
        }
        for (const NamedHoliday& day : NamedDaysOn(m_calendar.namedDays, date)) {
            if (entry.name.empty())
                entry.type = "named";
            AddName(entry.name, day.name);
            AddName(entry.localName, day.name);
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

void CalendarHolidays::BuildYearGrid(std::int32_t year, YearGrid& grid, int firstWeekday) const
{
    tembrik::BuildYearGrid(m_calendar.table, m_dated, year, grid, firstWeekday);
    // Binary search to the first counted region day on or after 1 January; the loop stops after 31
    // December.
    const auto first = std::ranges::lower_bound(m_regional.dayNumbers, GetDayNumber(year, 1, 1));
    const std::int32_t last = GetDayNumber(year, 12, 31);
    for (auto day = first; day != m_regional.dayNumbers.end() && *day <= last; ++day) {
        const Date date = GetDateOfDayNumber(*day);
        const std::optional<GridCell> cell = grid.CellOf(date.month - 1, date.day);
        // Only cells already flagged as holidays are raised to kRegionHoliday.
        if (cell && grid.HolidayAt(*cell) != 0)
            grid.SetCell(*cell, date.day, kRegionHoliday);
    }
}

}  // namespace tembrik
