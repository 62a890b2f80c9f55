// Carries out the command line's options for scripts. Plain C++: the answers
// (help, version, period, holidays, rules) need no toolkit; drawing a picture is handed
// to the caller.
#pragma once

#include <optional>

#include "calendar/CalendarFile.h"
#include "cli/CommandLine.h"
#include "cli/Diagnostics.h"

namespace tembrik {

// Exit statuses.
constexpr int kDone = 0;
constexpr int kFailed = 1;      // a calendar file, date or output file that failed
constexpr int kUsageError = 2;  // a command line that is not understood

// Draws the picture that --export asks for; answers the exit status.
using PictureExporter = int (*)(const Request& request, char* argv[]);

// Reads the command line and carries it out: when it is not understood, the
// reason and a pointer to --help go to standard error with status 2; a failed
// write of standard output fails the run.
int RunCommandLineTool(int argc, char* argv[], PictureExporter exportPicture);

// The calendar that the request reads (a new one without a file), with --year
// applied (a year below 100 with a warning); nothing, after a message on
// standard error, when the file cannot be read as the window would read it.
std::optional<CalendarFile> LoadRequestedCalendar(const Request& request);

}  // namespace tembrik
