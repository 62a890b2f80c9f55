#include "cli/CommandLine.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>

#include "calendar/Calendar.h"
#include "core/RegularFile.h"

namespace tembrik {

const char* const kUsage =
    "Usage: tembrik [CALENDAR-FILE]\n"
    "       tembrik --export OUT [--year Y] [CALENDAR-FILE]\n"
    "       tembrik --period DATE1 DATE2 [--order 1|2|3] [CALENDAR-FILE]\n"
    "       tembrik --holidays [--year Y] [--format text|ics] [CALENDAR-FILE]\n"
    "       tembrik --help | --version\n"
    "\n"
    "Without an option, Tembrik opens the calendar file, or a new calendar, in its window.\n"
    "The options below need no window and no display; they read the year, date order,\n"
    "separator and holiday rules from CALENDAR-FILE, or use those of a new calendar.\n"
    "\n"
    "  --export OUT     draw the year as the window shows it into OUT, a .png, .svg\n"
    "                   or .pdf file (PDF: one landscape A4 page)\n"
    "  --period D1 D2   print the days from date D1 to date D2, then the holidays and\n"
    "                   the working days from the earlier to the later one, both included\n"
    "  --holidays       print every holiday of the year, one date a line, or with\n"
    "                   --format ics as an iCalendar file for other calendar programs\n"
    "  --year Y         the year to draw or list, 1 to 2999 (default: the file's year, or 2000)\n"
    "  --format F       how --holidays prints: text (default) or ics\n"
    "  --order N        how D1 and D2 are written: 1 day.month.year, 2 month.day.year,\n"
    "                   3 year.month.day (default: the file's date order, or 2)\n"
    "  --help           print this help\n"
    "  --version        print the program's name and version\n";

namespace {

// The window's own switches, used to time its start-up and to drive it in tests;
// they leave the window in charge.
constexpr std::string_view kWindowSwitches[] = {"--quit-after-first-paint", "--window-state-commands"};

using UsageError = std::optional<std::string>;

// A whole decimal number within min..max, or nothing.
std::optional<std::int32_t> ReadNumber(std::string_view text, std::int32_t min, std::int32_t max)
{
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < min || value > max)
        return std::nullopt;
    return value;
}

// Reads the arguments one by one into a request.
class ArgumentReader {
public:
    ArgumentReader(int argc, const char* const argv[]) : m_argc(argc), m_argv(argv) {}

    UsageError Read(Request& request)
    {
        while (m_next < m_argc) {
            const std::string_view argument = m_argv[m_next++];
            if (auto error = ReadArgument(argument, request))
                return error;
            if (request.command == Command::Help || request.command == Command::Version)
                return std::nullopt;
        }
        return Check(request);
    }

private:
    UsageError ReadArgument(std::string_view argument, Request& request)
    {
        if (argument == "--help")
            return SetCommand(request, Command::Help);
        if (argument == "--version")
            return SetCommand(request, Command::Version);
        if (argument == "--holidays")
            return SetCommand(request, Command::Holidays);
        if (argument == "--export") {
            if (auto error = SetCommand(request, Command::Export))
                return error;
            return Take(argument, request.outPath);
        }
        if (argument == "--period") {
            if (auto error = SetCommand(request, Command::Period))
                return error;
            if (auto error = Take(argument, request.firstDate))
                return error;
            return Take(argument, request.secondDate);
        }
        if (argument == "--year")
            return TakeNumber(argument, kFirstYear, kLastYear, request.year);
        if (argument == "--order")
            return TakeNumber(argument, kOrderDayMonthYear, kOrderYearMonthDay, request.order);
        if (argument == "--format")
            return TakeFormat(argument, request.holidayFormat);
        if (argument.starts_with("-") && argument.size() > 1)
            return "unknown option " + std::string(argument);
        if (request.calendarFile)
            return "only one calendar file can be given";
        request.calendarFile = std::string(argument);
        return std::nullopt;
    }

    static UsageError SetCommand(Request& request, Command command)
    {
        if (request.command != Command::None)
            return "--export, --period and --holidays cannot be combined";
        request.command = command;
        return std::nullopt;
    }

    // The argument after an option, whatever it looks like.
    UsageError Take(std::string_view option, std::string& value)
    {
        if (m_next >= m_argc)
            return std::string(option) + " needs a value";
        value = m_argv[m_next++];
        return std::nullopt;
    }

    UsageError TakeNumber(std::string_view option, std::int32_t min, std::int32_t max,
                          std::optional<std::int32_t>& number)
    {
        std::string value;
        if (auto error = Take(option, value))
            return error;
        number = ReadNumber(value, min, max);
        if (!number)
            return std::string(option) + " takes a number from " + std::to_string(min) + " to " + std::to_string(max);
        return std::nullopt;
    }

    UsageError TakeFormat(std::string_view option, std::optional<HolidayFormat>& format)
    {
        std::string value;
        if (auto error = Take(option, value))
            return error;
        if (value == "text")
            format = HolidayFormat::Text;
        else if (value == "ics")
            format = HolidayFormat::ICalendar;
        else
            return std::string(option) + " takes text or ics";
        return std::nullopt;
    }

    static UsageError Check(Request& request)
    {
        if (request.command == Command::None)
            return "--year, --order and --format go with --export, --period or --holidays";
        if (request.year && request.command == Command::Period)
            return "--year goes with --export or --holidays";
        if (request.order && request.command != Command::Period)
            return "--order goes with --period";
        if (request.holidayFormat && request.command != Command::Holidays)
            return "--format goes with --holidays";
        if (request.command != Command::Export)
            return std::nullopt;
        const std::optional<PictureFormat> format = PictureFormatOf(request.outPath);
        if (!format)
            return "the picture's file name must end in .png, .svg or .pdf";
        request.format = *format;
        if (request.calendarFile && IsSameExistingFile(request.outPath, *request.calendarFile))
            return "the picture cannot replace the calendar file it is drawn from";
        return std::nullopt;
    }

    int m_argc;
    const char* const* m_argv;
    int m_next = 1;
};

}  // namespace

bool IsCommandLineToolRequest(int argc, const char* const argv[])
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.starts_with("--") && std::ranges::find(kWindowSwitches, argument) == std::end(kWindowSwitches))
            return true;
    }
    return false;
}

std::optional<std::string> ReadCommandLine(int argc, const char* const argv[], Request& request)
{
    return ArgumentReader(argc, argv).Read(request);
}

std::optional<PictureFormat> PictureFormatOf(const std::string& path)
{
    // The extension is what follows the last dot of the file's own name.
    const std::string_view name = std::string_view(path).substr(path.rfind('/') + 1);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos)
        return std::nullopt;
    std::string extension(name.substr(dot + 1));
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == "png")
        return PictureFormat::Png;
    if (extension == "svg")
        return PictureFormat::Svg;
    if (extension == "pdf")
        return PictureFormat::Pdf;
    return std::nullopt;
}

}  // namespace tembrik
