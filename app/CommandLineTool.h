// Tembrik from the command line: the year picture written to a file, the period
// between two dates, the holidays of a year. Answered without a window and
// without a display, through the same document, file loader and drawing as the
// window.
#pragma once

// True when the arguments (argv[1] on) ask for the command-line tool: any
// argument that begins with "--", save the window's own switches. Without one,
// the program opens its window as before.
bool IsCommandLineToolRequest(int argc, const char* const argv[]);

// Carries out the request and answers the process's exit status: 0 done, 1 a
// calendar file, date or output file that failed, 2 a command line that is not
// understood or that would draw a picture over its own calendar file (the
// usage then goes to standard error). The toolkit's own warnings are not shown.
int RunCommandLineTool(int argc, char* argv[]);
