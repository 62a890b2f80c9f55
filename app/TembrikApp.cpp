#include "app/TembrikApp.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <QStatusBar>

#include "app/AboutDialog.h"
#include "app/MainMenu.h"
#include "app/QuitAfterFirstPaint.h"
#include "app/WindowPrompter.h"
#include "app/WindowStateCommands.h"
#include "core/RecoveryFile.h"
#include "document/CalendarDocument.h"
#include "files/FileCommands.h"
#include "files/FileMessages.h"
#include "frame/MainWindow.h"
#include "frame/MessageBox.h"
#include "view/YearView.h"

namespace {

const QString kRegistryKey = QStringLiteral("Local AppWizard-Generated Applications");
// Where the choice of View > Today is kept.
const QString kSettingsSection = QStringLiteral("Settings");
const QString kTodayEntry = QStringLiteral("Today");
// Pixels of the thin borders that the limit leaves room for, and the spare.
constexpr int kBorder = 1;
constexpr int kSpareWidth = 5;
constexpr int kSpareHeight = 10;

// The toolkit takes the X11 instance name (the first part of WM_CLASS) from
// RESOURCE_NAME, else from the program's file name, when it makes its first
// window. Set only until the window is shown, unless the user set it: programs
// started later (the web browser) do not inherit it.
class ScopedInstanceName {
public:
    explicit ScopedInstanceName(const char* name) : m_set(!qEnvironmentVariableIsSet(kVariable))
    {
        if (m_set)
            qputenv(kVariable, name);
    }
    ~ScopedInstanceName()
    {
        if (m_set)
            qunsetenv(kVariable);
    }
    ScopedInstanceName(const ScopedInstanceName&) = delete;
    ScopedInstanceName& operator=(const ScopedInstanceName&) = delete;

private:
    static constexpr const char* kVariable = "RESOURCE_NAME";
    bool m_set;
};

// Closing the window first asks whether to save a changed calendar; Cancel
// keeps the window open.
class CloseGuard : public QObject {
public:
    explicit CloseGuard(FileCommands& files) : m_files(files) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close && !m_files.SaveModified()) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    FileCommands& m_files;
};

// The program's icon in every size the desktop's icon theme has, so that a
// task bar or a window switcher never enlarges a small one.
QIcon WindowIcon()
{
    QIcon icon;
    for (const QFileInfo& file : QDir(QStringLiteral(":/images/icons")).entryInfoList(QDir::Files))
        icon.addFile(file.filePath());
    return icon;
}

}  // namespace

TembrikApp::TembrikApp() : TembrikApp(std::make_unique<WindowPrompter>(), nullptr) {}

TembrikApp::TembrikApp(Prompter& prompter) : TembrikApp(nullptr, &prompter) {}

TembrikApp::TembrikApp(std::unique_ptr<WindowPrompter> ownPrompter, Prompter* prompter)
    : m_document(std::make_unique<CalendarDocument>()),
      m_ownPrompter(std::move(ownPrompter)),
      m_prompter(prompter ? prompter : m_ownPrompter.get()),
      m_files(std::make_unique<FileCommands>(*m_document, *m_prompter, m_settings, tembrik::RecoveryFolder())),
      m_holidays(std::make_unique<PublicHolidayCommands>(*m_document, *m_prompter))
{
    m_document->SetRegionLoader([this](const std::string& code) { return m_holidays->LoadRegion(code); });
}

TembrikApp::~TembrikApp()
{
    m_closeGuard.reset();
    m_files.reset();  // the window ends as the user chose: no copy is left
    m_frame.reset();  // the frame and its view go before the document they show
}

void TembrikApp::CreateWindow()
{
    m_frame = std::make_unique<MainWindow>();
    LoadMainMenu(*m_frame);
    if (m_ownPrompter)
        m_ownPrompter->SetWindow(m_frame.get());
    m_view = new YearView(m_frame.get());
    m_view->SetDocument(m_document.get());
    m_frame->SetViewWindow(m_view);
    m_frame->SetDocument(m_document.get());
    m_frame->SetActiveView(m_view);
    MainWindow* frame = m_frame.get();
    ConnectCommands(*frame);
    QObject::connect(m_files.get(), &FileCommands::titleChanged, frame, &MainWindow::SetDocumentTitle);
    QObject::connect(m_files.get(), &FileCommands::recentFilesChanged, frame, [this] { ShowRecentFiles(); });
    QObject::connect(m_files.get(), &FileCommands::documentShown, frame, [this] { ShowDocument(); });
    QObject::connect(m_files.get(), &FileCommands::statusMessage, frame,
                     [frame](const QString& text) { frame->statusBar()->showMessage(text); });
    m_closeGuard = std::make_unique<CloseGuard>(*m_files);
    frame->installEventFilter(m_closeGuard.get());
    // Whenever the user comes back to the window, the calendar's file is
    // looked at for changes by another program.
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, m_closeGuard.get(),
                     [this](Qt::ApplicationState state) {
                         if (state == Qt::ApplicationActive)
                             m_files->OfferReload(false);
                     });
}

