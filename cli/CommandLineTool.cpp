#include "cli/CommandLineTool.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "calendar/Calendar.h"
#include "calendar/HolidayICalendar.h"
#include "core/RegularFile.h"

namespace tembrik {

namespace {

// The day number of a date text read as the calendar reads dates, or nothing.
std::optional<std::int32_t> ReadDayNumber(const CalendarFile& calendar, const std::string& text)
{
    std::int32_t day = 0;
    std::int32_t month = 0;
    std::int32_t year = 0;
    if (!ParseDate(text, day, month, year, calendar.dateOrder, DateBoundaries(calendar.separator)))
        return std::nullopt;
    return GetDayNumber(year, month, day);
}

int RunPeriod(CalendarFile calendar, const Request& request)
{
    if (request.order)
        calendar.dateOrder = *request.order;
    // The second date is read only when the first is valid, as in the window.
    const std::optional<std::int32_t> first = ReadDayNumber(calendar, request.firstDate);
    const std::optional<std::int32_t> second = first ? ReadDayNumber(calendar, request.secondDate) : std::nullopt;
    if (!second) {
        PrintError("Error date");
        return kFailed;
    }
    const auto [earlier, later] = std::minmax(*first, *second);
    const DayCounts counts = CountDays(calendar.table, earlier, later);
    std::printf("Period: %d Days\nHolidays: %lld\nWorking days: %lld\n", later - earlier,
                static_cast<long long>(counts.holidays), static_cast<long long>(counts.workingDays));
    return kDone;
}

int RunHolidays(const CalendarFile& calendar, const Request& request)
{
    if (request.holidayFormat == HolidayFormat::ICalendar) {
        const std::string text = WriteHolidayICalendar(calendar.table, calendar.year,
                                                       DescribeHolidaySource(request.calendarFile.value_or("")));
        std::fwrite(text.data(), 1, text.size(), stdout);
        return kDone;
    }
    std::string text;
    for (const Date& holiday : HolidaysOfYear(calendar.table, calendar.year)) {
        if (FormatDate(text, holiday.day, holiday.month, holiday.year, calendar.dateOrder, calendar.separator))
            std::printf("%s\n", text.c_str());
    }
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
    default:
        break;
    }
    const std::optional<CalendarFile> calendar = LoadRequestedCalendar(request);
    if (!calendar)
        return kFailed;
    return request.command == Command::Period ? RunPeriod(*calendar, request) : RunHolidays(*calendar, request);
}

}  // namespace

void PrintError(const std::string& line)
{
    std::fprintf(stderr, "%s\n", line.c_str());
}

std::optional<CalendarFile> LoadRequestedCalendar(const Request& request)
{
    CalendarFile calendar = NewCalendar();
    if (request.calendarFile) {
        const std::string& path = *request.calendarFile;
        if (path.empty()) {
            PrintError("The calendar file name is empty.");
            return std::nullopt;
        }
        std::string bytes;
        FileError error = ReadRegularFile(path, kLargestCalendarFile, bytes);
        // An empty file is a new calendar, as the window opens it.
        if (!error.Failed() && !bytes.empty() && ReadCalendarFile(bytes, calendar) != CalendarFileError::kNone)
            error = {FileFailure::BadFormat, 0};
        if (error.Failed()) {
            PrintError(FileErrorMessage(error, path));
            return std::nullopt;
        }
    }
    // --year replaces the shown year, as the window's year field does.
    if (request.year)
        calendar.year = *request.year;
    return calendar;
}

int RunCommandLineTool(int argc, char* argv[], PictureExporter exportPicture)
{
    Request request;
    if (const auto error = ReadCommandLine(argc, argv, request)) {
        PrintError("tembrik: " + *error);
        std::fputs(kUsage, stderr);
        return kUsageError;
    }
    const int status = Run(request, argv, exportPicture);
    // Answers that could not be written are a failure, not a success.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        PrintError("tembrik: standard output cannot be written");
        return kFailed;
    }
    return status;
}

}  // namespace tembrik
