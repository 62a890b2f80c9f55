// The calendar's file as the window works it: New, Open, Save, Save As, the
// recent-file list, another program's changes to the file, and the recovery
// copy of unsaved changes. Every question and every file name goes through
// the Prompter it is given.
#pragma once

#include <QObject>
#include <QString>
#include <optional>
#include <string>

#include "core/FileError.h"
#include "core/FilePath.h"
#include "files/DocumentRecovery.h"
#include "files/FileState.h"
#include "files/RecentFiles.h"

class CalendarDocument;
class Prompter;
class UserSettings;

class FileCommands : public QObject {
    Q_OBJECT
public:
    // The recent-file list keeps at most this many files.
    static constexpr int kRecentFiles = 4;

    // Works the files of `document`, asking `prompter`; the recent-file list
    // is kept in `settings`, the recovery copies in `recoveryFolder` (none
    // when it is empty).
    FileCommands(CalendarDocument& document, Prompter& prompter, const UserSettings& settings,
                 std::string recoveryFolder);
    ~FileCommands() override;

    // The first calendar of the window: a new one when `file` is none, else
    // that file ("The calendar file name is empty." for an empty name). False
    // when it failed (the user has been told why).
    bool Start(const std::optional<tembrik::FilePath>& file);
    // Opens the file at `path`, or makes the calendar a new, untitled one when
    // it is empty, without asking about unsaved changes. False when it failed
    // (the user has been told why) and the calendar stays as it was.
    bool OpenFile(const tembrik::FilePath& path);

    // New: asks to save changes, then makes the calendar a new, untitled one.
    void New();
    // Open: asks for a file name; the document's own file is already open and
    // is read again only when another program changed it, after a question
    // (OfferReload); for another file asks to save changes, then opens it.
    void Open();
    // Open without the question for a name: a file dropped on the window.
    void OpenNamed(const tembrik::FilePath& path);
    // Save: over the document's own file while it can be replaced, else asks
    // for a name as Save As does. False when nothing was saved.
    bool Save();
    // Save As: asks for a name and saves under it.
    bool SaveAs();
    // Like Open, for entry `index` of the recent-file list; an entry that
    // cannot be opened leaves the list.
    void OpenRecent(int index);
    // When modified, asks "Save changes to <title>?" (Yes, No, Cancel) and
    // saves on Yes. False when the user cancelled or the save failed: the
    // caller then leaves everything as it was.
    bool SaveModified();
    // When another program has changed the document's file: reads it again,
    // without a question when the document is unmodified and `askAlways` is
    // false (the user came back to the window), else after "<name> has been
    // changed by another program. Reload it?"; the status bar tells of the
    // reload. A file that was removed, emptied or cannot be read any more
    // leaves the calendar shown as unsaved changes, so that closing asks to
    // save them. A change the user kept his own work over is not asked about
    // again when he comes back.
    void OfferReload(bool askAlways);
    // Offers back the unsaved changes of windows that ended without a word;
    // true when the document took one.
    bool OfferRecovery();

    // The document's file: its name (empty while it has none) and title.
    const tembrik::FilePath& Path() const { return m_file.path; }
    const QString& Title() const { return m_title; }
    const RecentFiles& Recent() const { return m_recent; }

signals:
    // The document's title changed: the file's last name part, or "Untitled".
    void titleChanged(const QString& title);
    void recentFilesChanged();
    // The document shows a calendar anew: opened, new, restored or reloaded.
    void documentShown();
    // A word for the status bar about what happened to the file.
    void statusMessage(const QString& text);

private:
    // Reads the calendar file at `path` (an absolute name) and takes its
    // name. The document's own file is not read again unless another program
    // changed it. A file that cannot be read, when a recovery copy of its
    // changes is left, offers the copy instead.
    bool Read(const tembrik::FilePath& path);
    // Reads the calendar at `path` into the document, all or nothing, and
    // what the file held into `state`; an empty file loads nothing and sets
    // `empty`; the user is not told of a failure.
    tembrik::FileError Load(const tembrik::FilePath& path, FileState& state, bool& empty);
    // Reads the document's own file again after another program changed it.
    void Reload();
    // The calendar shown is no longer what its file holds, which is `disk`
    // now: it stays, as unsaved changes, and the status bar says `why`.
    void KeepAsUnsaved(const FileState& disk, const QString& why);
    // Writes the calendar to `path`; over its own file that another program
    // changed, it first asks "<name> has been changed by another program.
    // Overwrite it?". False, with the document still modified, when nothing
    // was written.
    bool Write(const tembrik::FilePath& path);
    // Saves under `path`, or under a name asked for when it is empty.
    bool SaveUnder(const tembrik::FilePath& path);
    void ReportFailure(const tembrik::FileError& error, const tembrik::FilePath& path);
    // The document takes `path` (made absolute) as its name: its title
    // follows, and the name goes to the top of the recent-file list.
    void SetPath(const tembrik::FilePath& path);
    // No file name, and the title "Untitled".
    void SetUntitled();
    void SetTitle(const QString& title);
    // True when `path` names the document's own file (the same file to the
    // system, whatever the name).
    bool IsOwnFile(const tembrik::FilePath& path) const;
    // How another program has changed, replaced or removed the document's
    // file since the window last read or wrote it.
    FileChange ChangeOnDisk() const;
    // Takes back a recovery copy: the calendar it holds, modified, under its
    // file's name, with what that file was then.
    bool RestoreUnsaved(const tembrik::RecoveryState& state);

    CalendarDocument& m_document;
    Prompter& m_prompter;
    RecentFiles m_recent;
    DocumentFile m_file;
    QString m_title;
    DocumentRecovery m_recovery;
    bool m_checkingDisk = false;
    // The file as it was when the user kept his work over its change.
    std::optional<FileState> m_keptDiskChange;
};
