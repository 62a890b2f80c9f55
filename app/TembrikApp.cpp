#include "app/TembrikApp.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>

#include "app/AboutDialog.h"
#include "app/MainMenu.h"
#include "app/QuitAfterFirstPaint.h"
#include "app/WindowStateCommands.h"
#include "document/CalendarDocument.h"
#include "frame/MainWindow.h"
#include "resources/AppIcon.h"
#include "view/YearView.h"

namespace {

const QString kRegistryKey = QStringLiteral("Local AppWizard-Generated Applications");
constexpr int kRecentFiles = 4;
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

}  // namespace

TembrikApp::TembrikApp() = default;

std::unique_ptr<Document> TembrikApp::MakeDocument() const
{
    return std::make_unique<CalendarDocument>();
}

std::unique_ptr<QMainWindow> TembrikApp::MakeFrame(Document& document)
{
    auto frame = std::make_unique<MainWindow>();
    LoadMainMenu(*frame);
    auto* view = new YearView(frame.get());
    view->SetDocument(static_cast<CalendarDocument*>(&document));
    frame->SetViewWindow(view);
    frame->SetActiveView(view);

    // The application's commands; the window carries out the others itself.
    const MainActions& actions = frame->Actions();
    MainWindow* window = frame.get();
    QObject::connect(actions.fileNew, &QAction::triggered, window, [this] { OnFileNew(); });
    QObject::connect(actions.fileOpen, &QAction::triggered, window, [this] { OnFileOpen(); });
    QObject::connect(actions.appExit, &QAction::triggered, window, [this] { OnAppExit(); });
    QObject::connect(window, &MainWindow::recentFileChosen, window, [this](int index) { OnOpenRecentFile(index); });
    QObject::connect(actions.viewToday, &QAction::triggered, window, [this] { OnViewToday(); });
    QObject::connect(actions.appAbout, &QAction::triggered, window, [this] { OnAppAbout(); });
    ConnectPrinting(*window);
    return frame;
}

void TembrikApp::ConnectPrinting(MainWindow& window)
{
    const MainActions& actions = window.Actions();
    QObject::connect(actions.filePrint, &QAction::triggered, &window,
                     [this] { m_printing.Print(GetMainFrame(), GetTembrikDoc()->GetYearGrid(), GetTembrikDoc()->GetYear()); });
    QObject::connect(actions.filePrintPreview, &QAction::triggered, &window, [this] {
        m_printing.Preview(GetMainFrame(), GetTembrikDoc()->GetYearGrid(), GetTembrikDoc()->GetYear());
    });
    QObject::connect(actions.filePrintSetup, &QAction::triggered, &window, [this] { m_printing.Setup(GetMainFrame()); });
}

void TembrikApp::ShowDocument() const
{
    GetView()->OnUpdate();
}

void TembrikApp::UpdateRecentFileMenu() const
{
    if (MainWindow* frame = GetMainFrame())
        frame->ShowRecentFiles(GetRecentFiles());
}

bool TembrikApp::InitInstance(const WindowArguments& info)
{
    QCoreApplication::setApplicationName(QStringLiteral("Tembrik"));
    // The desktop entry's name is the window's app id on Wayland and its
    // instance name on X11, so that the desktop finds its icon and launcher.
    QGuiApplication::setDesktopFileName(QStringLiteral(TEMBRIK_APP_ID));
    const ScopedInstanceName instanceName(TEMBRIK_APP_ID);
    QGuiApplication::setWindowIcon(QIcon(QPixmap::fromImage(res::LoadAppIcon())));
    SetRegistryKey(kRegistryKey);
    LoadStdProfileSettings(kRecentFiles);
    if (!ProcessShellCommand(info))
        return false;

    GetView()->ShowToday(GetProfileValue(kSettingsSection, kTodayEntry, true).toBool());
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
    OfferRecovery();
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
    WriteProfileValue(kSettingsSection, kTodayEntry, shown);
}

void TembrikApp::OnAppAbout()
{
    AboutDialog about(GetMainFrame());
    about.exec();
}

MainWindow* TembrikApp::GetMainFrame() const
{
    return static_cast<MainWindow*>(GetFrame());
}

CalendarDocument* TembrikApp::GetTembrikDoc() const
{
    return static_cast<CalendarDocument*>(GetDocument());
}

YearView* TembrikApp::GetView() const
{
    return GetMainFrame()->GetActiveView();
}
