/*
 * Carries out the File commands for one document: starting, New, Open, recent files, Save and Save
 * As, and reloading when another program changed the file. It keeps the file's path and the disk
 * state last read or written in m_file, which the recovery copy shares, and it keeps the shown
 * title and the recent list in step with that path. Reads go through Load, which hands bytes to
 * the document all or nothing. Writes first compare the disk state, so that changes by another
 * program are not overwritten unasked. A file that cannot be opened offers back any recovery copy
 * of it.
 */
#include "files/FileCommands.h"

#include <utility>

#include "core/FileName.h"
#include "core/FileWrite.h"
#include "core/RegularFile.h"
#include "document/CalendarDocument.h"
#include "files/FileMessages.h"
#include "files/Prompter.h"

FileCommands::FileCommands(CalendarDocument& document, Prompter& prompter, const UserSettings& settings,
                           std::string recoveryFolder)
    : m_document(document),
      m_prompter(prompter),
      m_recent(settings, kRecentFiles),
      m_recovery(document, m_file, std::move(recoveryFolder))
{
    // A recovery copy that cannot be written reaches the user as a warning.
    connect(&m_recovery, &DocumentRecovery::copyRefused, this, [this](const QString& message) { m_prompter.Warn(message); });
}

FileCommands::~FileCommands() = default;

bool FileCommands::Start(const std::optional<tembrik::FilePath>& file)
{
    m_recent.Load();
    emit recentFilesChanged();
    // An empty name given explicitly is refused, while no name at all starts on a new calendar.
    if (file && file->IsEmpty()) {
        m_prompter.Warn(QStringLiteral("The calendar file name is empty."));
        return false;
    }
    // A file that cannot be read has said why; the window then starts on a
    // new calendar instead.
    if (!OpenFile(file.value_or(tembrik::FilePath())))
        OpenFile(tembrik::FilePath());
    return true;
}

bool FileCommands::OpenFile(const tembrik::FilePath& path)
{
    // An empty path means a new untitled calendar; otherwise the absolute path is read, and
    // documentShown is emitted only when that succeeds.
    if (path.IsEmpty()) {
        SetUntitled();
        m_document.New();
    } else if (!Read(path.Absolute())) {
        return false;
    }
    emit documentShown();
    return true;
}

void FileCommands::New()
{
    if (SaveModified())
        OpenFile(tembrik::FilePath());
}

void FileCommands::Open()
{
    const tembrik::FilePath path = m_prompter.AskOpenName();
    if (!path.IsEmpty())
        OpenNamed(path);
}

void FileCommands::OpenNamed(const tembrik::FilePath& path)
{
    // Opening the file already shown does not read it again; it only offers a reload if the file
    // changed on disk.
    if (IsOwnFile(path)) {
        OfferReload(true);
        return;
    }
    if (SaveModified())
        OpenFile(path);
}

bool FileCommands::Save()
{
    // Saving in place needs a path and a writable file; otherwise the user is asked for a name, as
    // in Save As.
    const bool canReplace = !m_file.path.IsEmpty() && tembrik::IsWritableFile(m_file.path.Bytes());
    return SaveUnder(canReplace ? m_file.path : tembrik::FilePath());
}

bool FileCommands::SaveAs()
{
    return SaveUnder(tembrik::FilePath());
}

void FileCommands::OpenRecent(int index)
{
    const std::vector<tembrik::FilePath>& files = m_recent.Files();
    if (index < 0 || static_cast<std::size_t>(index) >= files.size())
        return;
    // Saving the changes first may reorder the list: keep the chosen path.
    const tembrik::FilePath path = files[static_cast<std::size_t>(index)];
    if (IsOwnFile(path)) {
        OfferReload(true);
        return;
    }
    // A cancel at the save question leaves the current document and the list as they are.
    if (!SaveModified())
        return;
    // A recent file that cannot be opened is dropped from the list.
    if (!OpenFile(path)) {
        m_recent.Remove(path);
        emit recentFilesChanged();
    }
}

