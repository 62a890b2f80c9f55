// The window program's arguments: none for a new calendar, or the path of a
// calendar file to open.
#pragma once

#include <QStringList>

#include "framework/Application.h"

struct WindowArguments : CommandLineInfo {
    // Ends the program once its window has been painted the first time (used to
    // time the start-up).
    bool m_quitAfterFirstPaint = false;
    // Takes window state commands on standard input (a test hook, see
    // WindowStateCommands).
    bool m_windowStateCommands = false;
};

// Reads the window's arguments that follow the program's name; after "--"
// every one is a file name.
WindowArguments ParseWindowArguments(const QStringList& arguments);

// The arguments after the program's name as the window's file names, each
// keeping its bytes (framework/FileName.h).
QStringList ArgumentsAsFileNames(int argc, const char* const argv[]);

// False when the window would have nowhere to appear: no X or Wayland display
// is named in the environment and no platform was chosen (QT_QPA_PLATFORM).
// Looked at before the toolkit starts, which would abort.
bool HasDisplay();
