/*
 * Reads the tool's arguments into a Request. IsCommandLineToolRequest first decides whether the
 * arguments ask for the tool rather than the window. ArgumentReader then walks argv with one
 * cursor, taking each argument as -h or -V, a long option from kOptions with its values (after '='
 * or as the next arguments), or the calendar file. Apply stores each option in the Request, and
 * most of its setters refuse a second occurrence of the same option. Check runs only after the
 * last argument, so options may come in any order; it refuses options the chosen command does not
 * use and, for --export, fills the picture format from the output file's extension.
 */
#include "cli/CommandLine.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <initializer_list>
#include <limits>
#include <string_view>
#include <utility>

#include "calendar/Calendar.h"
#include "calendar/CalendarFile.h"
#include "calendar/LeavePlanner.h"
#include "calendar/PublicHolidays.h"
#include "cli/FileUri.h"
#include "core/RegularFile.h"

namespace tembrik {

// The help printed for --help. It is plain text: nothing ties it to kOptions or to the rules in
// Check, so a new or changed option has to be written into both by hand.
const char* const kUsage =
    "Usage: tembrik [CALENDAR-FILE]\n"
    "       tembrik --export OUT [--year Y] [--week-start locale|mon|sun|sat] [--week-numbers none|iso|us] "
    "[--scale F] [CALENDAR-FILE]\n"
    "       tembrik --period DATE1 DATE2 [--by-month] [--order 1|2|3 | --iso] [--region CODE] [--types LIST] "
    "[--format text|json] [CALENDAR-FILE]\n"
    "       tembrik --holidays [--year Y] [--region CODE] [--types LIST] [--names] [--iso] "
    "[--format text|ics|json] [CALENDAR-FILE]\n"
    "       tembrik --rules [--iso] [--format text|json] [CALENDAR-FILE]\n"
    "       tembrik --regions [--format text|json]\n"
    "       tembrik --import-ics ICS-FILE [--year Y] CALENDAR-FILE\n"
    "       tembrik --add-working-days DATE N [--order 1|2|3 | --iso] [--region CODE] [--types LIST] "
    "[--format text|json] [CALENDAR-FILE]\n"
    "       tembrik --plan-leave L [--year Y | --from DATE1 --to DATE2] [--keep-working DATE]... "
    "[--order 1|2|3 | --iso] [--region CODE] [--types LIST] [--format text|json] [CALENDAR-FILE]\n"
    "       tembrik --help | --version\n"
    "\n"
    "Without an option, Tembrik opens the calendar file, or a new calendar, in its window.\n"
    "The options below need no window and no display; they read the year, date order,\n"
    "separator and holiday rules from CALENDAR-FILE, or use those of a new calendar.\n"
    "\n"
    "  --export OUT     draw the year as the window shows it into OUT, a .png, .svg\n"
    "                   or .pdf file (PDF: one landscape A4 page), with the month and\n"
    "                   weekday names of the locale's dates\n"
    "  --week-start D   with --export, the first day of the weeks: locale (default: that\n"
    "                   of the locale's dates; Sunday in C), mon, sun or sat\n"
    "  --week-numbers N  with --export, the week numbers beside each month's rows: none\n"
    "                   (default), iso (ISO 8601: weeks from Monday, week 1 holds the\n"
    "                   first Thursday) or us (weeks from Sunday, week 1 holds 1 January);\n"
    "                   a row numbers the week that holds most of its days\n"
    "  --scale F        with --export to a .png or .svg file, draw the picture F times\n"
    "                   as large, 0.25 to 8 (default 1)\n"
    "  --period D1 D2   print the days from date D1 to date D2, then the holidays and\n"
    "                   the working days from the earlier to the later one, both included\n"
    "  --by-month       with --period, also print the days, holidays and working days\n"
    "                   of each month of the period\n"
    "  --holidays       print every holiday of the year, one date a line\n"
    "  --rules          print the holiday rules, newest first, one a line: the index,\n"
    "                   the first and the last date, and the holiday weekdays\n"
    "                   (Sun,Mon,...; - when none), separated by tabs\n"
    "  --regions        print the countries and regions with public holidays: the code,\n"
    "                   the name in English and in the local language, the years\n"
    "  --import-ics F   add the all-day events of the iCalendar file F to CALENDAR-FILE\n"
    "                   as named holidays (yearly ones for the file's year, or --year)\n"
    "  --region CODE    count the public holidays of CODE (DE, DE-BY, US-CA; see --regions)\n"
    "                   with --period, --holidays, --add-working-days and --plan-leave,\n"
    "                   in place of the file's region\n"
    "  --types LIST     which of the region's days count: public (default), bank,\n"
    "                   optional, school, observance, separated by commas\n"
    "  --names          with --holidays, after each date its type (public, bank, ...,\n"
    "                   named for an imported day, rule for one of the weekday rules alone)\n"
    "                   and its name\n"
    "  --add-working-days DATE N\n"
    "                   print the date N working days after DATE (before it when N is\n"
    "                   negative), DATE itself not counted; 0 gives DATE when it is a\n"
    "                   working day, else the next working day\n"
    "  --plan-leave L   propose L leave days (0 to 366) in the year, or from --from to\n"
    "                   --to, that give the longest runs of days off: one break a line\n"
    "  --from D1        the first day of --plan-leave's span\n"
    "  --to D2          its last day; the span, both ends included, holds at most 3660 days\n"
    "  --keep-working D  a working day that --plan-leave must not take; may be repeated\n"
    "  --year Y         the year to draw, list, import or plan, 1 to 2999 (default: the\n"
    "                   file's year, or this year)\n"
    "  --order N        how the dates given are written: 1 day.month.year, 2 month.day.year,\n"
    "                   3 year.month.day (default: the file's date order, or that of\n"
    "                   the locale's dates: LC_ALL, LC_TIME, LANG; 2 in C and en_US);\n"
    "                   YYYY-MM-DD is read in every order\n"
    "  --iso            read and write every date as YYYY-MM-DD (ISO 8601), whatever the\n"
    "                   calendar file's date order and separator\n"
    "  --format F       how the answers print: text (default), json (dates as\n"
    "                   YYYY-MM-DD), or for --holidays ics, an iCalendar file for\n"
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

// Wraps a value in single quotes for the error messages, without escaping a quote inside it.
std::string Quoted(std::string_view text)
{
    return "'" + std::string(text) + "'";
}

// A whole decimal number within min..max, or nothing.
std::optional<std::int32_t> ReadBoundedNumber(std::string_view text, std::int32_t min, std::int32_t max)
{
    std::int32_t value = 0;
    // from_chars takes no leading spaces and no '+', and the whole text must be used, so "12x" and
    // "" are refused; a value outside int32 fails with an error. Example with 1..2999: "2024"
    // gives 2024, "3000" gives nothing.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < min || value > max)
        return std::nullopt;
    return value;
}

// One id for each entry of kOptions; -h and -V reach Help and Version without the table. Apply
// switches on these.
enum class OptionId {
    Help, Version, Export, Period, Holidays, Rules, Regions, ImportICalendar, AddWorkingDays, PlanLeave, ByMonth,
    From, To, KeepWorking, Year, Order, Format, Iso, Region, Types, Names, WeekStart, WeekNumbers, Scale
};

// A long option, the number of values that follow it, and how a message names
// them when they are missing.
struct OptionSpec {
    std::string_view name;
    OptionId id;
    // Values holds two strings, so this count is 0, 1 or 2; ReadLongOption fills exactly this
    // many.
    std::size_t valueCount;
    // Used only in the "needs ..." message when the arguments run out before the values do.
    std::string_view values;
};

// FindOption matches the text before '=' exactly, so a shortened option such as --hol is not
// accepted.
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
    {"--add-working-days", OptionId::AddWorkingDays, 2, "a date and a number of days"},
    {"--plan-leave", OptionId::PlanLeave, 1, "a number of days"},
    {"--by-month", OptionId::ByMonth, 0, ""},
    {"--from", OptionId::From, 1, "a date"},
    {"--to", OptionId::To, 1, "a date"},
    {"--keep-working", OptionId::KeepWorking, 1, "a date"},
    {"--year", OptionId::Year, 1, "a year"},
    {"--order", OptionId::Order, 1, "a date order"},
    {"--format", OptionId::Format, 1, "a format"},
    {"--iso", OptionId::Iso, 0, ""},
    {"--week-start", OptionId::WeekStart, 1, "a weekday"},
    {"--week-numbers", OptionId::WeekNumbers, 1, "a week numbering"},
    {"--scale", OptionId::Scale, 1, "a scale factor"},
};

