/*
 * Answers Tembrik's command-line requests without a window. ArgumentReader reads argv into a
 * Request and refuses options that do not fit its command. Run answers --help and --version at
 * once; for the other commands it loads the calendar file into a CTembrikDoc, applies --year, and
 * hands the document to RunExport, RunPeriod or RunHolidays. RunCommandLineTool then checks that
 * standard output was written. IsCommandLineToolRequest, which decides whether the tool runs at
 * all, looks only at whether an argument begins with "--".
 */
#include "app/CommandLineTool.h"

#include <QFile>
#include <QGuiApplication>
#include <QStringList>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "app/PictureExport.h"
#include "calendar/HolidayICalendar.h"
#include "document/TembrikDoc.h"
#include "framework/Prompts.h"

namespace {

// Exit statuses: kUsageError for an argument that ArgumentReader refuses; kFailed when the
// calendar file, a date, the picture or standard output fails.
constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kUsageError = 2;

// The window's own switch, used to time its start-up; it leaves the window in charge.
constexpr std::string_view kWindowSwitch = "--quit-after-first-paint";

// Printed to standard output for --help, and to standard error after a usage error.
constexpr const char* kUsage =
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

// None until SetCommand records a command; Check refuses a request that still has None.
enum class Command { None, Help, Version, Export, Period, Holidays };

// How --holidays prints: one date a line, or an iCalendar file.
enum class HolidayFormat { Text, ICalendar };

// The optionals stay empty unless their option was given, so that Check can refuse options the
// command does not use. format stays Png until Check has the export's file name judged.
struct Request {
    Command command = Command::None;
    QString outPath;
    PictureFormat format = PictureFormat::Png;
    std::string firstDate;
    std::string secondDate;
    std::optional<std::int32_t> year;
    std::optional<std::int32_t> order;
    std::optional<HolidayFormat> holidayFormat;
    std::string calendarFile;  // as given: the bytes of a file name
};

// A command line that is not understood, with the reason.
struct UsageError {
    QString reason;
};

// Converts to the local 8-bit encoding and writes the bytes as they are, with no newline added.
void Print(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
}

void PrintLine(std::FILE* stream, const QString& text)
{
    Print(stream, text + QLatin1Char('\n'));
}

// A whole decimal number within min..max, or nothing.
std::optional<std::int32_t> ReadNumber(std::string_view text, std::int32_t min, std::int32_t max)
{
    std::int32_t value = 0;
    // from_chars takes no leading '+' or spaces. The end check refuses trailing characters:
    // "2024x" stops at 'x' and gives nothing, and a number too big for int32 gives an error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < min || value > max)
        return std::nullopt;
    return value;
}

// Reads the arguments one by one into a request.
class ArgumentReader {
public:
    // m_next starts at 1 to skip the program's name in argv[0].
    ArgumentReader(int argc, char* argv[]) : m_argc(argc), m_argv(argv) {}

