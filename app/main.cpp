// Tembrik's window program. The front program `tembrik` hands over to it the
// command lines that start the window (a calendar file to open, if any, and the
// toolkit's own options) and those that draw the year into a picture file
// (--export), which needs the toolkit but no display.
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "app/PictureExport.h"
#include "app/PlatformStart.h"
#include "app/TembrikApp.h"
#include "app/WindowArguments.h"
#include "cli/CommandLineTool.h"

int main(int argc, char* argv[])
{
    if (tembrik::IsCommandLineToolRequest(argc, argv))
        return tembrik::RunCommandLineTool(argc, argv, ExportPicture);
    if (!HasDisplay(argc, argv)) {
        std::fputs("tembrik: no display found (DISPLAY and WAYLAND_DISPLAY are not set); "
                   "`tembrik --help` lists what works without one\n",
                   stderr);
        return EXIT_FAILURE;
    }
    WatchPlatformStart();
    QApplication application(argc, argv);
    EndPlatformStart();
    const CTembrikCommandLineInfo info = ParseWindowArguments(QApplication::arguments().mid(1));
    CTembrikApp app;
    if (!app.InitInstance(info))
        return EXIT_FAILURE;
    return QApplication::exec();
}
