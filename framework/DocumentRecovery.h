// The recovery copy of a document (core/RecoveryFile.h): kept while the
// document has unsaved changes, so that a window that ends without a word (a
// crash, a display that went away) loses at most the last moments of work.
#pragma once

#include <QObject>
#include <QTimer>
#include <string>

#include "core/RecoveryFile.h"

class Document;

class DocumentRecovery : public QObject {
    Q_OBJECT
public:
    // A copy is written as soon as the document is changed and then at most
    // once in this time, while changes follow.
    static constexpr int kWriteIntervalMs = 2000;

    // Keeps the copies of `document` in `folder` (none when it is empty).
    DocumentRecovery(Document* document, std::string folder);

    // Offers back the copies of windows that are gone, the newest first:
    // "<application> was closed with unsaved changes to <name>. Restore them?"
    // Yes restores the copy into the document, which continues it as its own
    // copy (any others wait for a later start); No removes it. True when one
    // was restored.
    bool OfferOrphans();

private:
    // The document changed: a copy is due.
    void Keep();
    // Writes the copy when one is due, then waits the interval before the next.
    void OnTimer();
    // The document has no unsaved changes any more: the copy goes.
    void Drop();
    // One line on standard error the first time a copy cannot be written.
    void ReportFailure(const tembrik::FileError& error);

    Document* m_document;
    tembrik::RecoveryFile m_file;
    QTimer m_timer;
    bool m_due = false;
    bool m_reported = false;
};
