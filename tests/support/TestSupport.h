// Support for tests of windows and documents: answering modal dialogs and
// message boxes without a person, and files in a temporary folder.
#pragma once

#include <QByteArray>
#include <QMessageBox>
#include <QRect>
#include <QString>
#include <chrono>
#include <functional>
#include <vector>

#include "frame/MessageBox.h"

class QDialog;

// A rectangle given in dialog units, in pixels for the dialog base units
// `units`: a horizontal unit is a quarter of the base width, a vertical unit an
// eighth of the base height, each edge rounded to the nearest pixel.
inline QRect PixelsOfDialogUnits(const QRect& dialogUnits, QSize units)
{
    const auto across = [&](int value) { return qRound(value * units.width() / 4.0); };
    const auto down = [&](int value) { return qRound(value * units.height() / 8.0); };
    return {across(dialogUnits.x()), down(dialogUnits.y()), across(dialogUnits.width()), down(dialogUnits.height())};
}

// How long a test waits for a modal dialog before it gives up on it: long
// enough for a sanitizer build on a busy machine.
inline constexpr std::chrono::milliseconds kModalDialogDeadline{30000};

// Calls `open`, which should show a modal dialog, and calls `act` with that
// dialog as soon as it shows; `act` checks it and closes it. Nothing is left
// waiting for a person: a dialog that `act` leaves open is rejected, and so is
// any later dialog, including one that shows only after `deadline`. Answers
// whether `act` worked a dialog and closed it, with no dialog after it.
[[nodiscard]] bool WorkModalDialog(const std::function<void()>& open, const std::function<void(QDialog& dialog)>& act,
                                   std::chrono::milliseconds deadline = kModalDialogDeadline);

// Answers every message box with `answer` and keeps what was asked, for the
// life of the object.
class MessageBoxRecorder {
public:
    explicit MessageBoxRecorder(QMessageBox::StandardButton answer = QMessageBox::Ok);
    ~MessageBoxRecorder();
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    const std::vector<MessageBoxRequest>& Requests() const { return m_requests; }
    // The texts shown, in order.
    std::vector<QString> Texts() const;

private:
    std::vector<MessageBoxRequest> m_requests;
    MessageBoxHandler m_previous;
};

// Makes the program take `isoDate` (YYYY-MM-DD) as today for the life of the
// object, also in the programs the test starts; then the day before comes back.
class TodayIs {
public:
    explicit TodayIs(const char* isoDate);
    ~TodayIs();
    TodayIs(const TodayIs&) = delete;
    TodayIs& operator=(const TodayIs&) = delete;

private:
    QByteArray m_previous;
    bool m_wasSet;
};

QByteArray ReadFileBytes(const QString& path);
// Answers whether all of `bytes` reached the file.
[[nodiscard]] bool WriteFileBytes(const QString& path, const QByteArray& bytes);

// Makes a named pipe (FIFO) at `path`; false when it could not.
bool MakeFifo(const QString& path);
// True when `path`, its links followed, is a named pipe.
bool IsFifo(const QString& path);
