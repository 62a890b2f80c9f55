#include "framework/Application.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QSettings>
#include <QStandardPaths>
#include <cstdio>
#include <sys/stat.h>

#include "framework/Document.h"
#include "framework/DocumentRecovery.h"
#include "framework/FileName.h"
#include "framework/Prompts.h"

namespace {

const QString kRecentFileSection = QStringLiteral("Recent File List");
const QString kRecentFileEntry = QStringLiteral("File%1");

// A recent file's name as the settings keep it: as text, or as its bytes when
// it has bytes that are not UTF-8.
QVariant RecentFileSetting(const QString& path)
{
    if (IsTextFileName(path))
        return path;
    const std::string bytes = FileNameToBytes(path);
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

QString RecentFileFromSetting(const QVariant& value)
{
    if (value.typeId() != QMetaType::QByteArray)
        return value.toString();
    const QByteArray bytes = value.toByteArray();
    return FileNameFromBytes(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

// The first of the files of the per-user settings of `organization` that
// exists and is no regular file; empty when there is none. They are the
// application's own file, the lock file the toolkit takes beside it while it
// writes it, and the organisation's file, which is read too. Opening a pipe or
// a device would wait for ever.
QString IrregularSettingsFile(const QString& organization)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString own = QStringLiteral("%1/%2/%3.conf").arg(folder, organization, QCoreApplication::applicationName());
    for (const QString& file : {own, own + QStringLiteral(".lock"), QStringLiteral("%1/%2.conf").arg(folder, organization)}) {
        struct stat status {};
        if (::stat(FileNameToBytes(file).c_str(), &status) == 0 && !S_ISREG(status.st_mode))
            return file;
    }
    return {};
}

// Closing the frame first asks whether to save a changed document; Cancel keeps
// the frame open.
class CloseGuard : public QObject {
public:
    explicit CloseGuard(Document* document) : m_document(document) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close && !m_document->SaveModified()) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    Document* m_document;
};

}  // namespace

Application::Application() = default;

Application::~Application()
{
    m_closeGuard.reset();
    m_recovery.reset();  // the window ends as the user chose: no copy is left
    if (m_frame && AfxGetMainWnd() == m_frame.get())
        AfxSetMainWnd(nullptr);
    m_frame.reset();  // the frame and its view go before the document they show
    m_document.reset();
}

void Application::SetRegistryKey(const QString& key)
{
    QCoreApplication::setOrganizationName(key);
    if (const QString file = IrregularSettingsFile(key); !file.isEmpty()) {
        std::fprintf(stderr, "%s: %s is not a regular file: starting with the default settings, which are not kept\n",
                     qPrintable(QCoreApplication::applicationName().toLower()), qPrintable(ShowableFileName(file)));
        return;
    }
    m_registryKey = key;
}

void Application::LoadStdProfileSettings(int maxFiles)
{
    m_maxRecentFiles = maxFiles;
    m_recentFiles.clear();
    if (m_registryKey.isEmpty())
        return;
    QSettings settings(m_registryKey, QCoreApplication::applicationName());
    settings.beginGroup(kRecentFileSection);
    for (int number = 1; number <= maxFiles; ++number) {
        const QString path = RecentFileFromSetting(settings.value(kRecentFileEntry.arg(number)));
        if (!path.isEmpty())
            m_recentFiles.append(path);
    }
}

QVariant Application::GetProfileValue(const QString& section, const QString& entry, const QVariant& fallback) const
{
    if (m_registryKey.isEmpty())
        return fallback;
    QSettings settings(m_registryKey, QCoreApplication::applicationName());
    return settings.value(section + QLatin1Char('/') + entry, fallback);
}

void Application::WriteProfileValue(const QString& section, const QString& entry, const QVariant& value) const
{
    if (m_registryKey.isEmpty())
        return;
    QSettings settings(m_registryKey, QCoreApplication::applicationName());
    settings.setValue(section + QLatin1Char('/') + entry, value);
}

void Application::AddToRecentFileList(const QString& path)
{
    const QString fullPath = AbsoluteFileName(path);
    m_recentFiles.removeAll(fullPath);
    m_recentFiles.prepend(fullPath);
    while (m_recentFiles.size() > m_maxRecentFiles)
        m_recentFiles.removeLast();
    WriteRecentFileList();
    UpdateRecentFileMenu();
}

void Application::RemoveFromRecentFileList(int index)
{
    if (index < 0 || index >= m_recentFiles.size())
        return;
    m_recentFiles.removeAt(index);
    WriteRecentFileList();
    UpdateRecentFileMenu();
}

void Application::WriteRecentFileList() const
{
    if (m_registryKey.isEmpty())
        return;
    QSettings settings(m_registryKey, QCoreApplication::applicationName());
    settings.beginGroup(kRecentFileSection);
    for (int number = 1; number <= m_maxRecentFiles; ++number) {
        if (number <= m_recentFiles.size())
            settings.setValue(kRecentFileEntry.arg(number), RecentFileSetting(m_recentFiles.at(number - 1)));
        else
            settings.remove(kRecentFileEntry.arg(number));
    }
}

void Application::CreateDocumentObjects()
{
    m_document = MakeDocument();
    m_frame = MakeFrame(*m_document);
    if (!AfxGetMainWnd())
        AfxSetMainWnd(m_frame.get());
    UpdateRecentFileMenu();
    // Opened or saved under a name: the name goes to the top of the list.
    QObject::connect(m_document.get(), &Document::pathChanged, m_document.get(),
                     [this](const QString& path) { AddToRecentFileList(path); });
    m_recovery = std::make_unique<DocumentRecovery>(m_document.get(), tembrik::RecoveryFolder());
    m_closeGuard = std::make_unique<CloseGuard>(m_document.get());
    m_frame->installEventFilter(m_closeGuard.get());
    // Whenever the user comes back to the window, the document's file is looked
    // at for changes by another program.
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, m_closeGuard.get(),
                     [this](Qt::ApplicationState state) {
                         if (state == Qt::ApplicationActive)
                             OfferReload(false);
                     });
}