    std::optional<UsageError> Read(Request& request)
    {
        while (m_next < m_argc) {
            const std::string_view argument = m_argv[m_next++];
            if (auto error = ReadArgument(argument, request))
                return error;
            // --help and --version stop the reading, so later arguments are not looked at and
            // Check is skipped: "--help --bogus" prints the help, but "--bogus --help" is refused.
            if (request.command == Command::Help || request.command == Command::Version)
                return std::nullopt;
        }
        return Check(request);
    }

private:
    std::optional<UsageError> ReadArgument(std::string_view argument, Request& request)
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
            // The QString overload: the output path is decoded as a file name.
            return Take(argument, request.outPath);
        }
        if (argument == "--period") {
            if (auto error = SetCommand(request, Command::Period))
                return error;
            // The two values are taken whatever they look like, so "--period -1 x" reads "-1" as
            // the first date.
            if (auto error = Take(argument, request.firstDate))
                return error;
            return Take(argument, request.secondDate);
        }
        // A repeated --year, --order or --format replaces the earlier value.
        if (argument == "--year")
            return TakeNumber(argument, tembrik::kFirstYear, tembrik::kLastYear, request.year);
        if (argument == "--order")
            return TakeNumber(argument, tembrik::kOrderDayMonthYear, tembrik::kOrderYearMonthDay, request.order);
        if (argument == "--format")
            return TakeFormat(argument, request.holidayFormat);
        // A lone "-" is not an option; it is taken as the calendar file's name.
        if (argument.starts_with("-") && argument.size() > 1)
            return UsageError{QStringLiteral("unknown option %1").arg(QString::fromLocal8Bit(argument))};
        if (!request.calendarFile.empty())
            return UsageError{QStringLiteral("only one calendar file can be given")};
        request.calendarFile = argument;
        return std::nullopt;
    }

    static std::optional<UsageError> SetCommand(Request& request, Command command)
    {
        // A second command is refused even when it is the same one, so "--holidays --holidays" is
        // a usage error.
        if (request.command != Command::None)
            return UsageError{QStringLiteral("--export, --period and --holidays cannot be combined")};
        request.command = command;
        return std::nullopt;
    }

    // The argument after an option, whatever it looks like.
    std::optional<UsageError> Take(std::string_view option, std::string& value)
    {
        if (m_next >= m_argc)
            return UsageError{QStringLiteral("%1 needs a value").arg(QString::fromLatin1(option))};
        value = m_argv[m_next++];
        return std::nullopt;
    }

    std::optional<UsageError> Take(std::string_view option, QString& path)
    {
        std::string value;
        if (auto error = Take(option, value))
            return error;
        // Turns the argument's bytes into a path the way Qt decodes file names.
        path = QFile::decodeName(QByteArray::fromStdString(value));
        return std::nullopt;
    }

    std::optional<UsageError> TakeNumber(std::string_view option, std::int32_t min, std::int32_t max,
                                         std::optional<std::int32_t>& number)
    {
        std::string value;
        if (auto error = Take(option, value))
            return error;
        // On failure the optional is left empty and the error names the allowed range, e.g.
        // "--year takes a number from 1 to 2999" if the calendar's first and last years are 1 and
        // 2999.
        number = ReadNumber(value, min, max);
        if (!number)
            return UsageError{QStringLiteral("%1 takes a number from %2 to %3")
                                  .arg(QString::fromLatin1(option))
                                  .arg(min)
                                  .arg(max)};
        return std::nullopt;
    }

    std::optional<UsageError> TakeFormat(std::string_view option, std::optional<HolidayFormat>& format)
    {
        std::string value;
        if (auto error = Take(option, value))
            return error;
        if (value == "text")
            format = HolidayFormat::Text;
        else if (value == "ics")
            format = HolidayFormat::ICalendar;
        else
            return UsageError{QStringLiteral("%1 takes text or ics").arg(QString::fromLatin1(option))};
        return std::nullopt;
    }

    // Options that the command does not use are refused rather than ignored.
    static std::optional<UsageError> Check(Request& request)
    {
        // Reached with None when no command was given, e.g. only --year and a file name.
        if (request.command == Command::None)
            return UsageError{QStringLiteral("--year, --order and --format go with --export, --period or --holidays")};
        // --year is allowed with --export and --holidays, where it replaces the calendar's year.
        if (request.year && request.command == Command::Period)
            return UsageError{QStringLiteral("--year goes with --export or --holidays")};
        if (request.order && request.command != Command::Period)
            return UsageError{QStringLiteral("--order goes with --period")};
        if (request.holidayFormat && request.command != Command::Holidays)
            return UsageError{QStringLiteral("--format goes with --holidays")};
        // The picture format comes from outPath's ending; a name that PictureFormatOf refuses is a
        // usage error rather than a failed export.
        if (request.command == Command::Export && !PictureFormatOf(request.outPath, request.format))
            return UsageError{QStringLiteral("the picture's file name must end in .png, .svg or .pdf")};
        return std::nullopt;
    }

    int m_argc;
    char** m_argv;
    // Index of the next argument to read.
    int m_next = 1;
};

// Opens the calendar file as the window does: its messages go to standard error.
bool OpenCalendar(CTembrikDoc& document, const std::string& path)
{
    // No file given: the document keeps the settings of a new calendar.
    if (path.empty())
        return true;
    // Message boxes raised while loading are printed to standard error and answered with Ok, so no
    // dialog waits for a user.
    SetMessageBoxHandler([](const MessageBoxRequest& message) {
        PrintLine(stderr, message.text);
        return QMessageBox::Ok;
    });
    const bool opened = document.OnOpenDocument(QFile::decodeName(QByteArray::fromStdString(path)));
    // The handler is reset whether the file opened or not.
    SetMessageBoxHandler({});
    return opened;
}

// --year replaces the shown year, as the window's year field does.
void ApplyYear(CTembrikDoc& document, const Request& request)
{
    if (!request.year)
        return;
    document.m_nYear = *request.year;
    // The grid is rebuilt for the new year so that an export draws that year.
    document.BuildYearGrid();
}

// The day number of a date text read as the document reads dates, or nothing.
std::optional<std::int32_t> ReadDayNumber(const CTembrikDoc& document, const std::string& text)
{
    std::int32_t day = 0;
    std::int32_t month = 0;
    std::int32_t year = 0;
    // ParseDate uses the document's date order and separator, so --order must be applied before
    // this is called.
    if (!document.ParseDate(text, day, month, year))
        return std::nullopt;
    return tembrik::GetDayNumber(year, month, day);
}

