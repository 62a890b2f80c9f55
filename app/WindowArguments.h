// The window program's arguments: none for a new calendar, or the path of a
// calendar file to open.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/FilePath.h"

struct WindowArguments {
    // The calendar file to open; none for a new calendar.
    std::optional<tembrik::FilePath> m_file;
    // Ends the program once its window has been painted the first time (used to
    // time the start-up).
    bool m_quitAfterFirstPaint = false;
    // Takes window state commands on standard input (a test hook, see
    // WindowStateCommands).
    bool m_windowStateCommands = false;
};

// Reads the window's arguments that follow the program's name, each as the
// bytes it was given; after "--" every one is a file name.
WindowArguments ParseWindowArguments(const std::vector<std::string>& arguments);

// The arguments after the program's name.
std::vector<std::string> ArgumentsAfterProgram(int argc, const char* const argv[]);

// False when the window would have nowhere to appear: no X or Wayland display
// is named in the environment and no platform was chosen (QT_QPA_PLATFORM).
// Looked at before the toolkit starts, which would abort.
bool HasDisplay();
