// The start-up benchmark's yardstick: the least main window of Tembrik's kind, a
// menu bar, a toolbar, a status bar and one line of text, ending once painted.
// Any toolkit window that shows text pays the font start-up this one pays.
//   startup_bench_yardstick [WIDTH HEIGHT]
// opens the window at its natural size, or at the size given, so that it can
// paint as many pixels as Tembrik's window does.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QStringList>
#include <QToolBar>

#include "app/QuitAfterFirstPaint.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Open..."));
    file->addAction(QStringLiteral("E&xit"));
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));
    QToolBar* tools = window.addToolBar(QStringLiteral("Tools"));
    tools->addAction(QStringLiteral("Open"));
    tools->addAction(QStringLiteral("About"));
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    auto* text = new QLabel(QStringLiteral("January 2000"), &window);
    window.setCentralWidget(text);
    new QuitAfterFirstPaint(text);
    const QStringList size = QApplication::arguments().mid(1);
    if (size.size() == 2)
        window.resize(size[0].toInt(), size[1].toInt());
    window.show();
    return QApplication::exec();
}
