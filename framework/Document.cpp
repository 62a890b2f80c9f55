/*
 * Runs a document's file life cycle: new, open, save, save-as, the save prompt, and restoring
 * unsaved content. It tracks the path, title and modified flag, and a disk stamp taken after each
 * read or write. IsSameFile and IsChangedOnDisk compare that stamp with the file now, to skip
 * rereading an unchanged file and to ask before overwriting another program's changes. Derived
 * classes do the reading and writing through ReadFile and WriteFile; their failures are shown in a
 * message box.
 */
#include "framework/Document.h"

#include "core/FileName.h"
#include "core/RegularFile.h"
#include "framework/FileName.h"
#include "framework/Prompts.h"

namespace {

void ReportFailure(const FileError& error, const QString& path)
{
    AfxMessageBox(FileErrorMessage(error, path), QMessageBox::Warning);
}

}  // namespace

Document::Document() = default;

Document::~Document() = default;

void Document::SetPathName(const QString& path)
{
    m_pathName = AbsoluteFileName(path);
    SetTitle(FileTitle(m_pathName));
    emit pathChanged(m_pathName);
}

void Document::SetTitle(const QString& title)
{
    m_title = title;
    emit titleChanged(m_title);
}

void Document::SetModifiedFlag(bool modified)
{
    // modifiedChanged fires only when the flag flips; edited fires on every mark, even an already
    // modified document.
    if (m_modified != modified) {
        m_modified = modified;
        emit modifiedChanged(m_modified);
    }
    if (modified)
        emit edited();
}

void Document::SetUntitled()
{
    m_pathName.clear();
    SetTitle(QStringLiteral("Untitled"));
}

bool Document::OnNewDocument()
{
    DeleteContents();
    SetUntitled();
    SetModifiedFlag(false);
    return true;
}

bool Document::RestoreUnsaved(const QString& path, const tembrik::FileStamp& stamp, std::string_view content)
{
    // Modified before the content comes: no state of the content is what the
    // file holds, not even the first one.
    const bool wasModified = IsModified();
    SetModifiedFlag();
    if (!SetContent(content)) {
        // Puts the earlier flag back, so a refused content leaves the document as it was.
        SetModifiedFlag(wasModified);
        return false;
    }
    if (path.isEmpty())
        SetUntitled();
    else
        SetPathName(path);
    m_diskStamp = stamp;
    return true;
}

bool Document::IsSameFile(const QString& path) const
{
    if (m_pathName.isEmpty())
        return false;
    return tembrik::IsSameExistingFile(FileNameToBytes(m_pathName), FileNameToBytes(path));
}

bool Document::IsChangedOnDisk() const
{
    if (m_pathName.isEmpty())
        return false;
    const tembrik::FileStamp now = tembrik::StampOf(FileNameToBytes(m_pathName));
    // A file that no longer exists reports no change.
    return now.exists && !(now == m_diskStamp);
}

void Document::StampFile(const QString& path)
{
    m_diskStamp = tembrik::StampOf(FileNameToBytes(path));
}

bool Document::OnOpenDocument(const QString& path)
{
    if (IsSameFile(path) && !IsChangedOnDisk())
        return true;
    if (const FileError error = ReadFile(path); error.Failed()) {
        ReportFailure(error, path);
        return false;
    }
    // The stamp is taken from the file just read, the base for later IsChangedOnDisk checks.
    StampFile(path);
    SetPathName(path);
    SetModifiedFlag(false);
    return true;
}

bool Document::OnSaveDocument(const QString& path)
{
    // Another window or program may have saved its own changes meanwhile.
    if (IsSameFile(path) && IsChangedOnDisk() &&
        AfxMessageBox(QStringLiteral("%1 has been changed by another program. Overwrite it?").arg(m_title),
                      QMessageBox::Question, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return false;
    // The previous file stays until the new one is complete.
    if (const FileError error = WriteFile(path); error.Failed()) {
        ReportFailure(error, path);
        return false;
    }
    // Stamping after the write keeps this save from looking like another program's change next
    // time.
    StampFile(path);
    SetModifiedFlag(false);
    return true;
}

bool Document::SaveModified()
{
    if (!IsModified())
        return true;
    const auto answer = AfxMessageBox(QStringLiteral("Save changes to %1?").arg(m_title), QMessageBox::Question,
                                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Yes)
        return DoFileSave();
    // Cancel gives false, so the caller stops what it was doing.
    return answer == QMessageBox::No;
}

bool Document::DoFileSave()
{
    // An untitled document, or one whose file is not writable, gets an empty path, so DoSave asks
    // for a name as Save As does.
    const bool canReplace = !m_pathName.isEmpty() && tembrik::IsWritableFile(FileNameToBytes(m_pathName));
    return DoSave(canReplace ? m_pathName : QString());
}

bool Document::DoSave(const QString& path)
{
    QString name = path;
    if (name.isEmpty()) {
        // The suggested name is the title when untitled, else the current path.
        name = AfxPromptFileName(false, m_pathName.isEmpty() ? m_title : m_pathName);
        if (name.isEmpty())
            return false;
    }
    if (!OnSaveDocument(name))
        return false;
    // The name is taken only after a successful save; a failed save keeps the old one.
    SetPathName(name);
    return true;
}
