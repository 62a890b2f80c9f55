/*
 * The application object registers itself as the global instance, keeps the recent-file list in
 * memory and mirrors it to QSettings under the registry key, and rebuilds the recent-file menu
 * items after each change. Commands arrive through OnCmdMsg, which handles only what
 * HandlesCommand accepts, and go on to the single document template; New, Open and a recent file
 * first ask the document to save its changes. Print Setup loads its page-setup object on first
 * use.
 */
#include "framework/WinApp.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

#include "framework/Document.h"
#include "framework/FrameWnd.h"
#include "framework/PageSetup.h"
#include "framework/Prompts.h"
#include "framework/SingleDocTemplate.h"
#include "resources/Resource.h"

namespace {

// Set by the constructor and cleared by the destructor only while it still points at that object.
CWinApp* g_pApp = nullptr;

const QString kRecentFileSection = QStringLiteral("Recent File List");
// Entries are numbered from 1: File1, File2 and so on.
const QString kRecentFileEntry = QStringLiteral("File%1");
// Keeps the menu item's own text, shown while the recent-file list is empty.
constexpr const char* kPlaceholderProperty = "placeholderText";

// A path as menu text: "&" stands for itself, not for a mnemonic.
QString RecentFileText(int index, const QString& path)
{
    // Doubling "&" keeps it literal; index 0 with "a&b" gives "&1 a&&b", shown as "1 a&b" with 1
    // as the mnemonic.
    QString shown = path;
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QStringLiteral("&%1 %2").arg(index + 1).arg(shown);
}

// Puts `action` right after `previous` in every menu that holds `previous`.
void InsertAfter(QAction* previous, QAction* action)
{
    // An action can sit in several menus, and each of them gets the new action.
    const QList<QObject*> holders = previous->associatedObjects();
    for (QObject* holder : holders) {
        auto* menu = qobject_cast<QMenu*>(holder);
        // An action already in the menu is skipped, so refreshing the menu again adds no
        // duplicates.
        if (!menu || menu->actions().contains(action))
            continue;
        const QList<QAction*> items = menu->actions();
        // Past the last item, value() returns nullptr, and insertAction with nullptr appends at
        // the end.
        menu->insertAction(items.value(items.indexOf(previous) + 1), action);
    }
}

}  // namespace

CWinApp* AfxGetApp()
{
    return g_pApp;
}

CWinApp::CWinApp()
{
    // The most recently constructed application becomes the global one.
    g_pApp = this;
}

CWinApp::~CWinApp()
{
    // The template, with its frame and document, is destroyed while g_pApp still points here.
    m_pDocTemplate.reset();
    if (g_pApp == this)
        g_pApp = nullptr;
}

void CWinApp::SetRegistryKey(const QString& key)
{
    m_strRegistryKey = key;
    QCoreApplication::setOrganizationName(key);
}

void CWinApp::LoadStdProfileSettings(int maxFiles)
{
    m_nMaxRecentFiles = maxFiles;
    m_recentFiles.clear();
    // Without a registry key nothing is read and the list stays empty.
    if (m_strRegistryKey.isEmpty())
        return;
    QSettings settings(m_strRegistryKey, QCoreApplication::applicationName());
    settings.beginGroup(kRecentFileSection);
    // Empty entries are skipped, so gaps close up: with only File1 and File3 set, the list holds
    // two paths.
    for (int number = 1; number <= maxFiles; ++number) {
        const QString path = settings.value(kRecentFileEntry.arg(number)).toString();
        if (!path.isEmpty())
            m_recentFiles.append(path);
    }
}

void CWinApp::AddToRecentFileList(const QString& path)
{
    // Absolute paths make two spellings of one file a single entry; removeAll and then prepend
    // moves an existing entry to the top instead of repeating it.
    const QString fullPath = QFileInfo(path).absoluteFilePath();
    m_recentFiles.removeAll(fullPath);
    m_recentFiles.prepend(fullPath);
    while (m_recentFiles.size() > m_nMaxRecentFiles)
        m_recentFiles.removeLast();
    WriteRecentFileList();
    UpdateRecentFileMenu();
}

void CWinApp::RemoveFromRecentFileList(int index)
{
    // Guards against -1 from indexOf and against stale indexes.
    if (index < 0 || index >= m_recentFiles.size())
        return;
    m_recentFiles.removeAt(index);
    WriteRecentFileList();
    UpdateRecentFileMenu();
}

void CWinApp::WriteRecentFileList() const
{
    if (m_strRegistryKey.isEmpty())
        return;
    QSettings settings(m_strRegistryKey, QCoreApplication::applicationName());
    settings.beginGroup(kRecentFileSection);
    // Keys beyond the list are removed so that entries from a longer list do not come back: with a
    // maximum of 4 and two files, File1 and File2 are set and File3 and File4 are removed.
    for (int number = 1; number <= m_nMaxRecentFiles; ++number) {
        if (number <= m_recentFiles.size())
            settings.setValue(kRecentFileEntry.arg(number), m_recentFiles.at(number - 1));
        else
            settings.remove(kRecentFileEntry.arg(number));
    }
}

