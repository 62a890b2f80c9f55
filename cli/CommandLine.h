// The command line's options for scripts: picture export, period and holiday
// queries, help and version. Plain C++: reading it needs no toolkit.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tembrik {

enum class Command { None, Help, Version, Export, Period, Holidays, Rules, Regions, ImportICalendar };
enum class PictureFormat { Png, Svg, Pdf };
// How --period, --holidays and --rules print: text for people, an iCalendar
// file (--holidays only) or JSON for programs.
enum class OutputFormat { Text, ICalendar, Json };

struct Request {
    Command command = Command::None;
    std::string outPath;
    PictureFormat format = PictureFormat::Png;
    std::string firstDate;
    std::string secondDate;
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
