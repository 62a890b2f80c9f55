// The holidays of one year as an iCalendar file (RFC 5545) that calendar
// programs import: one all-day event a holiday. Plain C++, no window code.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calendar/CalendarHolidays.h"

namespace tembrik {

// Where the holidays come from. The same calendar file gives the same source on
// every run while it is not saved again, so an export repeated gives the same
// bytes, and a calendar program that imports it again updates its events
// rather than adding them twice.
struct HolidaySource {
    // The calendar file's name without its folder, as the user gave it; empty
    // for a new calendar.
    std::string fileName;
    // Names the file for the events' identities: its canonical path, the same
    // however the file was reached (relative path, symbolic link).
    std::string identity;
    // When the rules were last saved: the file's modification time in whole
    // seconds since 1970-01-01 00:00 UTC; 0 for a new calendar.
    std::int64_t revised = 0;
};

// The year's holidays under the table as the text of an iCalendar file: the
// calendar "Holidays <year>" (with the file's name in brackets after it), one
// all-day event "Holiday" a holiday from its date to the next day. Each event's
// identity is made of its date and a hash of the source's identity; its time
// stamp is the source's revision time. Lines end in CRLF and are folded.
std::string WriteHolidayICalendar(const RuleTable& table, std::int32_t year, const HolidaySource& source);

// The same for holidays with names: each event's summary is the holiday's
// name, "Holiday" where it has none.
std::string WriteHolidayICalendar(const std::vector<HolidayEntry>& holidays, std::int32_t year,
                                  const HolidaySource& source);

// Text as an iCalendar TEXT value: backslash, semicolon and comma escaped, line
// breaks (LF, CR or CRLF) written as "\n", other control characters and bytes
// that are not UTF-8 replaced by U+FFFD.
std::string EscapeICalendarText(std::string_view text);

// One content line with its CRLF, folded so that no line is longer than 75
// octets: each continuation starts with a space and no UTF-8 character is cut.
std::string FoldICalendarLine(std::string_view line);

}  // namespace tembrik