void TembrikApp::ConnectCommands(MainWindow& window)
{
    const MainActions& actions = window.Actions();
    const auto onTrigger = [&window](QAction* action, auto slot) {
        QObject::connect(action, &QAction::triggered, &window, slot);
    };
    onTrigger(actions.fileNew, [this] { m_files->New(); });
    onTrigger(actions.fileOpen, [this] { m_files->Open(); });
    onTrigger(actions.fileSave, [this] { m_files->Save(); });
    onTrigger(actions.fileSaveAs, [this] { m_files->SaveAs(); });
    QObject::connect(&window, &MainWindow::recentFileChosen, &window, [this](int index) { m_files->OpenRecent(index); });
    QObject::connect(&window, &MainWindow::fileDropped, &window,
                     [this](const QByteArray& path) { m_files->OpenNamed(tembrik::FilePath(path.toStdString())); });
    onTrigger(actions.appExit, [this] { OnAppExit(); });
    onTrigger(actions.viewToday, [this] { OnViewToday(); });
    onTrigger(actions.helpManual, [] { AboutDialog::openManual(); });
    onTrigger(actions.appAbout, [this] { OnAppAbout(); });
    onTrigger(actions.optionsPublicHolidays, [this] { m_holidays->ChooseRegion(GetMainFrame()); });
    onTrigger(actions.fileImportHolidays, [this] { m_holidays->ImportHolidays(); });
    onTrigger(actions.filePrint,
              [this] { m_printing.Print(GetMainFrame(), GetTembrikDoc()->GetYearGrid(), GetTembrikDoc()->GetYear()); });
    onTrigger(actions.filePrintPreview,
              [this] { m_printing.Preview(GetMainFrame(), GetTembrikDoc()->GetYearGrid(), GetTembrikDoc()->GetYear()); });
    onTrigger(actions.filePrintSetup, [this] { m_printing.Setup(GetMainFrame()); });
}

void TembrikApp::ShowRecentFiles() const
{
    QStringList names;
    for (const tembrik::FilePath& path : m_files->Recent().Files())
        names << ShownName(path);
    m_frame->ShowRecentFiles(names);
}

void TembrikApp::ShowDocument() const
{
    m_view->OnUpdate();
}

bool TembrikApp::InitInstance(const WindowArguments& info)
{
    QCoreApplication::setApplicationName(QStringLiteral("Tembrik"));
    // The desktop entry's name is the window's app id on Wayland and its
    // instance name on X11, so that the desktop finds its icon and launcher.
    QGuiApplication::setDesktopFileName(QStringLiteral(TEMBRIK_APP_ID));
    const ScopedInstanceName instanceName(TEMBRIK_APP_ID);
    QGuiApplication::setWindowIcon(WindowIcon());
    m_settings.Open(kRegistryKey);
    if (info.m_file && info.m_file->IsEmpty()) {
        m_prompter->Warn(QStringLiteral("The calendar file name is empty."));
        return false;
    }
    CreateWindow();
    if (!m_files->Start(info.m_file))
        return false;

    GetView()->ShowToday(m_settings.Value(kSettingsSection, kTodayEntry, true).toBool());
    ApplySizeLimit();
    if (info.m_quitAfterFirstPaint)
        new QuitAfterFirstPaint(GetView());
    if (info.m_windowStateCommands)
        new WindowStateCommands(GetMainFrame());
    ShowAtLimitSize();
    // The keys work the calendar from the start, and the outline shows where.
    GetView()->setFocus();
    GetView()->ShowKeyboardStart();
    // Unsaved changes of a window that ended without a word are offered back
    // over the shown window.
    m_files->OfferRecovery();
    return true;
}

void TembrikApp::ShowAtLimitSize()
{
    MainWindow* frame = GetMainFrame();
    // The window opens exactly as large as its limit, which is also the size it
    // returns to when the user restores it after maximizing. Window managers
    // differ in how they treat a maximize request with a smaller maximum size
    // (some ignore it, some fill the screen), so only a screen too small for
    // the limit and a window frame gets one; the window then fills what the
    // screen offers and scrolls what does not fit, and is restored to what
    // fits on that screen.
    const QSize limit = frame->GetMaxTrackSize();
    const QSize room = frame->screen()->availableGeometry().size() - kWindowFrameAllowance;
    frame->resize(limit.boundedTo(room));
    if (limit.width() > room.width() || limit.height() > room.height())
        frame->showMaximized();
    else
        frame->show();
}

void TembrikApp::ApplySizeLimit()
{
    MainWindow* frame = GetMainFrame();
    // Lay the frame out once to learn what its menu bar, toolbar, status bar and
    // date bar take around the view's edge.
    frame->RecalcLayout();
    const QSize bars = frame->size() - frame->centralWidget()->contentsRect().size();
    const CalendarLayout& layout = GetView()->GetLayout();
    frame->SetMaxTrackSize(layout.totalWidth + bars.width() + 3 * kBorder + kSpareWidth,
                           layout.totalHeight + bars.height() + 2 * kBorder + kSpareHeight);
}

void TembrikApp::OnViewToday()
{
    const bool shown = !GetView()->IsTodayShown();
    GetView()->ShowToday(shown);
    m_settings.SetValue(kSettingsSection, kTodayEntry, shown);
}

void TembrikApp::OnAppAbout()
{
    AboutDialog about(GetMainFrame());
    about.exec();
}

void TembrikApp::OnAppExit()
{
    if (m_frame)
        m_frame->close();
}
