// The days' places in weeks: the grid cell of a date and the week numbers.
#include "calendar/Calendar.h"

#include "calendar/IntegerMath.h"

namespace tembrik {

namespace {

// How a numbering counts: the weekday its weeks start on, and how many days of
// the new year its week 1 holds at least.
struct WeekRule {
    int firstWeekday;
    int daysOfWeekOne;
};

WeekRule RuleOf(WeekNumbering numbering)
{
    switch (numbering) {
    case WeekNumbering::Iso:
        return {kMonday, 4};  // the week of the first Thursday
    case WeekNumbering::MiddleEastern:
        return {kSaturday, 1};
    case WeekNumbering::NorthAmerican:
        break;
    }
    return {kSunday, 1};
}

// The day number of the first day of the year's week 1.
std::int32_t StartOfWeekOne(std::int32_t year, const WeekRule& rule)
{
    const std::int32_t newYear = GetDayNumber(year, 1, 1);
    const int daysBefore = WeekdayColumn(WeekdayOf(newYear), rule.firstWeekday);
    const std::int32_t weekStart = newYear - daysBefore;
    return kWeekdays - daysBefore >= rule.daysOfWeekOne ? weekStart : weekStart + kWeekdays;
}

}  // namespace

GridCell CellOfDate(const Date& date, int firstWeekday)
{
    const int columnOfFirst = WeekdayColumn(GetWeekday(date.year, date.month, 1), firstWeekday);
    return {date.month - 1, WeekdayColumn(GetWeekday(date.year, date.month, date.day), firstWeekday),
            (columnOfFirst + date.day - 1) / kWeekdays};
}

int FirstWeekdayOf(WeekNumbering numbering)
{
    return RuleOf(numbering).firstWeekday;
}

WeekOfYear GetWeekOfYear(const Date& date, WeekNumbering numbering)
{
    const WeekRule rule = RuleOf(numbering);
    const std::int32_t day = GetDayNumber(date);
    std::int32_t year = date.year;
    if (day >= StartOfWeekOne(year + 1, rule))
        ++year;
    else if (day < StartOfWeekOne(year, rule))
        --year;
    return {year, (day - StartOfWeekOne(year, rule)) / kWeekdays + 1};
}

std::int32_t WeekNumberOfRow(std::int32_t year, int monthIndex, int row, int firstWeekday, WeekNumbering numbering)
{
    const std::int32_t first = GetDayNumber(year, monthIndex + 1, 1);
    const std::int32_t rowStart = first - WeekdayColumn(WeekdayOf(first), firstWeekday) + row * kWeekdays;
    return GetWeekOfYear(GetDateOfDayNumber(rowStart + kWeekdays / 2), numbering).week;
}

}  // namespace tembrik
