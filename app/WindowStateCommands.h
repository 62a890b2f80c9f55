// A test hook for the end-to-end tests on compositors that take no input from
// outside: commands on standard input, one a line, ask for the window states a
// user asks for with the title bar's buttons, and each is answered with one line
// on standard output that tells how the window now stands.
//   report      the answer alone
//   maximize    asks the window system to maximize the window
//   fullscreen  asks for the whole screen
//   restore     asks for the normal state again
//   close       closes the window as File, Exit does
// The answer: "<normal|maximized|fullscreen> <width>x<height> limit <width>x<height>
// frame <left>,<top>,<right>,<bottom> scroll <none|horizontal|vertical|both>
// status-bar <bottom>", sizes in pixels without the window frame, the frame's
// margins as the window system tells them, and the last pixel row of the status
// bar within the window.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QSocketNotifier>

class MainWindow;

class WindowStateCommands : public QObject {
public:
    // Reads standard input for as long as `frame` lives.
    explicit WindowStateCommands(MainWindow* frame);

private:
    void ReadInput();
    void Run(const QByteArray& command);
    QByteArray Report() const;

    MainWindow* m_frame;
    QSocketNotifier m_input;
    QByteArray m_pending;
};
