// Tembrik's window program: the window, and the picture export, which needs the
// toolkit's drawing. The front program `tembrik` hands these command lines over;
// the other options are answered here too, the same way.
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "app/CommandLine.h"
#include "app/PictureExport.h"
#include "app/TembrikApp.h"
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
    QApplication application(argc, argv);
    const CTembrikCommandLineInfo info = ParseCommandLine(QApplication::arguments().mid(1));
    CTembrikApp app;
    if (!app.InitInstance(info))
        return EXIT_FAILURE;
    return QApplication::exec();
}
