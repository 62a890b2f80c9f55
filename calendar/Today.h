// The one clock of the program: every "today" and "this year" comes from here.
#pragma once

#include "calendar/Calendar.h"

namespace tembrik {

// The name of the environment variable that stands in for the system clock:
// a date written exactly YYYY-MM-DD (years 0001 to 2999) is taken as today.
// Tests and demonstrations set it; any other text is passed over.
inline constexpr const char* kTodayVariable = "TEMBRIK_TODAY";

// Today's date in local time, or the date the environment names.
Date Today();

}  // namespace tembrik
