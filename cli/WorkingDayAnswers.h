// The command line's working-day answers: a date plus working days, and the
// leave planner.
#pragma once

#include "calendar/CalendarFile.h"
#include "calendar/WorkingDays.h"
#include "cli/CommandLine.h"

namespace tembrik {

// The holidays and working days of stretches under the calendar: how the
// counting answers learn which days are holidays.
DayCounter HolidayCounter(const CalendarFile& calendar);

// --add-working-days DATE N: the date, or a message and status 1.
int RunAddWorkingDays(const CalendarFile& calendar, const Request& request);

// --plan-leave L: the breaks of the best plan, or a message and status 1.
int RunPlanLeave(const CalendarFile& calendar, const Request& request);

}  // namespace tembrik
