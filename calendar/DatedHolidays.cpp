/*
 * Lays a sorted list of dated holidays over the weekday rule table. Each public function first
 * gets the result from its rules-only overload (IsHoliday, HolidaysOfYear, CountDays or
 * BuildYearGrid on the table alone), then adjusts it only for the dated days that AddsHoliday
 * accepts. A dated day therefore changes nothing when a single-day rule decides it, or when the
 * rules already make it a holiday. ForEachDatedDay uses binary search to visit only the part of
 * the list that falls inside the asked range. Holds, the range walk and the merge all rely on
 * dayNumbers staying sorted and free of duplicates.
 */
#include "calendar/DatedHolidays.h"

#include <algorithm>
#include <iterator>

#include "calendar/RuleList.h"

namespace tembrik {

namespace {

// True when the dated holiday `dayNumber` adds a holiday to what the rules
// say: no single-day rule decides the day, and the rules make it a working day.
bool AddsHoliday(const RuleTable& table, std::int32_t dayNumber)
{
    const Date date = GetDateOfDayNumber(dayNumber);
    const std::int32_t deciding = DecidingRuleIndex(table, date);
    // A negative index is taken to mean that no rule decides the date, and the dated day then adds
    // a holiday.
    if (deciding < 0)
        return true;
    const HolidayRule& rule = table.rules[static_cast<std::size_t>(deciding)];
    // A rule that starts and ends on the same day number is a single-day rule. It decides the day
    // alone, so the dated holiday adds nothing.
    if (GetDayNumber(rule.Start()) == GetDayNumber(rule.End()))
        return false;
    // Otherwise the answer is the deciding rule's flag for this weekday. A 0 (working day) is
    // turned into a holiday. A day the rules already make a holiday is not added again, so it is
    // never counted twice.
    return rule.weekdays[static_cast<std::size_t>(WeekdayOf(dayNumber))] == 0;
}

// The dated holidays among the day numbers first..last.
template <class Visit>
void ForEachDatedDay(const DatedHolidays& dated, std::int32_t first, std::int32_t last, Visit&& visit)
{
    // lower_bound finds the first dated day not before first in logarithmic time. The loop stops
    // at the first day after last.
    const auto begin = std::ranges::lower_bound(dated.dayNumbers, first);
    for (auto day = begin; day != dated.dayNumbers.end() && *day <= last; ++day)
        visit(*day);
}

}  // namespace

bool DatedHolidays::Holds(std::int32_t dayNumber) const
{
    // binary_search gives correct answers only while dayNumbers is sorted.
    return std::ranges::binary_search(dayNumbers, dayNumber);
}

DatedHolidays MergeDatedHolidays(const DatedHolidays& a, const DatedHolidays& b)
{
    DatedHolidays merged;
    merged.dayNumbers.reserve(a.dayNumbers.size() + b.dayNumbers.size());
    // set_union of two sorted lists gives a sorted list, and a day present in both appears once.
    std::ranges::set_union(a.dayNumbers, b.dayNumbers, std::back_inserter(merged.dayNumbers));
    return merged;
}

std::int32_t IsHoliday(const RuleTable& table, const DatedHolidays& dated, const Date& date)
{
    const std::int32_t dayNumber = GetDayNumber(date);
    // Returns 1 only for a dated day that AddsHoliday accepts. Every other day falls back to the
    // rules, which covers dated days that a single-day rule makes working days.
    return dated.Holds(dayNumber) && AddsHoliday(table, dayNumber) ? 1 : IsHoliday(table, date);
}

std::vector<Date> HolidaysOfYear(const RuleTable& table, const DatedHolidays& dated, std::int32_t year)
{
    std::vector<Date> holidays = HolidaysOfYear(table, year);
    std::vector<Date> added;
    // Dated days are visited in ascending order, so added is already in date order.
    ForEachDatedDay(dated, GetDayNumber(year, 1, 1), GetDayNumber(year, 12, 31), [&](std::int32_t day) {
        if (AddsHoliday(table, day))
            added.push_back(GetDateOfDayNumber(day));
    });
    std::vector<Date> all;
    all.reserve(holidays.size() + added.size());
    // std::merge needs both inputs in date order and keeps that order in the result.
    std::ranges::merge(holidays, added, std::back_inserter(all));
    return all;
}

DayCounts CountDays(const RuleTable& table, const DatedHolidays& dated, std::int32_t first, std::int32_t last)
{
    // The rules-only counts come first. Each accepted dated day then moves one day from working
    // days to holidays, so the total for the range stays the same.
    DayCounts counts = CountDays(table, first, last);
    ForEachDatedDay(dated, first, last, [&](std::int32_t day) {
        if (AddsHoliday(table, day)) {
            ++counts.holidays;
            --counts.workingDays;
        }
    });
    return counts;
}

void BuildYearGrid(const RuleTable& table, const DatedHolidays& dated, std::int32_t year, YearGrid& grid,
                   int firstWeekday)
{
    // The rules-only grid is built first. It is then changed only at dated days that add a
    // holiday, so days decided by single-day rules keep their cells.
    BuildYearGrid(table, year, grid, firstWeekday);
    ForEachDatedDay(dated, GetDayNumber(year, 1, 1), GetDayNumber(year, 12, 31), [&](std::int32_t day) {
        if (!AddsHoliday(table, day))
            return;
        const Date date = GetDateOfDayNumber(day);
        // CellOf takes the month counted from 0. A date the grid has no cell for is skipped.
        if (const std::optional<GridCell> cell = grid.CellOf(date.month - 1, date.day))
            grid.SetCell(*cell, date.day, 1);
    });
}

}  // namespace tembrik
