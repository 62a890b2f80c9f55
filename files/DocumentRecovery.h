// The recovery copy of the calendar (core/RecoveryFile.h): kept while the
// document has unsaved changes, so that a window that ends without a word (a
// crash, a display that went away) loses at most the last moments of work.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <string>

#include "core/FilePath.h"
#include "core/FileStamp.h"
#include "core/RecoveryFile.h"

class CalendarDocument;
class Prompter;

// The document's file as the window last read or wrote it: its name (empty
// for a new calendar) and what it was then.
struct DocumentFile {
    tembrik::FilePath path;
    tembrik::FileStamp stamp;
};

class DocumentRecovery : public QObject {
    Q_OBJECT
public:
    // A copy is written as soon as the document is changed and then at most
    // once in this time, while changes follow.
    static constexpr int kWriteIntervalMs = 2000;

    // Keeps the copies of `document`, saved as `file`, in `folder` (none when
    // it is empty).
    DocumentRecovery(const CalendarDocument& document, const DocumentFile& file, std::string folder);

    // Offers back the copies of windows that are gone, the newest first:
    // "<application> was closed with unsaved changes to <name>. Restore them?"
    // Yes hands the copy to `restore`, and when it takes it the document
    // continues it as its own copy (any others wait for a later start); No
    // removes it. True when one was restored.
    bool OfferOrphans(Prompter& prompter, const std::function<bool(const tembrik::RecoveryState&)>& restore);

private:
    // The document changed: a copy is due.
    void Keep();
    // Writes the copy when one is due, then waits the interval before the next.
    void OnTimer();
    // The document has no unsaved changes any more: the copy goes.
    void Drop();
    // One line on standard error the first time a copy cannot be written.
    void ReportFailure(const tembrik::FileError& error);

    const CalendarDocument& m_document;
    const DocumentFile& m_file;
    tembrik::RecoveryFile m_copy;
    QTimer m_timer;
    bool m_due = false;
    bool m_reported = false;
};
