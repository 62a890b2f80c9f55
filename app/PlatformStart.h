// The start of the toolkit's window platform. Where no display answers or the
// platform plugin is not installed, the toolkit prints several lines that point
// at reinstalling the program and aborts with a core dump. The window program
// says instead in one line what is missing and what to install or set, and
// ends with status 1.
#pragma once

#include <QString>
#include <QStringList>

// Holds the toolkit's messages from now on while the application object is
// made; a fatal one ends the program with the one line and status 1.
void WatchPlatformStart();
// The platform started: the messages held pass on as they would have, and
// later messages are no longer held.
void EndPlatformStart();

// What the display variables of the environment say.
struct DisplayEnvironment {
    QString display;         // DISPLAY
    QString waylandDisplay;  // WAYLAND_DISPLAY
    QString platform;        // QT_QPA_PLATFORM
};

// The one line for a platform that could not start, from the toolkit's
// messages up to its fatal one: "tembrik: cannot open a window: ..." with, for
// each platform tried, the display that did not answer or the package that
// brings the missing plugin.
QString DescribePlatformFailure(const QStringList& messages, const DisplayEnvironment& environment);
