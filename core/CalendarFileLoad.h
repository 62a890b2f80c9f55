// Loading a calendar file, the same for the window and the command line.
#pragma once

#include <string>

#include "calendar/CalendarFile.h"
#include "core/RegularFile.h"

namespace tembrik {

// Reads the calendar file at `path` into `calendar`, all or nothing: only a
// regular file is read, and a file that is cut short or holds a value no
// calendar can take is refused as BadFormat. An empty file holds no calendar
// and loads nothing: `calendar` stays as it was, and that is no failure.
// `loaded`, when given, tells whether the file held a calendar, and
// `damagedBlocks` whether blocks after its rules were damaged and dropped.
FileError LoadCalendarFile(const std::string& path, CalendarFile& calendar, bool* loaded = nullptr,
                           bool* damagedBlocks = nullptr);

}  // namespace tembrik
