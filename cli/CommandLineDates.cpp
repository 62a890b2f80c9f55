#include "cli/CommandLineDates.h"

#include <cstdio>

#include "cli/Diagnostics.h"

namespace tembrik {

namespace {

constexpr std::string_view kIsoForm = "YYYY-MM-DD";

// How the fields stand in a date text, for messages.
std::string_view OrderName(std::int32_t order)
{
    switch (order) {
    case kOrderDayMonthYear:
        return "day.month.year";
    case kOrderYearMonthDay:
        return "year.month.day";
    default:
        return "month.day.year";
    }
}

}  // namespace

CommandLineDates::CommandLineDates(const CalendarFile& calendar, const Request& request)
    : m_iso(request.isoDates), m_order(request.order.value_or(calendar.dateOrder)), m_separator(calendar.separator)
{
}

std::optional<Date> CommandLineDates::Read(std::string_view text) const
{
    Date date;
    const std::optional<Date> iso = ReadIsoDate(text);
    if (m_iso ? !iso : !ParseDate(text, date, m_order, DateBoundaries(m_separator))) {
        PrintError("\"" + std::string(text) + "\" is not a valid date (" +
                   std::string(m_iso ? kIsoForm : OrderName(m_order)) + ")");
        return std::nullopt;
    }
    if (m_iso)
        return iso;
    // An ISO year always has its four digits written out.
    if (date != iso)
        WarnIfShortYear(date.year);
    return date;
}

std::string CommandLineDates::Write(const Date& date) const
{
    if (m_iso)
        return WriteIsoDate(date);
    return WriteDateFields(date, m_order, m_separator);
}

std::string WriteIsoDate(const Date& date)
{
    char text[40];  // room for any three numbers a rule holds
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", static_cast<int>(date.year), static_cast<int>(date.month),
                  static_cast<int>(date.day));
    return text;
}

void WarnIfShortYear(std::int32_t year)
{
    if (year >= 100)
        return;
    // The century that two-digit years usually stand for: 69 to 99 the 1900s,
    // 0 to 68 the 2000s.
    const std::int32_t meant = year + (year >= 69 ? 1900 : 2000);
    PrintWarning("year " + std::to_string(year) + " is read as the year " + std::to_string(year) + ", not " +
                 std::to_string(meant));
}

}  // namespace tembrik