void CWinApp::UpdateRecentFileMenu() const
{
    CFrameWnd* frame = AfxGetMainWnd();
    QAction* first = frame ? frame->FindAction(res::ID_FILE_MRU_FILE1) : nullptr;
    if (!first)
        return;  // the menu has no recent-file list
    // The placeholder is saved once, before the first action's text is overwritten with a path.
    if (!first->property(kPlaceholderProperty).isValid())
        first->setProperty(kPlaceholderProperty, first->text());
    QAction* previous = nullptr;
    for (int index = 0; index < m_nMaxRecentFiles; ++index) {
        QAction* action = frame->CommandAction(res::ID_FILE_MRU_FILE1 + index);
        // Each later action is placed right after the one before it, so the entries stay in list
        // order.
        if (previous)
            InsertAfter(previous, action);
        const bool listed = index < m_recentFiles.size();
        action->setText(listed ? RecentFileText(index, m_recentFiles.at(index))
                               : first->property(kPlaceholderProperty).toString());
        action->setEnabled(listed);
        // With an empty list the first entry stays visible, disabled and showing the placeholder;
        // the entries after it are hidden.
        action->setVisible(listed || index == 0);
        previous = action;
    }
}

void CWinApp::AddDocTemplate(std::unique_ptr<CSingleDocTemplate> docTemplate)
{
    m_pDocTemplate = std::move(docTemplate);
}

bool CWinApp::ProcessShellCommand(const CCommandLineInfo& info)
{
    // A FileOpen command opens the named file; every other command makes a new, untitled document.
    if (info.m_nShellCommand == CCommandLineInfo::FileOpen)
        return OpenDocumentFile(info.m_strFileName) != nullptr;
    return m_pDocTemplate && m_pDocTemplate->OpenDocumentFile(QString()) != nullptr;
}

CDocument* CWinApp::OpenDocumentFile(const QString& path)
{
    return m_pDocTemplate ? m_pDocTemplate->OpenDocumentFile(path) : nullptr;
}

bool CWinApp::SaveModifiedDocument() const
{
    CDocument* document = m_pDocTemplate ? m_pDocTemplate->GetDocument() : nullptr;
    // Having no document counts as nothing to save.
    return !document || document->SaveModified();
}

void CWinApp::OnFileNew()
{
    if (m_pDocTemplate && SaveModifiedDocument())
        m_pDocTemplate->OpenDocumentFile(QString());
}

bool CWinApp::IsOpenDocument(const QString& path) const
{
    const CDocument* document = m_pDocTemplate ? m_pDocTemplate->GetDocument() : nullptr;
    return document && document->IsSameFile(path);
}

void CWinApp::OnFileOpen()
{
    const QString path = AfxPromptFileName(true);
    // An empty path means the dialog was cancelled; choosing the file that is already open does
    // nothing.
    if (path.isEmpty() || IsOpenDocument(path) || !SaveModifiedDocument())
        return;
    OpenDocumentFile(path);
}

void CWinApp::OnOpenRecentFile(int index)
{
    if (index < 0 || index >= m_recentFiles.size())
        return;
    // Saving the changes first may reorder the list: keep the chosen path.
    const QString path = m_recentFiles.at(index);
    if (IsOpenDocument(path) || !SaveModifiedDocument())
        return;
    // The entry is looked up again by path, because saving may have changed its index.
    if (!OpenDocumentFile(path))
        RemoveFromRecentFileList(m_recentFiles.indexOf(path));
}

void CWinApp::OnFilePrintSetup()
{
    // Loaded on first use; after a failure the pointer stays null, so the next call tries again.
    if (!m_pPageSetup) {
        QString error;
        m_pPageSetup = LoadPageSetup(error);
        if (!m_pPageSetup) {
            AfxMessageBox(QStringLiteral("Print Setup is not available: %1").arg(error));
            return;
        }
    }
    m_pPageSetup->Run(AfxGetMainWnd());
}

void CWinApp::OnAppExit()
{
    // Closing goes through the frame's close event, where the template's close guard may stop it.
    if (CFrameWnd* frame = AfxGetMainWnd())
        frame->close();
}

bool CWinApp::OnCmdMsg(int id)
{
    // Only ids that HandlesCommand accepts get this far, so the default case below sees only
    // recent-file ids that hold a file.
    if (!HandlesCommand(id))
        return false;
    switch (id) {
    case res::ID_FILE_NEW:
        OnFileNew();
        break;
    case res::ID_FILE_OPEN:
        OnFileOpen();
        break;
    case res::ID_FILE_PRINT_SETUP:
        OnFilePrintSetup();
        break;
    case res::ID_APP_EXIT:
        OnAppExit();
        break;
    default:
        OnOpenRecentFile(id - res::ID_FILE_MRU_FILE1);
        break;
    }
    return true;
}

bool CWinApp::HandlesCommand(int id) const
{
    switch (id) {
    case res::ID_FILE_NEW:
    case res::ID_FILE_OPEN:
    case res::ID_FILE_PRINT_SETUP:
    case res::ID_APP_EXIT:
        return true;
    default:
        // An entry of the recent-file list, while it holds a file.
        return id >= res::ID_FILE_MRU_FILE1 && id - res::ID_FILE_MRU_FILE1 < m_recentFiles.size();
    }
}
