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

Date GetDateOfDayNumber(std::int32_t dayNumber)
{
    // Days since 1 March of year 0, in 400-year eras of 146097 days; within an
    // era the year is taken to begin in March, so that the leap day comes last.
    const std::int64_t sinceMarch0 = std::int64_t{dayNumber} - 136;
    const std::int64_t era = (sinceMarch0 >= 0 ? sinceMarch0 : sinceMarch0 - 146096) / 146097;
    const std::int64_t dayOfEra = sinceMarch0 - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    const std::int64_t day = dayOfYear - (153 * monthFromMarch + 2) / 5 + 1;
    const std::int64_t month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return {static_cast<std::int32_t>(year), static_cast<std::int32_t>(month), static_cast<std::int32_t>(day)};
}

Date AddDays(const Date& date, std::int32_t days)
{
    return GetDateOfDayNumber(GetDayNumber(date) + days);
}

std::int32_t GetWeekday(std::int32_t year, std::int32_t month, std::int32_t day)
{
    return GetDayNumber(year, month, day) % kWeekdays;
}

}  // namespace tembrik
