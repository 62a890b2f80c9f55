// Leap years, month lengths and weekdays.
#include "calendar/Calendar.h"

namespace tembrik {

namespace {
constexpr std::array<std::int32_t, kMonths> kMonthLengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
}  // namespace

bool IsLeapYear(std::int32_t year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

std::int32_t GetMonthLength(std::int32_t year, std::int32_t monthIndex)
{
    if (monthIndex == 1 && IsLeapYear(year))
        return 29;
    return kMonthLengths[static_cast<std::size_t>(monthIndex)];
}

std::int32_t GetWeekday(std::int32_t year, std::int32_t month, std::int32_t day)
{
    return GetDayNumber(year, month, day) % kWeekdays;
}

}  // namespace tembrik
