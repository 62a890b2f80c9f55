/*
 * Reads commands from standard input while the window runs and answers each with one line of
 * window state on standard output. A socket notifier on standard input calls ReadInput, which
 * gathers bytes in m_pending and hands each complete trimmed line to Run; Run makes the frame's
 * request, then writes Report's line or the unknown-command text.
 */
#include "app/WindowStateCommands.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QWindow>
#include <cstdio>
#include <unistd.h>

#include "frame/MainWindow.h"

namespace {

QByteArray SizeText(const QSize& size)
{
    return QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height());
}

QByteArray StateText(Qt::WindowStates states)
{
    // A window with both flags set reports fullscreen, as it is checked first.
    if (states & Qt::WindowFullScreen)
        return "fullscreen";
    return (states & Qt::WindowMaximized) ? "maximized" : "normal";
}

QByteArray ScrollText(const QAbstractScrollArea* area)
{
    const bool horizontal = area && area->horizontalScrollBar()->isVisible();
    const bool vertical = area && area->verticalScrollBar()->isVisible();
    if (horizontal && vertical)
        return "both";
    if (horizontal || vertical)
        return horizontal ? "horizontal" : "vertical";
    return "none";
}

}  // namespace

WindowStateCommands::WindowStateCommands(MainWindow* frame)
    : QObject(frame), m_frame(frame), m_input(STDIN_FILENO, QSocketNotifier::Read)
{
    connect(&m_input, &QSocketNotifier::activated, this, &WindowStateCommands::ReadInput);
}

void WindowStateCommands::ReadInput()
{
    char buffer[256];
    const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
    // Disabling the notifier stops it firing again on an input that stays readable at its end.
    if (count <= 0) {
        // The end of the input, or no input to read: nothing more will come.
        m_input.setEnabled(false);
        return;
    }
    m_pending.append(buffer, count);
    // A line without its newline waits in m_pending for more bytes: "report\nmax" runs report and
    // keeps "max".
    for (qsizetype end = m_pending.indexOf('\n'); end >= 0; end = m_pending.indexOf('\n')) {
        const QByteArray command = m_pending.left(end).trimmed();
        m_pending.remove(0, end + 1);
        Run(command);
    }
}

void WindowStateCommands::Run(const QByteArray& command)
{
    QByteArray answer;
    if (command == "maximize")
        m_frame->showMaximized();
    else if (command == "fullscreen")
        m_frame->showFullScreen();
    else if (command == "restore")
        m_frame->showNormal();
    else if (command == "close")
        m_frame->close();
    else if (command != "report")
        answer = "unknown command " + command;
    // Every known command, close included, is answered with the state right after its request.
    if (answer.isEmpty())
        answer = Report();
    std::fputs((answer + '\n').constData(), stdout);
    // Flushed so that a reader on a pipe gets each answer at once.
    std::fflush(stdout);
}

QByteArray WindowStateCommands::Report() const
{
    const QWindow* window = m_frame->windowHandle();
    const QMargins frame = window ? window->frameMargins() : QMargins();
    const auto* edge = qobject_cast<const QAbstractScrollArea*>(m_frame->centralWidget());
    const QWidget* statusBar = m_frame->statusBar();
    return StateText(m_frame->windowState()) + ' ' + SizeText(m_frame->size()) + " limit " +
           SizeText(m_frame->GetMaxTrackSize()) + " frame " + QByteArray::number(frame.left()) + ',' +
           QByteArray::number(frame.top()) + ',' + QByteArray::number(frame.right()) + ',' +
           QByteArray::number(frame.bottom()) + " scroll " + ScrollText(edge) + " status-bar " +
           QByteArray::number(statusBar->isVisible() ? statusBar->geometry().bottom() : -1);
}
