// The yardstick of the start-up benchmark: a program that shows an empty main
// window and ends once it has been painted.
#include <QApplication>
#include <QMainWindow>

#include "app/QuitAfterFirstPaint.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    auto* central = new QWidget(&window);
    window.setCentralWidget(central);
    new QuitAfterFirstPaint(central);
    window.showMaximized();
    return QApplication::exec();
}