// The picture's scale factors.
constexpr double kMinScale = 0.25;
// Both bounds are inclusive in ReadScale, and Apply's message and kUsage repeat them as text.
constexpr double kMaxScale = 8;

// A decimal number without an exponent (2, 0.5, 1.25) within min..max, or nothing.
std::optional<double> ReadScale(std::string_view text)
{
    double value = 0;
    // The fixed format refuses an exponent such as 1e0. The range test is negated so that a NaN,
    // for which both comparisons are false, is refused as well; an infinity fails the upper bound.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (error != std::errc() || end != text.data() + text.size() || !(value >= kMinScale && value <= kMaxScale))
        return std::nullopt;
    return value;
}

// A value of an option that takes one of a few words.
template <typename T>
struct Choice {
    std::string_view word;
    T value;
};

// The order of the words here is the order SetChoice lists them in its message: "locale, mon, sun
// or sat".
constexpr Choice<WeekStart> kWeekStarts[] = {
    {"locale", WeekStart::Locale}, {"mon", WeekStart::Monday}, {"sun", WeekStart::Sunday}, {"sat", WeekStart::Saturday}};
constexpr Choice<WeekNumbers> kWeekNumberings[] = {
    {"none", WeekNumbers::None}, {"iso", WeekNumbers::Iso}, {"us", WeekNumbers::NorthAmerican}};

