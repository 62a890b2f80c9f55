// The recovery copy of the calendar (core/RecoveryFile.h): kept while the
// document has unsaved changes, so that a window that ends without a word (a
// crash, a display that went away) loses at most the last moments of work.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <string>

#include "core/FilePath.h"
#include "core/RecoveryFile.h"
#include "files/FileState.h"

class CalendarDocument;
class Prompter;

// What came of copies offered back: none was there to offer, the user
// declined or put off every one, or one was restored.
enum class CopyOffer { None, Declined, Restored };

// The document's file as the window last read or wrote it: its name (empty
// for a new calendar) and what it held then.
struct DocumentFile {
    tembrik::FilePath path;
    FileState disk;
};

class DocumentRecovery : public QObject {
    Q_OBJECT
public:
    // A copy is written as soon as the document is changed and then at most
    // once in this time, while changes follow.
    static constexpr int kWriteIntervalMs = 2000;

    // Takes a copy offered back; false when the document cannot.
    using Restore = std::function<bool(const tembrik::RecoveryState&)>;

    // Keeps the copies of `document`, saved as `file`, in `folder` (none when
    // it is empty).
    DocumentRecovery(const CalendarDocument& document, const DocumentFile& file, std::string folder);
    ~DocumentRecovery() override;

    // Offers back the copies of windows that are gone, the newest first:
    // "<application> was closed with unsaved changes to <name>. Restore them?"
    // with Restore, Discard and Later. Restore hands the copy to `restore`,
    // and when it takes it the document continues it as its own copy (any
    // others wait for a later start); Discard removes it; Later, or a copy the
    // document cannot take, keeps it for the next start. True when one was
    // restored.
    bool OfferOrphans(Prompter& prompter, const Restore& restore);
    // The same for the copies of the file at `path` only, after `failure`
    // (why the file itself could not be opened) in the question.
    CopyOffer OfferCopiesOf(const tembrik::FilePath& path, const QString& failure, Prompter& prompter,
                       const Restore& restore);

    // A save that failed may have damaged the file: the copy of the changes is
    // written now and left for the next start however the window ends, until
    // a save succeeds.
    void KeepForNextStart(bool keep);

signals:
    // The first time a copy cannot be written: why, in a sentence to show.
    void copyRefused(const QString& message);

private:
    // The document changed: a copy is due.
    void Keep();
    // Writes the copy when one is due, then waits the interval before the next.
    void OnTimer();
    void WriteCopy();
    // The document has no unsaved changes any more: the copy goes, or is let
    // go for the next start while the file may be damaged.
    void Drop();
    // Says once, on standard error and in copyRefused, that a copy cannot be written.
    void ReportFailure(const tembrik::FileError& error);
    // Asks about the copies of gone windows for which `wanted` holds.
    CopyOffer Offer(Prompter& prompter, const Restore& restore, const QString& before,
               const std::function<bool(const tembrik::RecoveryState&)>& wanted);

    const CalendarDocument& m_document;
    const DocumentFile& m_file;
    tembrik::RecoveryFile m_copy;
    QTimer m_timer;
    bool m_due = false;
    bool m_reported = false;
    bool m_keepForNextStart = false;
};
