// Holidays read from an iCalendar file (RFC 5545): a country's holiday feed
// or a company's closure days. Each all-day event, alone or repeating every
// year, gives named holidays; what cannot be a holiday is reported, not
// guessed at. Plain C++ on the file's text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/CalendarFile.h"

namespace tembrik {

// The largest iCalendar file that is read; a larger one is refused whole.
constexpr std::size_t kLargestICalendarImport = 4 * 1024 * 1024;
// The longest event that becomes holidays, in days.
constexpr std::int32_t kLongestImportedEvent = 366;

struct ICalendarImport {
    std::vector<NamedHoliday> days;  // in date order, each date and name once
    // One line for each event that gave no holiday, with its reason and the
    // line it begins on ("line 12: \"Meeting\" has a time of day ...").
    std::vector<std::string> refusals;
};

// Reads the events of the text. A one-off all-day event gives each of its
// days, a yearly one (RRULE FREQ=YEARLY, with INTERVAL, COUNT, UNTIL, EXDATE)
// its days in `year` alone. Timed events, other repeats and bad dates are
// refused one by one; cancelled events are left out. Nothing, with the reason
// in `failure`, when the text is not an iCalendar file or gives more days than
// a calendar holds.
std::optional<ICalendarImport> ReadICalendarHolidays(std::string_view text, std::int32_t year,
                                                    std::string& failure);

// Adds the days (in date order, each once) to the calendar's named days, keeping
// them in date order and each date's name once; answers the days that were new. Nothing is added, and
// nothing is answered, when the calendar would hold more than kMostNamedDays.
std::optional<std::vector<NamedHoliday>> AddNamedHolidays(std::vector<NamedHoliday>& namedDays,
                                                         const std::vector<NamedHoliday>& days);

}  // namespace tembrik
