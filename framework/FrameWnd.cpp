#include "framework/FrameWnd.h"

#include <QAction>
#include <QCoreApplication>

#include "framework/Document.h"
#include "framework/View.h"
#include "framework/WinApp.h"

namespace {
CFrameWnd* g_pMainWnd = nullptr;
}  // namespace

CFrameWnd* AfxGetMainWnd()
{
    return g_pMainWnd;
}

void AfxSetMainWnd(CFrameWnd* frame)
{
    g_pMainWnd = frame;
}

CFrameWnd::CFrameWnd(QWidget* parent) : QMainWindow(parent) {}

CFrameWnd::~CFrameWnd()
{
    if (g_pMainWnd == this)
        g_pMainWnd = nullptr;
}

QAction* CFrameWnd::CommandAction(int id)
{
    if (QAction* existing = FindAction(id))
        return existing;
    auto* action = new QAction(this);
    action->setData(id);
    addAction(action);
    connect(action, &QAction::triggered, this, [this, id] { RouteCommand(id); });
    return action;
}

QAction* CFrameWnd::FindAction(int id) const
{
    const QList<QAction*> own = actions();
    for (QAction* action : own) {
        if (action->data().toInt() == id)
            return action;
    }
    return nullptr;
}

void CFrameWnd::CheckMenuRadioItem(int first, int last, int id)
{
    for (int item = first; item <= last; ++item) {
        if (QAction* action = FindAction(item)) {
            action->setCheckable(true);
            action->setChecked(item == id);
        }
    }
}

CDocument* CFrameWnd::GetActiveDocument() const
{
    return m_pActiveView ? m_pActiveView->GetDocument() : nullptr;
}

bool CFrameWnd::RouteCommand(int id)
{
    if (m_pActiveView && m_pActiveView->OnCmdMsg(id))
        return true;
    if (CDocument* document = GetActiveDocument(); document && document->OnCmdMsg(id))
        return true;
    if (OnCmdMsg(id))
        return true;
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(id);
}

void CFrameWnd::OnUpdateFrameTitle()
{
    const QString appTitle = QCoreApplication::applicationName();
    const CDocument* document = GetActiveDocument();
    setWindowTitle(document ? document->GetTitle() + QStringLiteral(" - ") + appTitle : appTitle);
}