int RunPeriod(CTembrikDoc& document, const Request& request)
{
    if (request.order)
        document.m_nDateOrder = *request.order;
    // The second date is read only when the first is valid, as in the window.
    const std::optional<std::int32_t> first = ReadDayNumber(document, request.firstDate);
    // Either date failing gives the same message and status 1.
    const std::optional<std::int32_t> second = first ? ReadDayNumber(document, request.secondDate) : std::nullopt;
    if (!second) {
        PrintLine(stderr, QStringLiteral("Error date"));
        return kFailed;
    }
    // The dates may come in either order. E.g. day numbers 100 and 90 give earlier 90 and later
    // 100: Period prints 10 Days, while CountDays covers the 11 days 90..100.
    const auto [earlier, later] = std::minmax(*first, *second);
    const tembrik::DayCounts counts = tembrik::CountDays(document.m_ruleTable, earlier, later);
    std::printf("Period: %d Days\nHolidays: %lld\nWorking days: %lld\n", later - earlier,
                static_cast<long long>(counts.holidays), static_cast<long long>(counts.workingDays));
    return kDone;
}

int RunHolidays(CTembrikDoc& document, const Request& request)
{
    // The iCalendar text is written as raw bytes, with no local 8-bit conversion.
    if (request.holidayFormat == HolidayFormat::ICalendar) {
        const std::string calendar = tembrik::WriteHolidayICalendar(
            document.m_ruleTable, document.m_nYear, tembrik::DescribeHolidaySource(request.calendarFile));
        std::fwrite(calendar.data(), 1, calendar.size(), stdout);
        return kDone;
    }
    // One buffer is reused for each date; a holiday that FormatDate cannot write is skipped.
    std::string text;
    for (const tembrik::Date& holiday : tembrik::HolidaysOfYear(document.m_ruleTable, document.m_nYear)) {
        if (document.FormatDate(text, holiday.day, holiday.month, holiday.year))
            std::printf("%s\n", text.c_str());
    }
    return kDone;
}

int RunExport(CTembrikDoc& document, const Request& request, char* programName)
{
    // Fonts and painting need a GUI application, but never a display; the user's
    // own arguments are not handed to Qt.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // qtArgc and qtArgv must outlive the application, which keeps a reference to argc; only the
    // program's name is passed.
    int qtArgc = 1;
    char* qtArgv[] = {programName, nullptr};
    const QGuiApplication application(qtArgc, qtArgv);
    QString error;
    // On failure ExportYearPicture's message goes to standard error and the status is 1.
    if (!ExportYearPicture(request.outPath, request.format, document.m_yearGrid, document.m_nYear, error)) {
        PrintLine(stderr, error);
        return kFailed;
    }
    return kDone;
}

int Run(const Request& request, char* programName)
{
    // --help and --version need no document and no calendar file.
    switch (request.command) {
    case Command::Help:
        std::fputs(kUsage, stdout);
        return kDone;
    case Command::Version:
        std::printf("Tembrik %s\n", TEMBRIK_VERSION);
        return kDone;
    default:
        break;
    }
    CTembrikDoc document;
    // A calendar file that cannot be loaded ends the run with status 1; its messages are already
    // on standard error.
    if (!OpenCalendar(document, request.calendarFile))
        return kFailed;
    ApplyYear(document, request);
    switch (request.command) {
    case Command::Export:
        return RunExport(document, request, programName);
    case Command::Period:
        return RunPeriod(document, request);
    case Command::Holidays:
        return RunHolidays(document, request);
    // Not reached after a successful Read, since Check refuses a request without a command.
    default:
        return kUsageError;
    }
}

}  // namespace

bool IsCommandLineToolRequest(int argc, const char* const argv[])
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // Single-dash arguments and plain file names do not count, so "tembrik cal.tmb" opens the
        // window, while "tembrik --year 2024 cal.tmb" comes here and is then refused for lack of a
        // command.
        if (argument.starts_with("--") && argument != kWindowSwitch)
            return true;
    }
    return false;
}

int RunCommandLineTool(int argc, char* argv[])
{
    Request request;
    if (const auto error = ArgumentReader(argc, argv).Read(request)) {
        // The reason comes first, then the whole usage, both on standard error.
        PrintLine(stderr, QStringLiteral("tembrik: %1").arg(error->reason));
        std::fputs(kUsage, stderr);
        return kUsageError;
    }
    // argv[0] is passed on only for the offscreen Qt application that RunExport builds.
    const int status = Run(request, argv[0]);
    // Answers that could not be written are a failure, not a success.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        // fflush reports buffered writes that failed now, and ferror reports earlier printf or
        // fwrite failures; either turns a success into status 1.
        PrintLine(stderr, QStringLiteral("tembrik: standard output cannot be written"));
        return kFailed;
    }
    return status;
}
