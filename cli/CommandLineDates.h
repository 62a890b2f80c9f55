// How the command line reads and writes dates: in the calendar's date order
// and separator, or, with --iso, as YYYY-MM-DD whatever the calendar says.
// Every option that takes or prints dates goes through it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/CalendarFile.h"
#include "cli/CommandLine.h"

namespace tembrik {

class CommandLineDates {
public:
    // The calendar's order (or --order) and separator, or ISO under --iso.
    CommandLineDates(const CalendarFile& calendar, const Request& request);

    // The date that a text typed on the command line names; nothing, after a
    // message naming the text and the order it was read in, when it is not a
    // valid date. A year below 100 is read as written, with a warning.
    std::optional<Date> Read(std::string_view text) const;

    // The date as this command line writes it; a rule's date, which is never
    // checked, with the numbers it holds.
    std::string Write(const Date& date) const;

private:
    bool m_iso;
    std::int32_t m_order;
    char m_separator;
};

// The date as YYYY-MM-DD.
std::string WriteIsoDate(const Date& date);

// The dates as a JSON array of YYYY-MM-DD texts.
std::string IsoDatesAsJson(const std::vector<Date>& dates);

// A year below 100 typed on the command line is read as written, which a
// warning on standard error says (26 is not 2026).
void WarnIfShortYear(std::int32_t year);

}  // namespace tembrik
