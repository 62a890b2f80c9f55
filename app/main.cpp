// Tembrik's window program. The front program `tembrik` hands the command lines
// that start the window over to it: a calendar file to open, if any, and the
// toolkit's own options.
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "app/CommandLine.h"
#include "app/TembrikApp.h"
#include "core/FileWrite.h"

int main(int argc, char* argv[])
{
    tembrik::IgnoreFileSizeSignal();
    if (!HasDisplay(argc, argv)) {
        std::fputs("tembrik: no display found (DISPLAY and WAYLAND_DISPLAY are not set); "
                   "`tembrik --help` lists what works without one\n",
                   stderr);
        return EXIT_FAILURE;
    }
    QApplication application(argc, argv);
    const CTembrikCommandLineInfo info = ParseCommandLine(QApplication::arguments().mid(1));
    CTembrikApp app;
    if (!app.InitInstance(info))
        return EXIT_FAILURE;
    return QApplication::exec();
}
