// The command line's options for scripts: picture export, period and holiday
// queries, help and version. Plain C++: reading it needs no toolkit.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tembrik {

enum class Command {
    None, Help, Version, Export, Period, Holidays, Rules, Regions, ImportICalendar, AddWorkingDays, PlanLeave
};
enum class PictureFormat { Png, Svg, Pdf };
// How the answers print: text for people, an iCalendar file (--holidays only)
// or JSON for programs.
enum class OutputFormat { Text, ICalendar, Json };
// The first day of the picture's weeks: that of the locale's dates, or the one given.
enum class WeekStart { Locale, Monday, Sunday, Saturday };
// The numbers beside the picture's week rows.
enum class WeekNumbers { None, Iso, NorthAmerican };

struct Request {
    Command command = Command::None;
    std::string outPath;
    PictureFormat format = PictureFormat::Png;
    std::optional<WeekStart> weekStart;      // --export's first weekday
    std::optional<WeekNumbers> weekNumbers;  // and week numbers
    std::optional<double> scale;             // and the picture's size
    std::string firstDate;   // --period's first date, --add-working-days' start
    std::string secondDate;
    bool byMonth = false;    // --period also counts each month
    std::int32_t workingDays = 0;  // --add-working-days
    std::int32_t leaveDays = 0;    // --plan-leave
    std::optional<std::string> fromDate;  // --plan-leave's span, when not a year
    std::optional<std::string> toDate;
    std::vector<std::string> keepWorking;  // days --plan-leave does not take
    std::optional<std::int32_t> year;
    std::optional<std::int32_t> order;
    std::optional<OutputFormat> outputFormat;
    bool isoDates = false;  // dates read and written as YYYY-MM-DD
    std::optional<std::string> region;        // public holidays of this code, not the file's
    std::optional<std::uint8_t> holidayTypes;  // the kinds of them that count, not the file's
    bool names = false;                        // --holidays with the holidays' names
    std::string importPath;                    // the iCalendar file of --import-ics
    std::optional<std::string> calendarFile;  // none: a new calendar
};

// The usage that --help prints.
extern const char* const kUsage;

// True when the arguments ask for one of these options rather than the window:
// a long option or -h or -V before any "--". Other words, the toolkit's own
// options among them, go to the window.
bool IsCommandLineToolRequest(int argc, const char* const argv[]);

// Reads the arguments after the program's name into `request`; the reason when
// the command line is not understood. An option's value follows it as the next
// argument or after "=" (--year=2024); "--" ends the options. Unknown options,
// an option given twice and options that the command does not use are refused
// rather than ignored, and so is a picture over its own calendar file.
std::optional<std::string> ReadCommandLine(int argc, const char* const argv[], Request& request);

// The picture format that a file name's extension asks for (.png, .svg, .pdf in
// any case), or nothing.
std::optional<PictureFormat> PictureFormatOf(const std::string& path);

}  // namespace tembrik
