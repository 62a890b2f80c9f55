// Where an iCalendar file's holidays come from, found on disk.
#pragma once

#include <string_view>

#include "calendar/HolidayICalendar.h"

namespace tembrik {

// The source for the calendar file at `path` (as given on the command line;
// the file is not read), or for a new calendar when `path` is empty.
HolidaySource DescribeHolidaySource(std::string_view path);

}  // namespace tembrik
