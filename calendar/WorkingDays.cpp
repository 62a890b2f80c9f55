// Working-day arithmetic by counting: a search over stretches that the counter
// counts whole, never a walk from day to day.
#include "calendar/WorkingDays.h"

#include <algorithm>

namespace tembrik {

namespace {

// The working days from `from` to `to`, in either order.
std::int64_t WorkingDaysBetween(const DayCounter& count, std::int32_t from, std::int32_t to)
{
    return count(std::min(from, to), std::max(from, to)).workingDays;
}

// The day nearest to `from`, going forward (or backward), such that the
// stretch from `from` to it holds `wanted` working days (at least 1): a
// galloping search, then a halving one. Nothing when the years 1 to 2999 end
// first.
std::optional<std::int32_t> FindWorkingDay(const DayCounter& count, std::int32_t from, std::int64_t wanted,
                                           bool forward)
{
    const std::int32_t end = forward ? LastDayNumber() : FirstDayNumber();
    if (forward ? from > end : from < end)
        return std::nullopt;
    const std::int64_t farthest = forward ? std::int64_t{end} - from : std::int64_t{from} - end;
    const auto dayAt = [&](std::int64_t distance) {
        return static_cast<std::int32_t>(forward ? from + distance : from - distance);
    };
    // At least `wanted` days are needed; the reach doubles until it holds them.
    std::int64_t near = 0;  // distances from `from`: too few up to near - 1 ...
    std::int64_t far = std::min(wanted - 1, farthest);
    while (WorkingDaysBetween(count, from, dayAt(far)) < wanted) {
        if (far == farthest)
            return std::nullopt;
        near = far + 1;
        far = std::min(2 * far + 1, farthest);
    }
    // ... and enough at far.
    while (near < far) {
        const std::int64_t middle = near + (far - near) / 2;
        if (WorkingDaysBetween(count, from, dayAt(middle)) >= wanted)
            far = middle;
        else
            near = middle + 1;
    }
    return dayAt(far);
}

}  // namespace

DayCounter CounterOf(const RuleTable& table)
{
    return [&table](std::int32_t first, std::int32_t last) { return CountDays(table, first, last); };
}

std::int32_t FirstDayNumber()
{
    return GetDayNumber(kFirstYear, 1, 1);
}

std::int32_t LastDayNumber()
{
    return GetDayNumber(kLastYear, 12, 31);
}

std::optional<Date> AddWorkingDays(const DayCounter& count, const Date& start, std::int32_t days)
{
    const std::int32_t day = GetDayNumber(start);
    std::optional<std::int32_t> found;
    if (days > 0)
        found = FindWorkingDay(count, day + 1, days, true);
    else if (days < 0)
        found = FindWorkingDay(count, day - 1, -std::int64_t{days}, false);
    else
        found = FindWorkingDay(count, day, 1, true);
    if (!found)
        return std::nullopt;
    return GetDateOfDayNumber(*found);
}

std::vector<MonthCounts> CountDaysByMonth(const DayCounter& count, const Date& first, const Date& last)
{
    std::vector<MonthCounts> months;
    for (Date month{first.year, first.month, 1}; month <= last;
         month = month.month == kMonths ? Date{month.year + 1, 1, 1} : Date{month.year, month.month + 1, 1}) {
        const Date from = std::max(month, first);
        const Date to = std::min(Date{month.year, month.month, GetMonthLength(month.year, month.month - 1)}, last);
        months.push_back({from, to, count(GetDayNumber(from), GetDayNumber(to))});
    }
    return months;
}

std::int32_t HolidaysInARow(const DayCounter& count, std::int32_t day, bool after)
{
    const std::int32_t neighbour = after ? day + 1 : day - 1;
    const std::int32_t end = after ? LastDayNumber() : FirstDayNumber();
    if (after ? neighbour > end : neighbour < end)
        return 0;
    const std::optional<std::int32_t> working = FindWorkingDay(count, neighbour, 1, after);
    // Without a working day, the holidays run to the end of the years.
    const std::int32_t stop = working ? *working : (after ? end + 1 : end - 1);
    return after ? stop - neighbour : neighbour - stop;
}

}  // namespace tembrik
