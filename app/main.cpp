// Tembrik's window program. The front program `tembrik` hands over to it the
// command lines that start the window (a calendar file to open, if any) and
// those that draw the year into a picture file (--export), which needs the
// toolkit but no display.
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "app/PictureExport.h"
#include "app/PlatformStart.h"
#include "app/SilentBus.h"
#include "app/TembrikApp.h"
#include "app/WindowArguments.h"
#include "cli/CommandLineTool.h"
#include "core/FileWrite.h"

int main(int argc, char* argv[])
{
    tembrik::IgnoreFileSizeSignal();
    if (tembrik::IsCommandLineToolRequest(argc, argv))
        return tembrik::RunCommandLineTool(argc, argv, ExportPicture);
    if (!HasDisplay()) {
        std::fputs("tembrik: no display found (DISPLAY and WAYLAND_DISPLAY are not set); "
                   "`tembrik --help` lists what works without one\n",
                   stderr);
        return EXIT_FAILURE;
    }
    // The toolkit takes no option from the user's command line (a calendar file
    // may be called "-title"): it gets the program's name alone.
    int toolkitArgc = 1;
    char* toolkitArgv[] = {argv[0], nullptr};
    tembrik::LeaveOutSilentBuses();
    WatchPlatformStart();
    QApplication application(toolkitArgc, toolkitArgv);
    EndPlatformStart();
    const WindowArguments info = ParseWindowArguments(ArgumentsAfterProgram(argc, argv));
    TembrikApp app;
    if (!app.InitInstance(info))
        return EXIT_FAILURE;
    return QApplication::exec();
}
