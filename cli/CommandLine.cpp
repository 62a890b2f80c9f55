#include "cli/CommandLine.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <string_view>
#include <utility>

#include "calendar/Calendar.h"
#include "calendar/CalendarFile.h"
#include "calendar/PublicHolidays.h"
#include "cli/FileUri.h"
#include "core/RegularFile.h"

namespace tembrik {

const char* const kUsage =
    "Usage: tembrik [CALENDAR-FILE]\n"
    "       tembrik --export OUT [--year Y] [CALENDAR-FILE]\n"
    "       tembrik --period DATE1 DATE2 [--order 1|2|3 | --iso] [--region CODE] [--types LIST] "
    "[--format text|json] [CALENDAR-FILE]\n"
    "       tembrik --holidays [--year Y] [--region CODE] [--types LIST] [--names] [--iso] "
    "[--format text|ics|json] [CALENDAR-FILE]\n"
    "       tembrik --rules [--iso] [--format text|json] [CALENDAR-FILE]\n"
    "       tembrik --regions [--format text|json]\n"
    "       tembrik --import-ics ICS-FILE [--year Y] CALENDAR-FILE\n"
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
    "  --holidays       print every holiday of the year, one date a line\n"
    "  --rules          print the holiday rules, newest first, one a line: the index,\n"
    "                   the first and the last date, and the holiday weekdays\n"
    "                   (Sun,Mon,...; - when none), separated by tabs\n"
    "  --regions        print the countries and regions with public holidays: the code,\n"
    "                   the name in English and in the local language, the years\n"
    "  --import-ics F   add the all-day events of the iCalendar file F to CALENDAR-FILE\n"
    "                   as named holidays (yearly ones for the file's year, or --year)\n"
    "  --region CODE    count the public holidays of CODE (DE, DE-BY, US-CA; see --regions)\n"
    "                   with --period and --holidays, in place of the file's region\n"
    "  --types LIST     which of the region's days count: public (default), bank,\n"
    "                   optional, school, observance, separated by commas\n"
    "  --names          with --holidays, after each date its type (public, bank, ...,\n"
    "                   named for an imported day, rule for one of the weekday rules alone)\n"
    "                   and its name\n"
    "  --year Y         the year to draw or list, 1 to 2999 (default: the file's year, or this year)\n"
    "  --order N        how D1 and D2 are written: 1 day.month.year, 2 month.day.year,\n"
    "                   3 year.month.day (default: the file's date order, or that of\n"
    "                   the locale's dates: LC_ALL, LC_TIME, LANG; 2 in C and en_US);\n"
    "                   YYYY-MM-DD is read in every order\n"
    "  --iso            read and write every date as YYYY-MM-DD (ISO 8601), whatever the\n"
    "                   calendar file's date order and separator\n"
    "  --format F       how --period, --holidays and --rules print: text (default), json (dates\n"
    "                   as YYYY-MM-DD), or for --holidays ics, an iCalendar file for\n"
    "                   other calendar programs\n"
    "  -h, --help       print this help\n"
    "  -V, --version    print the program's name and version\n"
    "\n"
    "A value may also follow its option after '=', as in --year=2024; '--' ends the\n"
    "options, so that a calendar file's name may begin with '-'. A calendar file may\n"
    "also be a file:// address (file:///home/me/my%20year.cal).\n"
    "Exit status: 0 done, 1 a bad date or a file that cannot be read or written,\n"
    "2 a command line that is not understood (also a URI that is not a local file).\n";

namespace {

// The window's own switches, used to time its start-up and to drive it in tests;
// they leave the window in charge.
constexpr std::string_view kWindowSwitches[] = {"--quit-after-first-paint", "--window-state-commands"};
// Every argument after it is a calendar file, whatever it looks like.
constexpr std::string_view kEndOfOptions = "--";

using UsageError = std::optional<std::string>;

std::string Quoted(std::string_view text)
{
    return "'" + std::string(text) + "'";
}

// A whole decimal number within min..max, or nothing.
std::optional<std::int32_t> ReadBoundedNumber(std::string_view text, std::int32_t min, std::int32_t max)
{
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < min || value > max)
        return std::nullopt;
    return value;
}

enum class OptionId {
    Help, Version, Export, Period, Holidays, Rules, Regions, ImportICalendar, Year, Order, Format, Iso, Region, Types,
    Names
};

// A long option, the number of values that follow it, and how a message names
// them when they are missing.
struct OptionSpec {
    std::string_view name;
    OptionId id;
    std::size_t valueCount;
    std::string_view values;
};

constexpr OptionSpec kOptions[] = {
    {"--help", OptionId::Help, 0, ""},
    {"--version", OptionId::Version, 0, ""},
    {"--export", OptionId::Export, 1, "a file name"},
    {"--period", OptionId::Period, 2, "two dates"},
    {"--holidays", OptionId::Holidays, 0, ""},
    {"--rules", OptionId::Rules, 0, ""},
    {"--regions", OptionId::Regions, 0, ""},
    {"--import-ics", OptionId::ImportICalendar, 1, "an iCalendar file"},
    {"--region", OptionId::Region, 1, "a region code"},
    {"--types", OptionId::Types, 1, "a list of holiday types"},
    {"--names", OptionId::Names, 0, ""},
    {"--year", OptionId::Year, 1, "a year"},
    {"--order", OptionId::Order, 1, "a date order"},
    {"--format", OptionId::Format, 1, "a format"},
    {"--iso", OptionId::Iso, 0, ""},
};

const OptionSpec* FindOption(std::string_view name)
{
    for (const OptionSpec& option : kOptions) {
        if (option.name == name)
            return &option;
    }
    return nullptr;
}

// A word that asks for the command line's answers rather than the window.
bool IsWordOfTheTool(std::string_view argument)
{
    return (argument.starts_with("--") && std::ranges::find(kWindowSwitches, argument) == std::end(kWindowSwitches)) ||
           argument == "-h" || argument == "-V";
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
    using Values = std::array<std::string, 2>;

    UsageError ReadArgument(std::string_view argument, Request& request)
    {
        if (m_optionsEnded || !argument.starts_with("-") || argument.size() == 1)
            return TakeCalendarFile(argument, request);
        if (argument == kEndOfOptions) {
            m_optionsEnded = true;
            return std::nullopt;
        }
        if (argument == "-h")
            return Apply(OptionId::Help, {}, request);
        if (argument == "-V")
            return Apply(OptionId::Version, {}, request);
        if (!argument.starts_with("--"))
            return "invalid option -- " + Quoted(argument.substr(1, 1));
        return ReadLongOption(argument, request);
    }

    UsageError ReadLongOption(std::string_view argument, Request& request)
    {
        const std::size_t equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        const OptionSpec* option = FindOption(name);
        if (!option)
            return "unrecognized option " + Quoted(argument);
        std::size_t taken = 0;
        Values values;
        if (equals != std::string_view::npos) {
            if (option->valueCount == 0)
                return "option " + Quoted(name) + " doesn't allow an argument";
            values[taken++] = argument.substr(equals + 1);
        }
        // The arguments after an option are its values, whatever they look like.
        for (; taken < option->valueCount; ++taken) {
            if (m_next >= m_argc)
                return std::string(name) + " needs " + std::string(option->values);
            values[taken] = m_argv[m_next++];
        }
        return Apply(option->id, values, request);
    }

    static UsageError Apply(OptionId id, const Values& values, Request& request)
    {
        switch (id) {
        case OptionId::Help:
            request.command = Command::Help;
            return std::nullopt;
        case OptionId::Version:
            request.command = Command::Version;
            return std::nullopt;
        case OptionId::Export:
            request.outPath = values[0];
            return SetCommand(request, Command::Export, "--export");
        case OptionId::Period:
            request.firstDate = values[0];
            request.secondDate = values[1];
            return SetCommand(request, Command::Period, "--period");
        case OptionId::Holidays:
            return SetCommand(request, Command::Holidays, "--holidays");
        case OptionId::Rules:
            return SetCommand(request, Command::Rules, "--rules");
        case OptionId::Regions:
            return SetCommand(request, Command::Regions, "--regions");
        case OptionId::ImportICalendar:
            request.importPath = values[0];
            return SetCommand(request, Command::ImportICalendar, "--import-ics");
        case OptionId::Region:
            return SetRegion(values[0], request.region);
        case OptionId::Types:
            return SetTypes(values[0], request.holidayTypes);
        case OptionId::Names:
            request.names = true;
            return std::nullopt;
        case OptionId::Year:
            return SetNumber("--year", values[0], kFirstYear, kLastYear, request.year);
        case OptionId::Order:
            return SetNumber("--order", values[0], kOrderDayMonthYear, kOrderYearMonthDay, request.order);
        case OptionId::Format:
            return SetFormat(values[0], request.outputFormat);
        case OptionId::Iso:
            request.isoDates = true;
            return std::nullopt;
        }
        return std::nullopt;
    }

    static UsageError SetCommand(Request& request, Command command, std::string_view option)
    {
        if (request.command == command)
            return std::string(option) + " can be given only once";
        if (request.command != Command::None)
            return "--export, --period, --holidays, --rules, --regions and --import-ics cannot be combined";
        request.command = command;
        return std::nullopt;
    }

    static UsageError SetNumber(std::string_view option, std::string_view value, std::int32_t min, std::int32_t max,
                                std::optional<std::int32_t>& number)
    {
        if (number)
            return std::string(option) + " can be given only once";
        number = ReadBoundedNumber(value, min, max);
        if (!number)
            return std::string(option) + " takes a number from " + std::to_string(min) + " to " +
                   std::to_string(max) + ", not " + Quoted(value);
        return std::nullopt;
    }

    static UsageError SetRegion(std::string_view value, std::optional<std::string>& region)
    {
        if (region)
            return "--region can be given only once";
        if (!IsRegionCode(value))
            return "--region takes a code such as DE or DE-BY, not " + Quoted(value);
        region = std::string(value);
        return std::nullopt;
    }

    static UsageError SetTypes(std::string_view value, std::optional<std::uint8_t>& types)
    {
        if (types)
            return "--types can be given only once";
        types = ReadHolidayTypes(value);
        if (!types)
            return "--types takes public, bank, optional, school or observance, separated by commas, not " +
                   Quoted(value);
        return std::nullopt;
    }

    static UsageError SetFormat(std::string_view value, std::optional<OutputFormat>& format)
    {
        if (format)
            return "--format can be given only once";
        if (value == "text")
            format = OutputFormat::Text;
        else if (value == "ics")
            format = OutputFormat::ICalendar;
        else if (value == "json")
            format = OutputFormat::Json;
        else
            return "--format takes text, ics or json, not " + Quoted(value);
        return std::nullopt;
    }

    static UsageError TakeCalendarFile(std::string_view argument, Request& request)
    {
        if (request.calendarFile)
            return "only one calendar file can be given, not also " + Quoted(argument);
        FileArgument file = ReadFileArgument(argument);
        if (file.reason)
            return file.reason;
        request.calendarFile = std::move(file.path);
        return std::nullopt;
    }

    // Options that the command does not use are refused rather than ignored.
    static UsageError Check(Request& request)
    {
        const Command command = request.command;
        const bool listsOrCounts =
            command == Command::Period || command == Command::Holidays || command == Command::Rules;
        if (request.year && command != Command::Export && command != Command::Holidays &&
            command != Command::ImportICalendar)
            return "--year goes with --export, --holidays or --import-ics";
        if ((request.region || request.holidayTypes) && command != Command::Period && command != Command::Holidays)
            return std::string(request.region ? "--region" : "--types") + " goes with --period or --holidays";
        if (request.names && command != Command::Holidays)
            return "--names goes with --holidays";
        if (command == Command::ImportICalendar && !request.calendarFile)
            return "--import-ics needs the calendar file to add the holidays to";
        if (command == Command::Regions && request.calendarFile)
            return "--regions reads no calendar file";
        if (command == Command::ImportICalendar && IsSameExistingFile(request.importPath, *request.calendarFile))
            return "the iCalendar file and the calendar file must be two files";
        if (request.order && command != Command::Period)
            return "--order goes with --period";
        if (request.isoDates && !listsOrCounts)
            return "--iso goes with --period, --holidays or --rules";
        if (request.order && request.isoDates)
            return "--order and --iso cannot be combined";
        if (request.outputFormat && !listsOrCounts && command != Command::Regions)
            return "--format goes with --period, --holidays, --rules or --regions";
        if (request.outputFormat == OutputFormat::ICalendar && command != Command::Holidays)
            return "--format ics goes with --holidays";
        if (command == Command::None)
            return "nothing to do: give --export, --period, --holidays, --rules, --regions or --import-ics";
        if (command != Command::Export)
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
    bool m_optionsEnded = false;
};

}  // namespace

bool IsCommandLineToolRequest(int argc, const char* const argv[])
{
    for (int i = 1; i < argc && argv[i] != kEndOfOptions; ++i) {
        if (IsWordOfTheTool(argv[i]))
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
