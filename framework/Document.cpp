#include "framework/Document.h"

#include <QFileInfo>
#include <algorithm>

#include "framework/FrameWnd.h"
#include "framework/Prompts.h"
#include "framework/RegularFile.h"
#include "framework/View.h"
#include "framework/WinApp.h"
#include "resources/Resource.h"

namespace {

void ReportFailure(FileFailure failure, const QString& path)
{
    AfxMessageBox(FileFailureMessage(failure, path), QMessageBox::Warning);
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
    const QFileInfo info(path);
    m_strPathName = info.absoluteFilePath();
    SetTitle(info.fileName());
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
    const QString own = QFileInfo(m_strPathName).canonicalFilePath();
    return !own.isEmpty() && own == QFileInfo(path).canonicalFilePath();
}

bool CDocument::OnOpenDocument(const QString& path)
{
    if (IsSameFile(path))
        return true;
    if (const FileFailure failure = ReadFile(path); failure != FileFailure::None) {
        ReportFailure(failure, path);
        return false;
    }
    SetPathName(path);
    SetModifiedFlag(false);
    return true;
}

bool CDocument::OnSaveDocument(const QString& path)
{
    if (const FileFailure failure = WriteFile(path); failure != FileFailure::None) {
        ReportFailure(failure, path);
        return false;
    }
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
    const QFileInfo info(m_strPathName);
    const bool canReplace = !m_strPathName.isEmpty() && info.exists() && info.isWritable();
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