// The commands of the tool, as the option that asks for each.
constexpr std::pair<Command, std::string_view> kCommandNames[] = {
    {Command::Export, "--export"},
    {Command::Period, "--period"},
    {Command::Holidays, "--holidays"},
    {Command::Rules, "--rules"},
    {Command::Regions, "--regions"},
    {Command::ImportICalendar, "--import-ics"},
    {Command::AddWorkingDays, "--add-working-days"},
    {Command::PlanLeave, "--plan-leave"},
};

// The commands' options in words: "--a, --b or --c" (and for `joined` "and").
std::string CommandList(std::initializer_list<Command> commands, std::string_view joined = "or")
{
    std::string text;
    std::size_t listed = 0;
    // The loop follows kCommandNames rather than `commands`, so the text always lists in that
    // table's order. Example: {Holidays, Period} gives "--period or --holidays".
    for (const auto& [command, name] : kCommandNames) {
        if (std::find(commands.begin(), commands.end(), command) == commands.end())
            continue;
        if (listed > 0)
            text += listed + 1 == commands.size() ? " " + std::string(joined) + " " : ", ";
        text += name;
        ++listed;
    }
    return text;
}

// All eight commands, named in the "cannot be combined" and "nothing to do" messages.
const std::initializer_list<Command> kAllCommands = {
    Command::Export,  Command::Period,          Command::Holidays,       Command::Rules,
    Command::Regions, Command::ImportICalendar, Command::AddWorkingDays, Command::PlanLeave};

bool IsOneOf(Command command, std::initializer_list<Command> commands)
{
    return std::find(commands.begin(), commands.end(), command) != commands.end();
}

// The number of days of --add-working-days: a whole number, with or without a sign.
std::optional<std::int32_t> ReadDayCount(std::string_view text)
{
    // The '+' is dropped because from_chars does not take it, but only when a digit or another
    // character follows that is not '-'. Examples: "+5" gives 5 and "-5" gives -5; "+-5" and a
    // lone "+" stay as they are and are refused.
    if (text.starts_with('+') && text.size() > 1 && text[1] != '-')
        text.remove_prefix(1);
    return ReadBoundedNumber(text, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
}

// A null pointer means the name is not an option; ReadLongOption reports it as unrecognized.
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
    // Any word beginning with "--" counts, unknown options included, so a misspelt option reaches
    // the reader and gets its message instead of opening the window. Only the two window switches
    // are left to the window.
    return (argument.starts_with("--") && std::ranges::find(kWindowSwitches, argument) == std::end(kWindowSwitches)) ||
           argument == "-h" || argument == "-V";
}

