// Tembrik's window program. The front program `tembrik` hands the command lines
// that start the window over to it: a calendar file to open, if any.
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "app/CommandLine.h"
#include "app/TembrikApp.h"
#include "core/FileWrite.h"

int main(int argc, char* argv[])
{
    tembrik::IgnoreFileSizeSignal();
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
    QApplication application(toolkitArgc, toolkitArgv);
    const CTembrikCommandLineInfo info = ParseCommandLine(ArgumentsAsFileNames(argc, argv));
    CTembrikApp app;
    if (!app.InitInstance(info))
        return EXIT_FAILURE;
    return QApplication::exec();
}