bool FileCommands::SaveModified()
{
    if (!m_document.IsModified())
        return true;
    const auto answer = m_prompter.Ask(QStringLiteral("Save changes to %1?").arg(m_title), QMessageBox::Question,
                                       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // Yes goes on only when the save succeeds, No goes on without saving, and Cancel or any other
    // answer stops.
    if (answer == QMessageBox::Yes)
        return Save();
    return answer == QMessageBox::No;
}

void FileCommands::OfferReload(bool askAlways)
{
    const FileChange change = ChangeOnDisk();
    // m_checkingDisk keeps a second question from opening while one is open, since the question
    // changes the active window and can lead to another check.
    if (m_checkingDisk || change == FileChange::None)
        return;
    const std::string& path = m_file.path.Bytes();
    // With askAlways the user is asked even about a clean document; otherwise a clean document
    // reloads without a question.
    const bool ask = askAlways || m_document.IsModified();
    // A change the user chose to keep his own work over is not asked about again.
    if (ask && !askAlways && m_keptDiskChange && ChangeSince(*m_keptDiskChange, path) == FileChange::None)
        return;
    // A removed file cannot be read again: the document is marked changed with an empty disk
    // state.
    if (change == FileChange::Removed) {
        KeepAsUnsaved(FileState{},
                      QStringLiteral("%1 was removed by another program: the calendar shown is not saved.").arg(m_title));
        return;
    }
    m_checkingDisk = true;  // the question itself changes which window is active
    QString question = QStringLiteral("%1 has been changed by another program. Reload it?").arg(m_title);
    if (m_document.IsModified())
        question += QStringLiteral(" Your changes would be lost.");
    const bool reload = !ask || m_prompter.Confirm(question);
    m_checkingDisk = false;
    // Declining records the disk state as it is now, so that same change is not asked about again
    // unless askAlways.
    if (reload)
        Reload();
    else
        m_keptDiskChange = StateNow(path);
}

void FileCommands::Reload()
{
    FileState state;
    bool empty = false;
    // A failed read leaves the calendar as it was; it is reported and then kept as unsaved work.
    if (const tembrik::FileError error = Load(m_file.path, state, empty); error.Failed()) {
        ReportFailure(error, m_file.path);
        KeepAsUnsaved(state, QStringLiteral("%1 could not be read again: the calendar shown is not saved.").arg(m_title));
        return;
    }
    // An empty file loads nothing, so the shown calendar is kept and marked unsaved.
    if (empty) {
        KeepAsUnsaved(state, QStringLiteral("%1 was emptied by another program: the calendar shown is not saved.").arg(m_title));
        return;
    }
    // With the new disk state and a clean history, the calendar as read becomes the saved state.
    m_file.disk = state;
    m_keptDiskChange.reset();
    m_document.MarkSaved();
    emit documentShown();
    emit statusMessage(QStringLiteral("%1 was changed by another program and has been read again.").arg(m_title));
}

void FileCommands::KeepAsUnsaved(const FileState& disk, const QString& why)
{
    m_keptDiskChange = disk;
    m_document.MarkChangedOutsideHistory();
    emit statusMessage(why);
}

bool FileCommands::OfferRecovery()
{
    if (!m_recovery.OfferOrphans(m_prompter, [this](const tembrik::RecoveryState& state) { return RestoreUnsaved(state); }))
        return false;
    emit documentShown();
    return true;
}

bool FileCommands::RestoreUnsaved(const tembrik::RecoveryState& state)
{
    // The copy is taken as modified content; its path, if any, becomes the document's file and is
    // added to the recent list.
    if (!m_document.RestoreUnsaved(state.content))
        return false;
    if (state.path.empty())
        SetUntitled();
    else
        SetPath(tembrik::FilePath(state.path));
    // Of the disk state only the copy's stamp is known; the rest is left unset.
    m_file.disk = {state.stamp, std::nullopt, 0};
    return true;
}

bool FileCommands::Read(const tembrik::FilePath& path)
{
    // The file already shown, unchanged on disk, is not read again.
    if (IsOwnFile(path) && ChangeOnDisk() == FileChange::None)
        return true;
    FileState state;
    bool empty = false;
    if (const tembrik::FileError error = Load(path, state, empty); error.Failed()) {
        // The document refuses a file it cannot read whole and stays as it
        // was, unless the user takes the changes to it that a copy kept.
        const CopyOffer offer = m_recovery.OfferCopiesOf(
            path, FileErrorMessage(error, path), m_prompter,
            [this](const tembrik::RecoveryState& copy) { return RestoreUnsaved(copy); });
        // The failure is reported only when there was no copy to offer; with a copy, the question
        // already named it.
        if (offer == CopyOffer::None)
            ReportFailure(error, path);
        return offer == CopyOffer::Restored;
    }
    m_file.disk = state;
    m_keptDiskChange.reset();
    SetPath(path);
    m_document.MarkSaved();
    return true;
}

tembrik::FileError FileCommands::Load(const tembrik::FilePath& path, FileState& state, bool& empty)
{
    std::string bytes;
    // A read failure returns before the document is touched.
    if (const tembrik::FileError error = ReadWithState(path.Bytes(), bytes, state); error.Failed())
        return error;
    // An empty file loads nothing and is no failure.
    empty = bytes.empty();
    bool damaged = false;
    // Content the document cannot read whole counts as a format failure and leaves the document
    // unchanged.
    if (!empty && !m_document.SetContent(bytes, &damaged))
        return {tembrik::FileFailure::BadFormat, 0};
    if (damaged)
        m_prompter.Warn(QStringLiteral("%1 is damaged after its holiday rules: the rules are read, but public "
                                       "holidays or named holidays kept after the damage are lost.")
                            .arg(ShownName(path)));
    return {};
}

bool FileCommands::Write(const tembrik::FilePath& path)
{
    // Another window or program may have saved its own changes meanwhile.
    if (IsOwnFile(path) && ChangeOnDisk() == FileChange::Changed &&
        !m_prompter.Confirm(QStringLiteral("%1 has been changed by another program. Overwrite it?").arg(m_title)))
        return false;
    // The previous file stays until the new one is complete.
    const std::string content = m_document.GetContent();
    if (const tembrik::FileError error = tembrik::WriteRegularFile(path.Bytes(), content); error.Failed()) {
        // A failure with more to tell may have left the file damaged: the
        // copy of the changes outlives the window, whatever the user says.
        if (!error.detail.empty())
            m_recovery.KeepForNextStart(true);
        ReportFailure(error, path);
        return false;
    }
    // A successful write ends any keeping of the copy for the next start, and the disk state is
    // taken from the written content.
    m_recovery.KeepForNextStart(false);
    m_file.disk = StateOf(path.Bytes(), content);
    m_keptDiskChange.reset();
    m_document.MarkSaved();
    return true;
}

bool FileCommands::SaveUnder(const tembrik::FilePath& path)
{
    tembrik::FilePath name = path;
    if (name.IsEmpty()) {
        // Without a name the user is asked for one, starting from the current path or, for a new
        // calendar, from its title.
        name = m_prompter.AskSaveName(m_file.path.IsEmpty() ? tembrik::FilePath(m_title.toStdString()) : m_file.path);
        if (name.IsEmpty())
            return false;
    }
    if (!Write(name))
        return false;
    // The path changes only after a successful write, so a failed Save As keeps the old name.
    SetPath(name);
    return true;
}

void FileCommands::ReportFailure(const tembrik::FileError& error, const tembrik::FilePath& path)
{
    m_prompter.Warn(FileErrorMessage(error, path));
}

void FileCommands::SetPath(const tembrik::FilePath& path)
{
    // Stored absolute, so later comparisons and the recent list do not depend on the working
    // directory.
    m_file.path = path.Absolute();
    SetTitle(ShownTitle(m_file.path));
    m_recent.Add(m_file.path);
    emit recentFilesChanged();
}

void FileCommands::SetUntitled()
{
    // An untitled calendar adds nothing to the recent list.
    m_file.path = tembrik::FilePath();
    SetTitle(QStringLiteral("Untitled"));
}

void FileCommands::SetTitle(const QString& title)
{
    m_title = title;
    emit titleChanged(m_title);
}

bool FileCommands::IsOwnFile(const tembrik::FilePath& path) const
{
    // A new calendar owns no file, so no path can be its own.
    return !m_file.path.IsEmpty() && tembrik::IsSameExistingFile(m_file.path.Bytes(), path.Bytes());
}

FileChange FileCommands::ChangeOnDisk() const
{
    // A new calendar has nothing on disk that could change.
    return m_file.path.IsEmpty() ? FileChange::None : ChangeSince(m_file.disk, m_file.path.Bytes());
}
