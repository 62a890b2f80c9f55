#include "framework/Document.h"

#include <QBuffer>
#include <QFile>
#include <algorithm>

#include "core/FileName.h"
#include "core/RegularFile.h"
#include "framework/Archive.h"
#include "framework/FileName.h"
#include "framework/FrameWnd.h"
#include "framework/Prompts.h"
#include "framework/RegularFile.h"
#include "framework/View.h"
#include "framework/WinApp.h"
#include "resources/Resource.h"

namespace {

void ReportFailure(const FileError& error, const QString& path)
{
    AfxMessageBox(FileErrorMessage(error, path), QMessageBox::Warning);
}

}  // namespace

CDocument::CDocument()
{
    AddCommands({
        {res::ID_FILE_SAVE, [this] { DoFileSave(); }, {}, {}},
        {res::ID_FILE_SAVE_AS, [this] { DoSave(QString()); }, {}, {}},
    });
}

CDocument::~CDocument()
{
    for (CView* view : m_views)
        view->SetDocument(nullptr);
}

void CDocument::SetPathName(const QString& path, bool addToRecentFiles)
{
    m_strPathName = AbsoluteFileName(path);
    SetTitle(ShowableFileName(FileNameFromBytes(tembrik::BaseName(FileNameToBytes(m_strPathName)))));
    if (CWinApp* app = AfxGetApp(); app && addToRecentFiles)
        app->AddToRecentFileList(m_strPathName);
}

void CDocument::SetTitle(const QString& title)
{
    m_strTitle = title;
    if (CFrameWnd* frame = AfxGetMainWnd())
        frame->OnUpdateFrameTitle();
}

void CDocument::AddView(CView* view)
{
    if (std::find(m_views.begin(), m_views.end(), view) != m_views.end())
        return;
    m_views.push_back(view);
    view->SetDocument(this);
}

void CDocument::RemoveView(CView* view)
{
    const auto found = std::find(m_views.begin(), m_views.end(), view);
    if (found == m_views.end())
        return;
    m_views.erase(found);
    view->SetDocument(nullptr);
}

void CDocument::UpdateAllViews(CView* sender, long hint)
{
    for (CView* view : m_views) {
        if (view != sender)
            view->OnUpdate(sender, hint);
        // The frame showing the view brings its command states up to date.
        if (auto* frame = qobject_cast<CFrameWnd*>(view->window()))
            frame->ScheduleIdleUpdate();
    }
}

bool CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.clear();
    SetTitle(QStringLiteral("Untitled"));
    SetModifiedFlag(false);
    return true;
}

bool CDocument::IsSameFile(const QString& path) const
{
    if (m_strPathName.isEmpty())
        return false;
    return tembrik::IsSameExistingFile(FileNameToBytes(m_strPathName), FileNameToBytes(path));
}

bool CDocument::IsChangedOnDisk() const
{
    if (m_strPathName.isEmpty())
        return false;
    const tembrik::FileStamp now = tembrik::StampOf(FileNameToBytes(m_strPathName));
    return now.exists && !(now == m_diskStamp);
}

void CDocument::StampFile(const QString& path)
{
    m_diskStamp = tembrik::StampOf(FileNameToBytes(path));
}

bool CDocument::OnOpenDocument(const QString& path)
{
    if (IsSameFile(path) && !IsChangedOnDisk())
        return true;
    QFile file;
    if (const FileError error = OpenRegularFile(file, path); error.Failed()) {
        ReportFailure(error, path);
        return false;
    }
    char first = 0;
    const qint64 peeked = file.peek(&first, 1);
    if (peeked < 0) {
        ReportFailure({FileFailure::ReadError, 0}, path);
        return false;
    }
    if (peeked > 0) {
        CArchive archive(&file, CArchive::load);
        try {
            Serialize(archive);
        } catch (const CArchiveException& failure) {
            const bool ioFailed = failure.GetCause() == CArchiveException::readError;
            ReportFailure({ioFailed ? FileFailure::ReadError : FileFailure::BadFormat, 0}, path);
            return false;
        }
    }
    StampFile(path);
    SetPathName(path);
    SetModifiedFlag(false);
    return true;
}

bool CDocument::OnSaveDocument(const QString& path)
{
    // Another window or program may have saved its own changes meanwhile.
    if (IsSameFile(path) && IsChangedOnDisk() &&
        AfxMessageBox(QStringLiteral("%1 has been changed by another program. Overwrite it?").arg(m_strTitle),
                      QMessageBox::Question, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return false;
    QBuffer content;
    content.open(QIODevice::WriteOnly);
    CArchive archive(&content, CArchive::store);
    Serialize(archive);

    // The previous file stays until the new one is complete.
    if (const FileError error = WriteRegularFile(path, content.data()); error.Failed()) {
        ReportFailure(error, path);
        return false;
    }
    StampFile(path);
    SetModifiedFlag(false);
    return true;
}

bool CDocument::SaveModified()
{
    if (!IsModified())
        return true;
    const auto answer = AfxMessageBox(QStringLiteral("Save changes to %1?").arg(m_strTitle), QMessageBox::Question,
                                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Yes)
        return DoFileSave();
    return answer == QMessageBox::No;
}

bool CDocument::DoFileSave()
{
    const bool canReplace = !m_strPathName.isEmpty() && tembrik::IsWritableFile(FileNameToBytes(m_strPathName));
    return DoSave(canReplace ? m_strPathName : QString());
}

bool CDocument::DoSave(const QString& path)
{
    QString name = path;
    if (name.isEmpty()) {
        name = AfxPromptFileName(false, m_strPathName.isEmpty() ? m_strTitle : m_strPathName);
        if (name.isEmpty())
            return false;
    }
    if (!OnSaveDocument(name))
        return false;
    SetPathName(name);
    return true;
}
