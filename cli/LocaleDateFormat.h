// How the user's locale writes dates, for a command line without a calendar file.
#pragma once

#include <optional>

#include "calendar/Calendar.h"

namespace tembrik {

// The date order and separator of the C library's short date pattern in the
// locale that the environment names for dates (LC_ALL, LC_TIME or LANG);
// nothing when that locale is not on the system or its pattern has no order of
// day, month and year. The program's own locale is left as it is.
std::optional<DateTextFormat> LocaleDateFormat();

}  // namespace tembrik
