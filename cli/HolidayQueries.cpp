/*
 * Answers the public-holiday side of the command line: reading the holiday table, choosing the
 * calendar's region, listing the regions and adding an iCalendar file's holidays to a calendar
 * file. LoadTable is shared by region loading and --regions and prints its own errors, so its
 * callers only stop. RunImportICalendar reads or starts the calendar, reads the import up to a
 * size cap and merges its days into the named days. It writes the file back only when something
 * new was added.
 */
#include "cli/HolidayQueries.h"

#include <cstdio>
#include <string>

#include "calendar/HolidayImport.h"
#include "cli/CommandLineDates.h"
#include "cli/CommandLineTool.h"
#include "cli/Diagnostics.h"
#include "cli/JsonText.h"
#include "cli/ProgramFolder.h"
#include "core/CalendarFileLoad.h"
#include "core/FileName.h"
#include "core/FileWrite.h"
#include "core/HolidayTableFile.h"
#include "core/RegularFile.h"

namespace tembrik {

namespace {

std::optional<HolidayTable> LoadTable()
{
    HolidayTable table;
    const std::string path = HolidayTablePath();
    if (const FileError error = LoadHolidayTable(path, table); error.Failed()) {
        // A table in the wrong format gets its own wording, in place of the "not a calendar file"
        // reason that FileErrorMessage would give.
        PrintError(error.failure == FileFailure::BadFormat ? ShowableName(path) + ": not a public-holiday table"
                                                           : FileErrorMessage(error, path));
        return std::nullopt;
    }
    return table;
}

void Print(const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
}

}  // namespace

bool LoadRegionOfRequest(CalendarFile& calendar, const Request& request, std::optional<RegionHolidays>& days)
{
    // The options overwrite the file's region and types in the calendar itself, so later code
    // reads them from there.
    if (request.region)
        calendar.region = *request.region;
    if (request.holidayTypes)
        calendar.regionTypes = *request.holidayTypes;
    // `days` is cleared first, so an early return never leaves days from before.
    days.reset();
    // An empty region code means no public holidays, and the table is not read.
    if (calendar.region.empty())
        return true;
    const std::optional<HolidayTable> table = LoadTable();
    if (!table)
        return false;
    const HolidayRegion* region = FindHolidayRegion(table->directory, calendar.region);
    if (!region) {
        PrintError("no public holidays are known for '" + calendar.region + "' (--regions lists the codes)");
        return false;
    }
    if (const FileError error = LoadRegionHolidays(*table, *region, days); error.Failed()) {
        PrintError(error.failure == FileFailure::BadFormat
                       ? ShowableName(table->path) + ": the part of " + region->code + " is damaged"
                       : FileErrorMessage(error, table->path));
        return false;
    }
    // The year warning is given only for --holidays, whose answer covers one year; the region's
    // days are still used.
    if (request.command == Command::Holidays && (calendar.year < region->firstYear || calendar.year > region->lastYear))
        PrintWarning("no public holiday data for " + std::to_string(calendar.year) + " in " + region->code +
                     " (it has " + std::to_string(region->firstYear) + " to " + std::to_string(region->lastYear) +
                     ")");
    return true;
}

int RunRegions(const Request& request)
{
    const std::optional<HolidayTable> table = LoadTable();
    if (!table)
        return kFailed;
    std::string text;
    if (request.outputFormat == OutputFormat::Json) {
        for (const HolidayRegion& region : table->directory) {
            // The opening bracket comes with the first region, so an empty directory prints "[]".
            text += text.empty() ? "[" : ",";
            text += "{\"code\":" + JsonString(region.code) + ",\"name\":" + JsonString(region.name) +
                    ",\"local_name\":" + JsonString(region.localName) +
                    ",\"first_year\":" + std::to_string(region.firstYear) +
                    ",\"last_year\":" + std::to_string(region.lastYear) + "}";
        }
        text += text.empty() ? "[]\n" : "]\n";
    } else {
        // Text rows are tab-separated, with the years written as "first-last".
        for (const HolidayRegion& region : table->directory)
            text += region.code + '\t' + region.name + '\t' + region.localName + '\t' +
                    std::to_string(region.firstYear) + '-' + std::to_string(region.lastYear) + '\n';
    }
    Print(text);
    return kDone;
}

int RunImportICalendar(const Request& request)
{
    // The calendar file's path is taken as present in the request.
    const std::string& path = *request.calendarFile;
    CalendarFile calendar = NewCalendar();
    bool damaged = false;
    // A calendar file that is not there yet is made, with the days.
    if (const FileError error = LoadCalendarFile(path, calendar, nullptr, &damaged);
        error.Failed() && error.failure != FileFailure::NotFound) {
        PrintError(FileErrorMessage(error, path));
        return kFailed;
    }
    // A damaged file is refused, so it is left unwritten.
    if (damaged) {
        PrintError(ShowableName(path) + ": the blocks after its rules are damaged; it is left as it is");
        return kFailed;
    }
    std::string text;
    // Reading at most one byte past the limit reveals an oversized file: a size above
    // kLargestICalendarImport is refused below without the whole file being read.
    if (const FileError error = ReadRegularFile(request.importPath, kLargestICalendarImport + 1, text); error.Failed()) {
        PrintError(FileErrorMessage(error, request.importPath));
        return kFailed;
    }
    if (text.size() > kLargestICalendarImport) {
        // The limit is shown in MiB, divided by 1024 * 1024.
        PrintError(ShowableName(request.importPath) + ": larger than " +
                   std::to_string(kLargestICalendarImport / (1024 * 1024)) + " MiB, not read");
        return kFailed;
    }
    std::string failure;
    // --year chooses the year the import is read for; otherwise the calendar's year is used.
    const std::optional<ICalendarImport> read =
        ReadICalendarHolidays(text, request.year.value_or(calendar.year), failure);
    if (!read) {
        PrintError(ShowableName(request.importPath) + ": " + failure);
        return kFailed;
    }
    // Refused entries become warnings, and the import goes on without them.
    for (const std::string& refusal : read->refusals)
        PrintWarning(ShowableName(request.importPath) + ": " + refusal + "; left out");
    // The result is the days newly added, or nothing when the total would pass kMostNamedDays, in
    // which case nothing is added.
    const std::optional<std::vector<NamedHoliday>> added = AddNamedHolidays(calendar.namedDays, read->days);
    if (!added) {
        PrintError(ShowableName(path) + ": would hold more than " + std::to_string(kMostNamedDays) +
                   " named holidays; nothing added");
        return kFailed;
    }
    // When nothing is new, the run warns and succeeds without rewriting the file.
    if (added->empty()) {
        PrintWarning(ShowableName(request.importPath) + ": no holidays that " + ShowableName(path) + " lacks");
        return kDone;
    }
    // The file is written only once the merge has succeeded.
    if (const FileError error = WriteRegularFile(path, WriteCalendarFile(calendar)); error.Failed()) {
        PrintError(FileErrorMessage(error, path));
        return kFailed;
    }
    // The added days are printed in the calendar's order and separator, or as ISO under --iso.
    const CommandLineDates dates(calendar, request);
    std::string list;
    for (const NamedHoliday& day : *added)
        list += dates.Write(day.date) + '\t' + day.name + '\n';
    Print(list);
    return kDone;
}

}  // namespace tembrik
