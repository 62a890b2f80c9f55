#include "app/TembrikApp.h"

#include <QApplication>
#include <QIcon>
#include <QMenuBar>
#include <QPixmap>
#include <QTimer>

#include "app/AboutBox.h"
#include "app/MainMenu.h"
#include "document/TembrikDoc.h"
#include "frame/MainFrame.h"
#include "framework/SingleDocTemplate.h"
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

std::unique_ptr<CSingleDocTemplate> MakeTemplate()
{
    return std::make_unique<CSingleDocTemplate>(
        [] { return std::make_unique<CTembrikDoc>(); },
        [] {
            auto frame = std::make_unique<CMainFrame>();
            LoadMainMenu(*frame);
            return std::unique_ptr<CFrameWnd>(std::move(frame));
        },
        [](CFrameWnd* frame) { return new CTembrikView(frame); });
}

// Ends the program once `widget` has been painted, after the paint is done.
class QuitAfterFirstPaint : public QObject {
public:
    explicit QuitAfterFirstPaint(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }
};

}  // namespace

CTembrikApp::CTembrikApp() = default;

bool CTembrikApp::InitInstance(const CTembrikCommandLineInfo& info)
{
    QCoreApplication::setApplicationName(res::LoadString(res::AFX_IDS_APP_TITLE));
    QGuiApplication::setWindowIcon(QIcon(QPixmap::fromImage(res::LoadAppIcon())));
    SetRegistryKey(kRegistryKey);
    LoadStdProfileSettings(kRecentFiles);
    AddDocTemplate(MakeTemplate());
    if (!ProcessShellCommand(info))
        return false;

    CMainFrame* frame = GetMainFrame();
    ApplySizeLimit();
    frame->setWindowTitle(res::LoadString(res::AFX_IDS_APP_TITLE));
    if (info.m_bQuitAfterFirstPaint)
        new QuitAfterFirstPaint(GetView());
    frame->showMaximized();
    return true;
}

void CTembrikApp::ApplySizeLimit()
{
    CMainFrame* frame = GetMainFrame();
    const CalendarLayout& layout = GetView()->GetLayout();
    const int dateBarWidth = frame->m_wndDateBar.isVisible() || !frame->m_wndDateBar.isHidden()
                                 ? frame->m_wndDateBar.sizeHint().width()
                                 : 0;
    const int width = layout.m_nTotalWidth + dateBarWidth + 3 * kBorder + kSpareWidth;
    const int height = layout.m_nTotalHeight + frame->m_wndToolBar.sizeHint().height() +
                       frame->m_wndStatusBar.sizeHint().height() + 2 * kBorder + frame->menuBar()->sizeHint().height() +
                       kSpareHeight;
    frame->SetMaxTrackSize(width, height);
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

bool CTembrikApp::OnCmdMsg(int id)
{
    if (id != res::ID_APP_ABOUT)
        return CWinApp::OnCmdMsg(id);
    OnAppAbout();
    return true;
}

bool CTembrikApp::HandlesCommand(int id) const
{
    return id == res::ID_APP_ABOUT || CWinApp::HandlesCommand(id);
}

CMainFrame* CTembrikApp::GetMainFrame() const
{
    return GetDocTemplate() ? static_cast<CMainFrame*>(GetDocTemplate()->GetFrame()) : nullptr;
}

CTembrikDoc* CTembrikApp::GetCalendar() const
{
    return GetDocTemplate() ? static_cast<CTembrikDoc*>(GetDocTemplate()->GetDocument()) : nullptr;
}

CTembrikView* CTembrikApp::GetView() const
{
    return GetDocTemplate() ? static_cast<CTembrikView*>(GetDocTemplate()->GetView()) : nullptr;
}
