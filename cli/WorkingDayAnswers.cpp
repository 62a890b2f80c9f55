/*
 * Answers the two working-day questions on standard output, as text in the user's date style or as
 * JSON. Each run reads its dates through CommandLineDates, asks the DayCounter or the leave
 * planner, and returns kFailed after a message when a date, span or result does not hold. The
 * plan's span is checked before any keep-working day, and each such day must fall within it.
 */
#include "cli/WorkingDayAnswers.h"

#include <cstdio>
#include <string>

#include "calendar/LeavePlanner.h"
#include "calendar/WorkingDays.h"
#include "cli/CommandLineDates.h"
#include "cli/CommandLineTool.h"
#include "cli/Diagnostics.h"

namespace tembrik {

namespace {

void Print(const std::string& text)
{
    // fwrite writes the bytes as they are, so a '%' in the text is never read as a format.
    std::fwrite(text.data(), 1, text.size(), stdout);
}

// The span of the plan: --from and --to, or the calendar's year; nothing,
// after a message, when a date is not valid or the span is not one.
std::optional<std::pair<Date, Date>> ReadSpan(const CalendarFile& calendar, const Request& request,
                                              const CommandLineDates& dates)
{
    // Without --from the span is the calendar's whole year, from January 1 to the 31st of its last
    // month.
    if (!request.fromDate)
        return std::pair{Date{calendar.year, 1, 1}, Date{calendar.year, kMonths, 31}};
    // The second date is read only when the first is valid, as for --period.
    const std::optional<Date> first = dates.Read(*request.fromDate);
    // toDate is dereferenced whenever fromDate is set, so the two must come together.
    const std::optional<Date> last = first ? dates.Read(*request.toDate) : std::nullopt;
    if (!last)
        return std::nullopt;
    if (*last < *first) {
        PrintError("the span ends on " + dates.Write(*last) + ", before it begins on " + dates.Write(*first));
        return std::nullopt;
    }
    // Both ends count: May 9 to May 17 gives 9 days.
    const std::int32_t days = GetDayNumber(*last) - GetDayNumber(*first) + 1;
    if (days > kMaxLeaveSpanDays) {
        PrintError("the span from " + dates.Write(*first) + " to " + dates.Write(*last) + " holds " +
                   std::to_string(days) + " days, more than " + std::to_string(kMaxLeaveSpanDays));
        return std::nullopt;
    }
    return std::pair{*first, *last};
}

std::string BreakAsJson(const LeaveBreak& leaveBreak)
{
    // leave_days is the number of dates in leave, not the days off that the break brings.
    return "{\"first\":\"" + WriteIsoDate(leaveBreak.first) + "\",\"last\":\"" + WriteIsoDate(leaveBreak.last) +
           "\",\"leave_days\":" + std::to_string(leaveBreak.leave.size()) +
           ",\"days_off\":" + std::to_string(leaveBreak.daysOff) + ",\"leave\":" + IsoDatesAsJson(leaveBreak.leave) +
           "}";
}

// "5.9.2026 to 5.17.2026: 9 days off for 4 leave days (5.11.2026, ...)"
std::string BreakAsText(const LeaveBreak& leaveBreak, const CommandLineDates& dates)
{
    // The leave dates are joined with ", ", with none before the first.
    std::string leave;
    for (const Date& day : leaveBreak.leave)
        leave += (leave.empty() ? "" : ", ") + dates.Write(day);
    return dates.Write(leaveBreak.first) + " to " + dates.Write(leaveBreak.last) + ": " +
           std::to_string(leaveBreak.daysOff) + " days off for " + std::to_string(leaveBreak.leave.size()) +
           " leave days (" + leave + ")\n";
}

}  // namespace

int RunAddWorkingDays(const CalendarFile& calendar, const DayCounter& count, const Request& request)
{
    const CommandLineDates dates(calendar, request);
    const std::optional<Date> start = dates.Read(request.firstDate);
    if (!start)
        return kFailed;
    const std::optional<Date> result = AddWorkingDays(count, *start, request.workingDays);
    if (!result) {
        PrintError("no date " + std::to_string(request.workingDays) + " working days from " + dates.Write(*start) +
                   " lies within the years 1 to 2999");
        return kFailed;
    }
    // JSON gives the start, the count and the result as ISO dates; text gives only the result, in
    // the user's date style.
    if (request.outputFormat == OutputFormat::Json)
        Print("{\"start\":\"" + WriteIsoDate(*start) + "\",\"days\":" + std::to_string(request.workingDays) +
              ",\"result\":\"" + WriteIsoDate(*result) + "\"}\n");
    else
        Print(dates.Write(*result) + '\n');
    return kDone;
}

int RunPlanLeave(const CalendarFile& calendar, const DayCounter& count, const Request& request)
{
    const CommandLineDates dates(calendar, request);
    const std::optional<std::pair<Date, Date>> span = ReadSpan(calendar, request, dates);
    if (!span)
        return kFailed;
    LeaveRequest leave{span->first, span->second, request.leaveDays, {}};
    for (const std::string& text : request.keepWorking) {
        const std::optional<Date> day = dates.Read(text);
        if (!day)
            return kFailed;
        // A day equal to either end is inside the span.
        if (*day < leave.first || leave.last < *day) {
            PrintError("the day to keep working " + dates.Write(*day) + " is outside the span from " +
                       dates.Write(leave.first) + " to " + dates.Write(leave.last));
            return kFailed;
        }
        // Counting holidays over the one-day range from the day to itself tells whether that day
        // is one; a holiday only draws a warning and is still kept.
        if (count(GetDayNumber(*day), GetDayNumber(*day)).holidays != 0)
            PrintWarning("the day to keep working " + dates.Write(*day) + " is a holiday");
        leave.keepWorking.push_back(*day);
    }
    const LeavePlan plan = PlanLeave(count, leave);
    // The plan is made first, because only it knows how many working days the span offers to take.
    if (request.leaveDays > plan.takeableDays) {
        PrintError("the span from " + dates.Write(leave.first) + " to " + dates.Write(leave.last) + " has " +
                   std::to_string(plan.takeableDays) + " working days to take, fewer than " +
                   std::to_string(request.leaveDays));
        return kFailed;
    }
    std::string text;
    if (request.outputFormat == OutputFormat::Json) {
        for (const LeaveBreak& leaveBreak : plan.breaks)
            text += (text.empty() ? "" : ",") + BreakAsJson(leaveBreak);
        text = "{\"first\":\"" + WriteIsoDate(leave.first) + "\",\"last\":\"" + WriteIsoDate(leave.last) +
               "\",\"leave_days\":" + std::to_string(request.leaveDays) + ",\"breaks\":[" + text + "]}\n";
    } else {
        for (const LeaveBreak& leaveBreak : plan.breaks)
            text += BreakAsText(leaveBreak, dates);
    }
    // In text form, a plan with no breaks prints nothing at all.
    Print(text);
    return kDone;
}

}  // namespace tembrik
