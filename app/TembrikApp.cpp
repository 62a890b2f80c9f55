#include "app/TembrikApp.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>

#include "app/AboutBox.h"
#include "app/MainMenu.h"
#include "app/QuitAfterFirstPaint.h"
#include "document/TembrikDoc.h"
#include "frame/MainFrame.h"
#include "resources/AppIcon.h"
#include "resources/Resource.h"
#include "resources/StringTable.h"
#include "view/TembrikView.h"

namespace {

const QString kRegistryKey = QStringLiteral("Local AppWizard-Generated Applications");
constexpr int kRecentFiles = 4;
// Pixels of the thin borders that the limit leaves room for, and the spare.
constexpr int kBorder = 1;
constexpr int kSpareWidth = 5;
constexpr int kSpareHeight = 10;

}  // namespace

CTembrikApp::CTembrikApp()
{
    AddCommands({{res::ID_APP_ABOUT, [this] { OnAppAbout(); }, {}, {}}});
}

std::unique_ptr<CDocument> CTembrikApp::MakeDocument() const
{
    return std::make_unique<CTembrikDoc>();
}

std::unique_ptr<CFrameWnd> CTembrikApp::MakeFrame() const
{
    auto frame = std::make_unique<CMainFrame>();
    LoadMainMenu(*frame);
    return frame;
}

CView* CTembrikApp::MakeView(CFrameWnd& frame) const
{
    return new CTembrikView(&frame);
}

bool CTembrikApp::InitInstance(const CTembrikCommandLineInfo& info)
{
    QCoreApplication::setApplicationName(res::LoadString(res::AFX_IDS_APP_TITLE));
    QGuiApplication::setWindowIcon(QIcon(QPixmap::fromImage(res::LoadAppIcon())));
    SetRegistryKey(kRegistryKey);
    LoadStdProfileSettings(kRecentFiles);
    if (!ProcessShellCommand(info))
        return false;

    CMainFrame* frame = GetMainFrame();
    ApplySizeLimit();
    frame->setWindowTitle(res::LoadString(res::AFX_IDS_APP_TITLE));
    if (info.m_bQuitAfterFirstPaint)
        new QuitAfterFirstPaint(GetView());
    ShowAtLimitSize();
    return true;
}

void CTembrikApp::ShowAtLimitSize()
{
    CMainFrame* frame = GetMainFrame();
    // The window opens exactly as large as its limit, which is also the size it
    // returns to when the user restores it after maximizing. Window managers
    // differ in how they treat a maximize request with a smaller maximum size
    // (some ignore it, some fill the screen), so only a screen too small for
    // the limit gets one; the window then fills what the screen offers.
    const QSize limit = frame->maximumSize();
    frame->resize(limit);
    const QSize available = frame->screen()->availableGeometry().size();
    if (limit.width() > available.width() || limit.height() > available.height())
        frame->showMaximized();
    else
        frame->show();
}

void CTembrikApp::ApplySizeLimit()
{
    CMainFrame* frame = GetMainFrame();
    const CTembrikView* view = GetView();
    // Lay the frame out once to learn what its menu bar, toolbar, status bar and
    // date bar take around the view.
    frame->RecalcLayout();
    const QSize bars = frame->size() - view->size();
    const CalendarLayout& layout = view->GetLayout();
    frame->SetMaxTrackSize(layout.totalWidth + bars.width() + 3 * kBorder + kSpareWidth,
                           layout.totalHeight + bars.height() + 2 * kBorder + kSpareHeight);
}

CDocument* CTembrikApp::OpenDocumentFile(const QString& path)
{
    CDocument* document = CWinApp::OpenDocumentFile(path);
    if (document)
        GetMainFrame()->SyncYearField();
    return document;
}

void CTembrikApp::OnAppAbout()
{
    CAboutBox aboutBox;
    aboutBox.DoModal();
}

CMainFrame* CTembrikApp::GetMainFrame() const
{
    return static_cast<CMainFrame*>(GetFrame());
}

CTembrikDoc* CTembrikApp::GetTembrikDoc() const
{
    return static_cast<CTembrikDoc*>(GetDocument());
}

CTembrikView* CTembrikApp::GetView() const
{
    return static_cast<CTembrikView*>(CWinApp::GetView());
}
