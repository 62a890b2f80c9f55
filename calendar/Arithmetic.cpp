// Leap years, month lengths, day numbers and weekdays.
#include "calendar/Calendar.h"

#include "calendar/IntegerMath.h"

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

std::int32_t GetDayNumber(std::int32_t year, std::int32_t month, std::int32_t day)
{
    // The year is taken to begin in March, so that the leap day comes last.
    // Rule dates are never checked, so the sums run in 64 bits and only the
    // result is brought back to 32 bits.
    std::int64_t y = year;
    std::int64_t m = month;
    if (m < 3) {
        m += 13;
        y -= 1;
    } else {
        m += 1;
    }
    const std::int64_t century = y / 100;  // truncates toward zero
    const std::int64_t number = FloorDiv(1461 * y, 4) + FloorDiv(153 * m, 5) + 13 - century
                                + FloorDiv(century, 4) + day;
    return static_cast<std::int32_t>(number);
}

std::int32_t GetWeekday(std::int32_t year, std::int32_t month, std::int32_t day)
{
    return GetDayNumber(year, month, day) % kWeekdays;
}

}  // namespace tembrik
