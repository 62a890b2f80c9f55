/*
 * Carries out the command line once it is read: RunCommandLineTool parses the arguments into a
 * Request, and Run dispatches on its command. Help, version, export, regions and iCalendar import
 * are answered before any calendar is loaded. The other commands load the requested calendar and
 * give a new one the locale's date order; all but rules then read the region's days. Period,
 * working-day and leave answers share one DayCounter closure over the calendar's rule table and
 * its dated holidays. Each answer builds its whole text before writing it, and a failed flush of
 * standard output turns the run into a failure.
 */
#include "cli/CommandLineTool.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "calendar/Calendar.h"
#include "calendar/CalendarHolidays.h"
#include "calendar/HolidayICalendar.h"
#include "calendar/RuleList.h"
#include "calendar/WorkingDays.h"
#include "cli/CommandLineDates.h"
#include "cli/Diagnostics.h"
#include "cli/HolidaySource.h"
#include "cli/HolidayQueries.h"
#include "cli/JsonText.h"
#include "cli/LocaleDateFormat.h"
#include "cli/WorkingDayAnswers.h"
#include "core/CalendarFileLoad.h"
#include "core/FileName.h"

namespace tembrik {

namespace {

// Each month of the period, as text lines or a JSON array.
std::string MonthsOfPeriod(const DayCounter& count, const Date& first, const Date& last, bool json)
{
    std::string text;
    // CountDaysByMonth cuts the span into one piece per month, and each piece's days are counted
    // inclusively: 1 to 31 January gives 31 - 1 + 1 = 31.
    for (const MonthCounts& month : CountDaysByMonth(count, first, last)) {
        const std::string days = std::to_string(GetDayNumber(month.last) - GetDayNumber(month.first) + 1);
        const std::string holidays = std::to_string(month.counts.holidays);
        const std::string workingDays = std::to_string(month.counts.workingDays);
        // A comma goes before every JSON object but the first. The "month" key is the first seven
        // characters of the ISO date, so "2024-03-01" gives "2024-03". Text lines take the month's
        // name from kMonthNames at month - 1, mapping months 1..12 to indexes 0..11.
        if (json)
            text += std::string(text.empty() ? "" : ",") + "{\"month\":\"" + WriteIsoDate(month.first).substr(0, 7) +
                    "\",\"first\":\"" + WriteIsoDate(month.first) + "\",\"last\":\"" + WriteIsoDate(month.last) +
                    "\",\"days\":" + days + ",\"holidays\":" + holidays + ",\"working_days\":" + workingDays + "}";
        else
            text += std::string(kMonthNames[static_cast<std::size_t>(month.first.month - 1)]) + ' ' +
                    std::to_string(month.first.year) + ": " + days + " days, " + holidays + " holidays, " +
                    workingDays + " working days\n";
    }
    // JSON wraps the pieces in brackets, which gives "[]" when there are none; text is returned as
    // its lines alone.
    return json ? "[" + text + "]" : text;
}

int RunPeriod(const CalendarFile& calendar, const DayCounter& count, const Request& request)
{
    const CommandLineDates dates(calendar, request);
    // The second date is read only when the first is valid, as in the window.
    std::optional<Date> first = dates.Read(request.firstDate);
    std::optional<Date> second = first ? dates.Read(request.secondDate) : std::nullopt;
    // A missing second date covers both failures, an invalid first date or an invalid second one,
    // and Read has already reported either.
    if (!second)
        return kFailed;
    // Dates given in either order count the same span: the swap keeps `first` the earlier one.
    if (*second < *first)
        std::swap(first, second);
    // Days is the plain difference of the day numbers, so 1 to 3 March gives 2.
    const std::string days = std::to_string(GetDayNumber(*second) - GetDayNumber(*first));
    const DayCounts counts = count(GetDayNumber(*first), GetDayNumber(*second));
    const std::string holidays = std::to_string(counts.holidays);
    const std::string workingDays = std::to_string(counts.workingDays);
    // Every other output format, ICalendar included, gets the text form here.
    const bool json = request.outputFormat == OutputFormat::Json;
    // The month breakdown is built once and serves both forms: the JSON "months" key or the text's
    // trailing lines. Without byMonth it stays empty.
    const std::string months = request.byMonth ? MonthsOfPeriod(count, *first, *second, json) : "";
    std::string text;
    // JSON dates are always ISO, whatever --iso and the calendar's order say.
    if (json)
        text = "{\"first\":\"" + WriteIsoDate(*first) + "\",\"last\":\"" + WriteIsoDate(*second) +
               "\",\"days\":" + days + ",\"holidays\":" + holidays + ",\"working_days\":" + workingDays +
               (request.byMonth ? ",\"months\":" + months : "") + "}\n";
    else
        text = "Period: " + days + " Days\nHolidays: " + holidays + "\nWorking days: " + workingDays + "\n" + months;
    // Errors on standard output are not checked here; RunCommandLineTool's final flush catches
    // them.
    std::fwrite(text.data(), 1, text.size(), stdout);
    return kDone;
}

// The holidays as a JSON array of YYYY-MM-DD texts, or with --names of objects
// with the date, the names and the type.
std::string HolidaysAsJson(const std::vector<HolidayEntry>& holidays, bool names)
{
    std::string text = "[";
    for (const HolidayEntry& holiday : holidays) {
        // A size above 1 means an entry already follows the opening bracket, so a comma separates
        // it from the next.
        if (text.size() > 1)
            text += ',';
        const std::string date = '"' + WriteIsoDate(holiday.date) + '"';
        text += names ? "{\"date\":" + date + ",\"name\":" + JsonString(holiday.name) +
                            ",\"local_name\":" + JsonString(holiday.localName) +
                            ",\"type\":" + JsonString(holiday.type) + "}"
                      : date;
    }
    return text + "]\n";
}

int RunHolidays(const CalendarFile& calendar, const CalendarHolidays& holidays, const Request& request)
{
    // Only the calendar's shown year, after any --year, is listed.
    const std::vector<HolidayEntry> entries = holidays.HolidaysOfYear(calendar.year);
    std::string text;
    // No output format given means text.
    switch (request.outputFormat.value_or(OutputFormat::Text)) {
    case OutputFormat::ICalendar:
        // The iCalendar text is described by the calendar file's path, or by an empty name for a
        // new calendar.
        text = WriteHolidayICalendar(entries, calendar.year, DescribeHolidaySource(request.calendarFile.value_or("")));
        break;
    case OutputFormat::Json:
        text = HolidaysAsJson(entries, request.names);
        break;
    case OutputFormat::Text: {
        // Text dates follow the calendar's order and separator, or ISO under --iso. JSON dates are
        // always ISO.
        const CommandLineDates dates(calendar, request);
        for (const HolidayEntry& holiday : entries) {
            text += dates.Write(holiday.date);
            if (request.names)
                text += '\t' + std::string(holiday.type) + '\t' + holiday.name;
            text += '\n';
        }
        break;
    }
    }
    std::fwrite(text.data(), 1, text.size(), stdout);
    return kDone;
}

// The rules in use, newest first, with `between` between them.
template <class WriteRule>
std::string ListRules(const RuleTable& table, std::string_view between, WriteRule&& writeRule)
{
    std::string text;
    // Counting down from the last used index puts the newest rule first. The start is capped at
    // kLastRuleSlot, and a negative lastRuleIndex gives an empty text.
    for (std::int32_t i = std::min(table.lastRuleIndex, kLastRuleSlot); i >= 0; --i) {
        // The separator goes only between rules, never before the first.
        if (!text.empty())
            text += between;
        text += writeRule(i, table.rules[static_cast<std::size_t>(i)]);
    }
    return text;
}

// A rule as a JSON object: its index, its dates as YYYY-MM-DD and its holiday
// weekdays' names.
std::string RuleAsJson(std::int32_t index, const HolidayRule& rule)
{
    std::string weekdays;
    // Each nonzero weekday flag adds the short name at the same index of kWeekdayShortNames.
    for (std::size_t weekday = 0; weekday < rule.weekdays.size(); ++weekday) {
        if (rule.weekdays[weekday] != 0)
            weekdays += std::string(weekdays.empty() ? "" : ",") + '"' + kWeekdayShortNames[weekday] + '"';
    }
    return "{\"index\":" + std::to_string(index) + ",\"first\":\"" + WriteIsoDate(rule.Start()) +
           "\",\"last\":\"" + WriteIsoDate(rule.End()) + "\",\"holidays\":[" + weekdays + "]}";
}

int RunRules(const CalendarFile& calendar, const Request& request)
{
    std::string text;
    if (request.outputFormat == OutputFormat::Json) {
        // JSON elements are joined with commas inside brackets. Text rows end in their own
        // newline, so they are joined with nothing.
        text = "[" + ListRules(calendar.table, ",", RuleAsJson) + "]\n";
    } else {
        const CommandLineDates dates(calendar, request);
        text = ListRules(calendar.table, "", [&](std::int32_t index, const HolidayRule& rule) {
            return std::to_string(index) + '\t' + dates.Write(rule.Start()) + '\t' +
                   dates.Write(rule.End()) + '\t' + HolidayWeekdayNames(rule, ",") + '\n';
        });
    }
    std::fwrite(text.data(), 1, text.size(), stdout);
    return kDone;
}

int Run(const Request& request, char* argv[], PictureExporter exportPicture)
{
    // Commands that need no calendar return from this switch; the rest fall through to load one.
    switch (request.command) {
    case Command::Help:
        std::fputs(kUsage, stdout);
        return kDone;
    case Command::Version:
        std::printf("Tembrik %s\n", TEMBRIK_VERSION);
        return kDone;
    case Command::Export:
        // Drawing is left to the caller's exporter, which is given the raw arguments.
        return exportPicture(request, argv);
    case Command::Regions:
        return RunRegions(request);
    case Command::ImportICalendar:
        return RunImportICalendar(request);
    default:
        break;
    }
    // A failed load has already printed its message.
    std::optional<CalendarFile> calendar = LoadRequestedCalendar(request);
    if (!calendar)
        return kFailed;
    // A new calendar reads and writes dates in the order of the user's locale; its
    // separator stays ".", which reads "/" and "-" as well.
    if (!request.calendarFile) {
        // Only a new calendar takes the locale's order; a loaded file keeps its own. When the
        // locale gives no format, the default order stays.
        if (const std::optional<DateTextFormat> format = LocaleDateFormat())
            calendar->dateOrder = format->order;
    }
    // Rules need neither region nor holidays, so they return before the holiday table is read.
    if (request.command == Command::Rules)
        return RunRules(*calendar, request);
    std::optional<RegionHolidays> regionDays;
    if (!LoadRegionOfRequest(*calendar, request, regionDays))
        return kFailed;
    // The region's days are passed by address only when a region was read; null means the
    // calendar's own days alone.
    const CalendarHolidays holidays(*calendar, regionDays ? &*regionDays : nullptr);
    // The holidays and working days of stretches under the calendar, its
    // region's days and named days included: how the counting answers learn
    // which days are holidays.
    const DayCounter count = [&](std::int32_t first, std::int32_t last) {
        // The closure captures `calendar` and `holidays` by reference; both live until Run
        // returns, which outlasts every use of `count`.
        return CountDays(calendar->table, holidays.Dated(), first, last);
    };
    switch (request.command) {
    case Command::Period:
        return RunPeriod(*calendar, count, request);
    case Command::AddWorkingDays:
        return RunAddWorkingDays(*calendar, count, request);
    case Command::PlanLeave:
        return RunPlanLeave(*calendar, count, request);
    // Every command not matched above, Holidays among them, gets the holiday list.
    default:
        return RunHolidays(*calendar, holidays, request);
    }
}

}  // namespace

std::optional<CalendarFile> LoadRequestedCalendar(const Request& request)
{
    // The load starts from a new calendar, which stays as it is when no file is named.
    CalendarFile calendar = NewCalendar();
    if (request.calendarFile) {
        const std::string& path = *request.calendarFile;
        // An empty name is refused before the file system is touched.
        if (path.empty()) {
            PrintError("the calendar file name is empty");
            return std::nullopt;
        }
        // An empty file loads nothing: the new calendar stays.
        bool damaged = false;
        // Only a failed load stops the run. Damaged blocks after the rules still leave a usable
        // calendar, with a warning.
        if (const FileError error = LoadCalendarFile(path, calendar, nullptr, &damaged); error.Failed()) {
            PrintError(FileErrorMessage(error, path));
            return std::nullopt;
        }
        if (damaged)
            PrintWarning(ShowableName(path) + ": the blocks after its rules are damaged; its rules are read without them");
    }
    // --year replaces the shown year, as the window's year field does.
    if (request.year) {
        // The year is warned of but kept as typed, so 26 stays the year 26.
        WarnIfShortYear(*request.year);
        calendar.year = *request.year;
    }
    return calendar;
}

int RunCommandLineTool(int argc, char* argv[], PictureExporter exportPicture)
{
    Request request;
    // A command line that is not understood exits with status 2 before anything runs.
    if (const auto error = ReadCommandLine(argc, argv, request)) {
        PrintUsageError(*error);
        return kUsageError;
    }
    const int status = Run(request, argv, exportPicture);
    // Answers that could not be written are a failure, not a success.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        PrintError("standard output cannot be written");
        return kFailed;
    }
    return status;
}

}  // namespace tembrik
