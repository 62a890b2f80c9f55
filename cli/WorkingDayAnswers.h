// The command line's working-day answers: a date plus working days, and the
// leave planner.
#pragma once

#include "calendar/CalendarFile.h"
#include "calendar/WorkingDays.h"
#include "cli/CommandLine.h"

namespace tembrik {

// Both count the working days with `count`; the calendar gives the year and
// how dates are written.

// --add-working-days DATE N: the date, or a message and status 1.
int RunAddWorkingDays(const CalendarFile& calendar, const DayCounter& count, const Request& request);

// --plan-leave L: the breaks of the best plan, or a message and status 1.
int RunPlanLeave(const CalendarFile& calendar, const DayCounter& count, const Request& request);

}  // namespace tembrik