bool Application::ProcessShellCommand(const CommandLineInfo& info)
{
    if (info.m_shellCommand == CommandLineInfo::FileOpen && info.m_fileName.isEmpty()) {
        AfxMessageBox(QStringLiteral("The calendar file name is empty."), QMessageBox::Warning);
        return false;
    }
    if (info.m_shellCommand == CommandLineInfo::FileOpen)
        return OpenDocumentFile(info.m_fileName) != nullptr;
    return OpenDocumentFile(QString()) != nullptr;
}

Document* Application::OpenDocumentFile(const QString& path)
{
    if (!m_document)
        CreateDocumentObjects();
    if (path.isEmpty()) {
        if (!m_document->OnNewDocument())
            return nullptr;
    } else if (!m_document->OnOpenDocument(AbsoluteFileName(path))) {
        // The document refuses a file it cannot read whole and stays as it was.
        return nullptr;
    }
    ShowDocument();
    return m_document.get();
}

bool Application::OfferRecovery()
{
    if (!m_recovery || !m_recovery->OfferOrphans())
        return false;
    ShowDocument();
    return true;
}

bool Application::SaveModifiedDocument() const
{
    return !m_document || m_document->SaveModified();
}

void Application::OnFileNew()
{
    // Nothing to renew before the first document exists.
    if (m_document && SaveModifiedDocument())
        OpenDocumentFile(QString());
}

bool Application::IsOpenDocument(const QString& path) const
{
    return m_document && m_document->IsSameFile(path);
}

void Application::OnFileOpen()
{
    const QString path = AfxPromptFileName(true);
    if (path.isEmpty())
        return;
    if (IsOpenDocument(path)) {
        OfferReload(true);
        return;
    }
    if (SaveModifiedDocument())
        OpenDocumentFile(path);
}

void Application::OfferReload(bool askAlways)
{
    if (m_checkingDisk || !m_document || !m_document->IsChangedOnDisk())
        return;
    const QString path = m_document->GetPathName();
    const tembrik::FileStamp now = tembrik::StampOf(FileNameToBytes(path));
    const bool ask = askAlways || m_document->IsModified();
    // A change the user chose to keep his own work over is not asked about again.
    if (ask && !askAlways && now == m_keptDiskChange)
        return;
    m_checkingDisk = true;  // the question itself changes which window is active
    QString question = QStringLiteral("%1 has been changed by another program. Reload it?").arg(m_document->GetTitle());
    if (m_document->IsModified())
        question += QStringLiteral(" Your changes would be lost.");
    const bool reload =
        !ask || AfxMessageBox(question, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    m_checkingDisk = false;
    if (reload)
        OpenDocumentFile(path);
    else
        m_keptDiskChange = now;
}

void Application::OnOpenRecentFile(int index)
{
    if (index < 0 || index >= m_recentFiles.size())
        return;
    // Saving the changes first may reorder the list: keep the chosen path.
    const QString path = m_recentFiles.at(index);
    if (IsOpenDocument(path)) {
        OfferReload(true);
        return;
    }
    if (!SaveModifiedDocument())
        return;
    if (!OpenDocumentFile(path))
        RemoveFromRecentFileList(m_recentFiles.indexOf(path));
}

void Application::OnAppExit()
{
    if (m_frame)
        m_frame->close();
}
