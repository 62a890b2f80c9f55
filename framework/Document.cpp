#include "framework/Document.h"

#include <QFileInfo>

#include "framework/Prompts.h"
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

CDocument::~CDocument() = default;

void CDocument::SetPathName(const QString& path)
{
    const QFileInfo info(path);
    m_strPathName = info.absoluteFilePath();
    SetTitle(info.fileName());
    emit pathChanged(m_strPathName);
}

void CDocument::SetTitle(const QString& title)
{
    m_strTitle = title;
    emit titleChanged(m_strTitle);
}

void CDocument::SetModifiedFlag(bool modified)
{
    if (m_bModified == modified)
        return;
    m_bModified = modified;
    emit modifiedChanged(m_bModified);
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
