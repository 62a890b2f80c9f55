// The command line's public holidays and named days: the calendar's region
// (the file's, or --region) read from the table, --regions and --import-ics.
// Plain C++.
#pragma once

#include <optional>

#include "calendar/CalendarFile.h"
#include "calendar/PublicHolidays.h"
#include "cli/CommandLine.h"

namespace tembrik {

// Applies --region and --types to the calendar and reads its region's days
// from the table. True with `days` empty when the calendar names no region;
// false, after a message, when the table cannot be read or has no such code.
// Years of the request without days in the table are warned of.
bool LoadRegionOfRequest(CalendarFile& calendar, const Request& request, std::optional<RegionHolidays>& days);

// --regions: every code of the table with its names and years.
int RunRegions(const Request& request);

// --import-ics: the iCalendar file's holidays added to the calendar file.
int RunImportICalendar(const Request& request);

}  // namespace tembrik
