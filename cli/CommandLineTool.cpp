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
#include "cli/CommandLineDates.h"
#include "cli/Diagnostics.h"
#include "cli/HolidaySource.h"
#include "cli/HolidayQueries.h"
#include "cli/JsonText.h"
#include "cli/LocaleDateFormat.h"
#include "core/CalendarFileLoad.h"
#include "core/FileName.h"

namespace tembrik {

namespace {

int RunPeriod(const CalendarFile& calendar, const CalendarHolidays& calendarHolidays, const Request& request)
{
    const CommandLineDates dates(calendar, request);
    // The second date is read only when the first is valid, as in the window.
    std::optional<Date> first = dates.Read(request.firstDate);
    std::optional<Date> second = first ? dates.Read(request.secondDate) : std::nullopt;
    if (!second)
        return kFailed;
    if (*second < *first)
        std::swap(first, second);
    const std::int32_t days = GetDayNumber(*second) - GetDayNumber(*first);
    const DayCounts counts = CountDays(calendar.table, calendarHolidays.Dated(), GetDayNumber(*first), GetDayNumber(*second));
    const auto holidays = static_cast<long long>(counts.holidays);
    const auto workingDays = static_cast<long long>(counts.workingDays);
    if (request.outputFormat == OutputFormat::Json)
        std::printf("{\"first\":\"%s\",\"last\":\"%s\",\"days\":%d,\"holidays\":%lld,\"working_days\":%lld}\n",
                    WriteIsoDate(*first).c_str(), WriteIsoDate(*second).c_str(), days, holidays, workingDays);
    else
        std::printf("Period: %d Days\nHolidays: %lld\nWorking days: %lld\n", days, holidays, workingDays);
    return kDone;
}

// The holidays as a JSON array of YYYY-MM-DD texts, or with --names of objects
// with the date, the names and the type.
std::string HolidaysAsJson(const std::vector<HolidayEntry>& holidays, bool names)
{
    std::string text = "[";
    for (const HolidayEntry& holiday : holidays) {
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
    const std::vector<HolidayEntry> entries = holidays.HolidaysOfYear(calendar.year);
    std::string text;
    switch (request.outputFormat.value_or(OutputFormat::Text)) {
    case OutputFormat::ICalendar:
        text = WriteHolidayICalendar(entries, calendar.year, DescribeHolidaySource(request.calendarFile.value_or("")));
        break;
    case OutputFormat::Json:
        text = HolidaysAsJson(entries, request.names);
        break;
    case OutputFormat::Text: {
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
    for (std::int32_t i = std::min(table.lastRuleIndex, kLastRuleSlot); i >= 0; --i) {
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
    switch (request.command) {
    case Command::Help:
        std::fputs(kUsage, stdout);
        return kDone;
    case Command::Version:
        std::printf("Tembrik %s\n", TEMBRIK_VERSION);
        return kDone;
    case Command::Export:
        return exportPicture(request, argv);
    case Command::Regions:
        return RunRegions(request);
    case Command::ImportICalendar:
        return RunImportICalendar(request);
    default:
        break;
    }
    std::optional<CalendarFile> calendar = LoadRequestedCalendar(request);
    if (!calendar)
        return kFailed;
    // A new calendar reads and writes dates in the order of the user's locale; its
    // separator stays ".", which reads "/" and "-" as well.
    if (!request.calendarFile) {
        if (const std::optional<DateTextFormat> format = LocaleDateFormat())
            calendar->dateOrder = format->order;
    }
    if (request.command == Command::Rules)
        return RunRules(*calendar, request);
    std::optional<RegionHolidays> regionDays;
    if (!LoadRegionOfRequest(*calendar, request, regionDays))
        return kFailed;
    const CalendarHolidays holidays(*calendar, regionDays ? &*regionDays : nullptr);
    if (request.command == Command::Period)
        return RunPeriod(*calendar, holidays, request);
    return RunHolidays(*calendar, holidays, request);
}

}  // namespace

std::optional<CalendarFile> LoadRequestedCalendar(const Request& request)
{
    CalendarFile calendar = NewCalendar();
    if (request.calendarFile) {
        const std::string& path = *request.calendarFile;
        if (path.empty()) {
            PrintError("the calendar file name is empty");
            return std::nullopt;
        }
        // An empty file loads nothing: the new calendar stays.
        bool damaged = false;
        if (const FileError error = LoadCalendarFile(path, calendar, nullptr, &damaged); error.Failed()) {
            PrintError(FileErrorMessage(error, path));
            return std::nullopt;
        }
        if (damaged)
            PrintWarning(ShowableName(path) + ": the blocks after its rules are damaged; its rules are read without them");
    }
    // --year replaces the shown year, as the window's year field does.
    if (request.year) {
        WarnIfShortYear(*request.year);
        calendar.year = *request.year;
    }
    return calendar;
}

int RunCommandLineTool(int argc, char* argv[], PictureExporter exportPicture)
{
    Request request;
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
