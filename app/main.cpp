// Tembrik, a desktop year calendar.
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "app/CommandLine.h"
#include "app/CommandLineTool.h"
#include "app/TembrikApp.h"

int main(int argc, char* argv[])
{
    // The options for scripts (export, period, holidays) need no window and no display.
    if (IsCommandLineToolRequest(argc, argv))
        return RunCommandLineTool(argc, argv);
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
