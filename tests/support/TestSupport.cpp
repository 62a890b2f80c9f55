/*
 * Works modal dialogs from a polling timer that fires inside the event loop the dialog runs, swaps
 * the message box handler for a recorder and puts the old one back, sets and restores the
 * environment variable that gives today, and reads, writes and checks files. The timer's lambda
 * and WorkModalDialog share the outcome, so only state reached while `open` runs counts.
 */
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QFile>
#include <QPointer>
#include <QTimer>
#include <sys/stat.h>

#include "calendar/Today.h"

namespace {

// How often the modal dialog is looked for while `open` runs.
constexpr std::chrono::milliseconds kModalPollInterval{10};

}  // namespace

bool WorkModalDialog(const std::function<void()>& open, const std::function<void(QDialog& dialog)>& act,
                     std::chrono::milliseconds deadline)
{
    enum class Outcome { Waiting, Worked, Failed };
    Outcome outcome = Outcome::Waiting;
    bool acting = false;
    const QDeadlineTimer waitUntil(deadline);
    QTimer poll;
    poll.setInterval(kModalPollInterval);
    // The timer fires only while `open` runs an event loop, such as the one inside exec(); if
    // `open` returns without one, the outcome stays Waiting and the answer is false.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // A dialog that `act` opens itself is its own business.
        if (acting)
            return;
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) {
            // Only a wait that never saw a dialog can time out; once Worked, a missing dialog
            // changes nothing.
            if (outcome == Outcome::Waiting && waitUntil.hasExpired())
                outcome = Outcome::Failed;
            return;
        }
        // A dialog seen after Worked or Failed, or one that `act` left open, falls through and is
        // rejected.
        if (outcome == Outcome::Waiting) {
            // The dialog is watched through a QPointer because `act` may delete it.
            const QPointer<QDialog> worked(dialog);
            acting = true;
            act(*dialog);
            acting = false;
            if (!worked || !worked->isVisible()) {
                outcome = Outcome::Worked;
                return;
            }
        }
        outcome = Outcome::Failed;
        dialog->reject();
    });
    poll.start();
    open();
    return outcome == Outcome::Worked;
}

MessageBoxRecorder::MessageBoxRecorder(QMessageBox::StandardButton answer)
{
    // The previous handler is kept so that the destructor can restore it, which lets recorders
    // nest.
    m_previous = SetMessageBoxHandler([this, answer](const MessageBoxRequest& request) {
        m_requests.push_back(request);
        return answer;
    });
}

MessageBoxRecorder::~MessageBoxRecorder()
{
    SetMessageBoxHandler(std::move(m_previous));
}

std::vector<QString> MessageBoxRecorder::Texts() const
{
    std::vector<QString> texts;
    for (const MessageBoxRequest& request : m_requests)
        texts.push_back(request.text);
    return texts;
}

TodayIs::TodayIs(const char* isoDate)
    : m_previous(qgetenv(tembrik::kTodayVariable)), m_wasSet(qEnvironmentVariableIsSet(tembrik::kTodayVariable))
{
    qputenv(tembrik::kTodayVariable, isoDate);
}

TodayIs::~TodayIs()
{
    if (m_wasSet)
        qputenv(tembrik::kTodayVariable, m_previous);
    else
        qunsetenv(tembrik::kTodayVariable);
}

QByteArray ReadFileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // True only when the file opened, every byte was written and the flush succeeded.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() &&
           file.flush();
}

bool MakeFifo(const QString& path)
{
    // Fails when anything already exists at the path; the pipe is readable and writable by the
    // owner only.
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

bool IsFifo(const QString& path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
}