// Reads the arguments one by one into a request.
class ArgumentReader {
public:
    // m_next starts at 1 to skip the program's name in argv[0].
    ArgumentReader(int argc, const char* const argv[]) : m_argc(argc), m_argv(argv) {}

    // Returns as soon as Help or Version is set, skipping the later arguments and Check. So
    // "--help --year 5000" prints the help, while "--year 5000 --help" stops at the bad year.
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
        // After "--", any argument without a leading '-', and a lone "-" are all taken as the
        // calendar file.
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
        // Only "-h" and "-V" are known short options, and letters are not grouped: "-x" gives
        // "invalid option -- 'x'" and "-hV" gives "invalid option -- 'h'".
        if (!argument.starts_with("--"))
            return "invalid option -- " + Quoted(argument.substr(1, 1));
        return ReadLongOption(argument, request);
    }

    // The name is the text up to the first '='; with no '=' it is the whole argument. A value
    // after '=' fills the first slot and any further ones come from the next arguments, as in
    // --period=2024-01-01 2024-12-31. "--year=" gives an empty value, which the number check then
    // refuses.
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
            // The values run past the end of argv; the message uses OptionSpec::values, as in
            // "--period needs two dates".
            if (m_next >= m_argc)
                return std::string(name) + " needs " + std::string(option->values);
            values[taken] = m_argv[m_next++];
        }
        return Apply(option->id, values, request);
    }

    // Only the first valueCount entries of `values` hold text, and the rest are empty; each case
    // reads only the ones its option takes.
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
        case OptionId::AddWorkingDays:
            // SetCommand runs before the number is read, so a repeated --add-working-days reports
            // "only once" rather than a bad number. firstDate is shared with --period, and
            // SetCommand refusing a second command keeps the two from both standing in a Request
            // that is returned without error.
            if (auto error = SetCommand(request, Command::AddWorkingDays, "--add-working-days"))
                return error;
            request.firstDate = values[0];
            if (const std::optional<std::int32_t> days = ReadDayCount(values[1]))
                request.workingDays = *days;
            else
                return "--add-working-days takes a whole number of days, not " + Quoted(values[1]);
            return std::nullopt;
        case OptionId::PlanLeave:
            if (auto error = SetCommand(request, Command::PlanLeave, "--plan-leave"))
                return error;
            // Bounded by kMaxLeaveDays at both the check and its message, so the two cannot drift
            // apart.
            if (const std::optional<std::int32_t> days = ReadBoundedNumber(values[0], 0, kMaxLeaveDays))
                request.leaveDays = *days;
            else
                return "--plan-leave takes a number from 0 to " + std::to_string(kMaxLeaveDays) + ", not " +
                       Quoted(values[0]);
            return std::nullopt;
        case OptionId::ByMonth:
            // A plain bool rather than an optional, so a second --by-month is caught by its own
            // value.
            if (request.byMonth)
                return "--by-month can be given only once";
            request.byMonth = true;
            return std::nullopt;
        case OptionId::From:
            return SetText("--from", values[0], request.fromDate);
        case OptionId::To:
            return SetText("--to", values[0], request.toDate);
        case OptionId::KeepWorking:
            // The only option that may be repeated: the dates are kept in the order given and are
            // read as dates later, by the command.
            request.keepWorking.push_back(values[0]);
            return std::nullopt;
        case OptionId::Year:
            return SetNumber("--year", values[0], kFirstYear, kLastYear, request.year);
        case OptionId::Order:
            // Any number from the first constant to the last is accepted, so the date orders are
            // taken to be the consecutive numbers between them.
            return SetNumber("--order", values[0], kOrderDayMonthYear, kOrderYearMonthDay, request.order);
        case OptionId::Format:
            return SetFormat(values[0], request.outputFormat);
        case OptionId::Iso:
            request.isoDates = true;
            return std::nullopt;
        case OptionId::WeekStart:
            return SetChoice("--week-start", values[0], kWeekStarts, request.weekStart);
        case OptionId::WeekNumbers:
            return SetChoice("--week-numbers", values[0], kWeekNumberings, request.weekNumbers);
        case OptionId::Scale:
            // The repeat check comes before parsing; a value that fails leaves scale empty, but
            // the returned error ends the reading anyway.
            if (request.scale)
                return "--scale can be given only once";
            request.scale = ReadScale(values[0]);
            if (!request.scale)
                return "--scale takes a number from 0.25 to 8, not " + Quoted(values[0]);
            return std::nullopt;
        }
        return std::nullopt;
    }

    // Help and Version never reach here as the current command, because Read returns as soon as
    // either is set. A second, different command gets one message that names all eight commands,
    // whichever two were given.
    static UsageError SetCommand(Request& request, Command command, std::string_view option)
    {
        if (request.command == command)
            return std::string(option) + " can be given only once";
        if (request.command != Command::None)
            return CommandList(kAllCommands, "and") + " cannot be combined";
        request.command = command;
        return std::nullopt;
    }

    // On failure `number` is left empty and the message gives the inclusive range, as in "--year
    // takes a number from 1 to 2999, not '0'" when those are the year bounds.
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

    // The text is stored unchecked; --from and --to are read as dates only by the command.
    static UsageError SetText(std::string_view option, std::string_view value, std::optional<std::string>& text)
    {
        if (text)
            return std::string(option) + " can be given only once";
        text = std::string(value);
        return std::nullopt;
    }

    // The code is refused here when IsRegionCode rejects it.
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

    // "ics" is accepted here for every command; Check later limits it to --holidays.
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

    // One of the words of `choices`, listed in the message when it is another.
    template <typename T, std::size_t N>
    static UsageError SetChoice(std::string_view option, std::string_view value, const Choice<T> (&choices)[N],
                                std::optional<T>& chosen)
    {
        // The list of words is built while scanning and is complete only when nothing matched, the
        // one case in which it is used. Example: --week-numbers x gives "--week-numbers takes
        // none, iso or us, not 'x'".
        if (chosen)
            return std::string(option) + " can be given only once";
        std::string words;
        for (std::size_t i = 0; i < N; ++i) {
            if (choices[i].word == value) {
                chosen = choices[i].value;
                return std::nullopt;
            }
            words += (i == 0 ? "" : i + 1 == N ? " or " : ", ") + std::string(choices[i].word);
        }
        return std::string(option) + " takes " + words + ", not " + Quoted(value);
    }

    // A second calendar file is refused. When ReadFileArgument gives a reason, such as for a URI
    // that is not a local file, that reason becomes the usage error.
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
        // The checks run in this order, and the first one that fails gives the only message.
        // Example: --rules --year 2024 gives "--year goes with --export, --holidays, --import-ics
        // or --plan-leave", because CommandList follows kCommandNames.
        const Command command = request.command;
        // kAnswers holds the commands whose answers print in a chosen format or with ISO dates;
        // kReadDates holds those whose arguments are dates that --order applies to.
        const std::initializer_list<Command> kAnswers = {Command::Period, Command::Holidays, Command::Rules,
                                                         Command::AddWorkingDays, Command::PlanLeave};
        const std::initializer_list<Command> kReadDates = {Command::Period, Command::AddWorkingDays,
                                                           Command::PlanLeave};
        const std::initializer_list<Command> kCount = {Command::Period, Command::Holidays, Command::AddWorkingDays,
                                                       Command::PlanLeave};
        const std::initializer_list<Command> kTakeYear = {Command::Export, Command::Holidays,
                                                          Command::ImportICalendar, Command::PlanLeave};
        const auto goesWith = [](std::string_view option, std::initializer_list<Command> commands) {
            return std::string(option) + " goes with " + CommandList(commands);
        };
        if (request.year && !IsOneOf(command, kTakeYear))
            return goesWith("--year", kTakeYear);
        if ((request.region || request.holidayTypes) && !IsOneOf(command, kCount))
            return goesWith(request.region ? "--region" : "--types", kCount);
        if (request.names && command != Command::Holidays)
            return "--names goes with --holidays";
        // This check must stay before the next import check, which dereferences calendarFile,
        // because it is what makes sure a file was given.
        if (command == Command::ImportICalendar && !request.calendarFile)
            return "--import-ics needs the calendar file to add the holidays to";
        if (command == Command::Regions && request.calendarFile)
            return "--regions reads no calendar file";
        if (command == Command::ImportICalendar && IsSameExistingFile(request.importPath, *request.calendarFile))
            return "the iCalendar file and the calendar file must be two files";
        if (request.order && !IsOneOf(command, kReadDates))
            return goesWith("--order", kReadDates);
        if (request.isoDates && !IsOneOf(command, kAnswers))
            return goesWith("--iso", kAnswers);
        if (request.order && request.isoDates)
            return "--order and --iso cannot be combined";
        if (request.outputFormat && !IsOneOf(command, kAnswers) && command != Command::Regions)
            return "--format goes with --period, --holidays, --rules, --regions, --add-working-days or --plan-leave";
        if (request.outputFormat == OutputFormat::ICalendar && command != Command::Holidays)
            return "--format ics goes with --holidays";
        if (request.byMonth && command != Command::Period)
            return goesWith("--by-month", {Command::Period});
        if ((request.fromDate || request.toDate || !request.keepWorking.empty()) && command != Command::PlanLeave)
            return "--from, --to and --keep-working go with --plan-leave";
        // Exactly one of the two was given.
        if (request.fromDate.has_value() != request.toDate.has_value())
            return "--from and --to go together";
        if (request.fromDate && request.year)
            return "--year and --from cannot be combined";
        if ((request.weekStart || request.weekNumbers || request.scale) && command != Command::Export) {
            // When several export-only options are misplaced, the first of --week-start,
            // --week-numbers and --scale is named.
            const char* option = request.weekStart ? "--week-start" : request.weekNumbers ? "--week-numbers" : "--scale";
            return goesWith(option, {Command::Export});
        }
        // This comes after the option checks, so "--year 2024" alone reports "--year goes with
        // ...", not "nothing to do".
        if (command == Command::None)
            return "nothing to do: give " + CommandList(kAllCommands);
        // The checks below hold only for --export, and request.format is filled only for it.
        if (command != Command::Export)
            return std::nullopt;
        const std::optional<PictureFormat> format = PictureFormatOf(request.outPath);
        if (!format)
            return "the picture's file name must end in .png, .svg or .pdf";
        request.format = *format;
        // Only here is the picture format known, so a scale on a PDF can be refused only now.
        if (request.scale && request.format == PictureFormat::Pdf)
            return "--scale goes with a .png or .svg picture; a PDF fills its page";
        // Checked only when a calendar file was given; without one, the picture is drawn from a
        // new calendar.
        if (request.calendarFile && IsSameExistingFile(request.outPath, *request.calendarFile))
            return "the picture cannot replace the calendar file it is drawn from";
        return std::nullopt;
    }

    // argv is kept by pointer, so the strings must outlive the reader; ReadCommandLine uses it
    // within one call.
    int m_argc;
    const char* const* m_argv;
    // Index of the next argv entry to read; ReadLongOption also advances it past an option's
    // values, so those values are never read as arguments in their own right.
    int m_next = 1;
    // Set by the first "--" and never cleared, so a later "--" is taken as a calendar file's name.
    bool m_optionsEnded = false;
};

}  // namespace

// Stops at the first "--", since everything after it is a file name. Example: "tembrik
// --quit-after-first-paint my.cal" gives false and the window opens; "tembrik -- --export" also
// gives false.
bool IsCommandLineToolRequest(int argc, const char* const argv[])
{
    for (int i = 1; i < argc && argv[i] != kEndOfOptions; ++i) {
        if (IsWordOfTheTool(argv[i]))
            return true;
    }
    return false;
}

// A new reader for each call fills `request` in place and returns the first usage message, or
// nothing when the line was understood.
std::optional<std::string> ReadCommandLine(int argc, const char* const argv[], Request& request)
{
    return ArgumentReader(argc, argv).Read(request);
}

// Only '/' separates the folder from the name. When there is no '/', rfind gives npos, and npos +
// 1 wraps to 0, so the whole path is the name. Examples: "out/year.PNG" gives Png; "maps.png/year"
// gives nothing, because "year" has no dot; ".svg" gives Svg.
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
