// Tembrik, a desktop year calendar.
#include <QApplication>
#include <cstdlib>

#include "app/CommandLine.h"
#include "app/TembrikApp.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const CTembrikCommandLineInfo info = ParseCommandLine(QApplication::arguments().mid(1));
    CTembrikApp app;
    if (!app.InitInstance(info))
        return EXIT_FAILURE;
    return QApplication::exec();
}
