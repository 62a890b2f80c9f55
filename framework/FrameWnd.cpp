/*
 * Runs the main window of a document view. Each command id gets one QAction, and its id in the
 * action's data ties it back to the command. Commands go to the first of the active view, that
 * view's document, the frame and the application target that handles them, and after each one the
 * states of all actions are refreshed. The active document is always found through the active
 * view. SetActiveView links the frame to that document's signals: a title change rewrites the
 * caption, and any other change schedules the refresh, which also sets the window's
 * unsaved-changes mark. A single-shot timer with a zero interval turns many requests into one
 * refresh.
 */
#include "framework/FrameWnd.h"

#include <QAction>
#include <QCoreApplication>
#include <QFrame>
#include <QLayout>
#include <QScrollArea>

#include "framework/Document.h"
#include "framework/StatusBar.h"
#include "framework/View.h"
#include "resources/Resource.h"
#include "resources/MenuResource.h"
#include "resources/StringTable.h"

namespace {
// The destructor of the frame it names clears it, so AfxGetMainWnd does not go on answering a
// destroyed frame.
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

CFrameWnd::CFrameWnd(QWidget* parent) : QMainWindow(parent)
{
    for (const int barCommand : {res::ID_VIEW_TOOLBAR, res::ID_VIEW_STATUS_BAR}) {
        // A bar command counts as handled only while a live bar with its id exists, and its mark
        // is whether that bar is shown.
        AddCommands({{barCommand, [this, barCommand] { ToggleControlBar(barCommand); },
                      [this, barCommand] { return GetControlBar(barCommand) != nullptr; },
                      [this, barCommand] { return !GetControlBar(barCommand)->isHidden(); }}});
    }
    m_idleTimer.setSingleShot(true);
    // Starting the timer again while it waits only restarts it, so many ScheduleIdleUpdate calls
    // give one refresh.
    m_idleTimer.setInterval(0);
    connect(&m_idleTimer, &QTimer::timeout, this, [this] { OnIdleUpdateCmdUI(); });
}

CFrameWnd::~CFrameWnd()
{
    if (g_pMainWnd == this)
        g_pMainWnd = nullptr;
}

QAction* CFrameWnd::CommandAction(int id)
{
    // Looked up first, so each id keeps a single action however often it is asked for.
    if (QAction* existing = FindAction(id))
        return existing;
    auto* action = new QAction(this);
    // FindAction and the idle update read the command id back from here; actions with none read 0
    // and are skipped.
    action->setData(id);
    action->setObjectName(res::CommandName(id));
    const QString prompt = res::LoadPrompt(id);
    if (!prompt.isEmpty())
        action->setStatusTip(prompt);
    const QString toolTip = res::LoadToolTip(id);
    if (!toolTip.isEmpty())
        action->setToolTip(toolTip);
    // Added to the frame, the action is one of actions(), which the idle update walks.
    addAction(action);
    connect(action, &QAction::triggered, this, [this, id] { OnCommand(id, nullptr); });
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

void CFrameWnd::SetViewWindow(CView* view)
{
    auto* edge = new QScrollArea(this);
    edge->setObjectName(QStringLiteral("viewEdge"));
    edge->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    // The view takes the keyboard focus, not its edge.
    edge->setFocusPolicy(Qt::NoFocus);
    edge->setWidgetResizable(true);
    edge->setWidget(view);
    setCentralWidget(edge);
}

void CFrameWnd::RecalcLayout()
{
    layout()->activate();
}

void CFrameWnd::SetActiveView(CView* view)
{
    // The reports of the former view's document are cut off first, or a title change there would
    // still rewrite this frame's caption.
    for (const QMetaObject::Connection& connection : m_documentReports)
        disconnect(connection);
    m_documentReports.clear();
    m_pActiveView = view;
    if (CDocument* document = GetActiveDocument()) {
        // Several of these reports arriving together give one scheduled refresh, which also brings
        // the unsaved-changes mark up to date.
        m_documentReports = {
            connect(document, &CDocument::titleChanged, this, &CFrameWnd::OnUpdateFrameTitle),
            connect(document, &CDocument::updated, this, &CFrameWnd::ScheduleIdleUpdate),
            connect(document, &CDocument::modifiedChanged, this, &CFrameWnd::ScheduleIdleUpdate),
        };
    }
    // The route's first two targets changed, so the states are refreshed at once.
    OnIdleUpdateCmdUI();
}

CDocument* CFrameWnd::GetActiveDocument() const
{
    // Without an active view there is no active document.
    return m_pActiveView ? m_pActiveView->GetDocument() : nullptr;
}

bool CFrameWnd::OnCommand(int id, QWidget* control)
{
    (void)control;
    const bool handled = RouteCommand(id);
    OnIdleUpdateCmdUI();
    return handled;
}

bool CFrameWnd::RouteCommand(int id)
{
    CCmdTarget* handler = CommandHandler(id);
    return handler && handler->OnCmdMsg(id);
}

void CFrameWnd::OnUpdateFrameTitle()
{
    const QString appTitle = QCoreApplication::applicationName();
    const CDocument* document = GetActiveDocument();
    // "[*]" is where the toolkit shows the unsaved-changes mark.
    setWindowTitle(document ? document->GetTitle() + QStringLiteral("[*] - ") + appTitle : appTitle);
}

CCmdTarget* CFrameWnd::CommandHandler(int id) const
{
    // The frame itself is one of the targets that may carry the command out.
    CCmdTarget* const route[] = {m_pActiveView, GetActiveDocument(), const_cast<CFrameWnd*>(this), m_pAppTarget};
    for (CCmdTarget* target : route) {
        if (target && target->HandlesCommand(id))
            return target;
    }
    return nullptr;
}

bool CFrameWnd::IsCommandHandled(int id) const
{
    return CommandHandler(id) != nullptr;
}

std::optional<bool> CFrameWnd::IsCommandChecked(int id) const
{
    const CCmdTarget* handler = CommandHandler(id);
    // No handler means no mark at all.
    return handler ? handler->IsCommandChecked(id) : std::nullopt;
}

void CFrameWnd::OnIdleUpdateCmdUI()
{
    const QList<QAction*> own = actions();
    for (QAction* action : own) {
        const int id = action->data().toInt();
        if (id == 0)
            continue;
        action->setEnabled(IsCommandHandled(id));
        if (const std::optional<bool> checked = IsCommandChecked(id)) {
            // An action is made checkable only when its handler gives a mark, and nothing here
            // makes it uncheckable again.
            action->setCheckable(true);
            action->setChecked(*checked);
        }
    }
    const CDocument* document = GetActiveDocument();
    // This drives the toolkit's "[*]" mark in the caption; with no document, the mark is cleared.
    setWindowModified(document && document->IsModified());
    UpdateKeyLocks();
}

void CFrameWnd::ScheduleIdleUpdate()
{
    m_idleTimer.start();
}

void CFrameWnd::UpdateKeyLocks()
{
    // The cast gives nullptr when there is no such bar or it is not a CStatusBar, and then nothing
    // is shown.
    if (auto* statusBar = qobject_cast<CStatusBar*>(GetControlBar(res::AFX_IDW_STATUS_BAR)))
        statusBar->ShowKeyLocks(QueryKeyLocks());
}

void CFrameWnd::AddControlBar(int barId, QWidget* bar)
{
    m_controlBars.emplace_back(barId, bar);
}

QWidget* CFrameWnd::GetControlBar(int barId) const
{
    for (const auto& [id, bar] : m_controlBars) {
        // A destroyed bar leaves a null QPointer behind, which is passed over; the first live bar
        // with the id wins.
        if (id == barId && bar)
            return bar;
    }
    return nullptr;
}

void CFrameWnd::ToggleControlBar(int barId)
{
    QWidget* bar = GetControlBar(barId);
    // A hidden bar is shown and a shown bar is hidden.
    bar->setVisible(bar->isHidden());
}

QMenu* CFrameWnd::createPopupMenu()
{
    return nullptr;
}

void CFrameWnd::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The keyboard focus starts in the view, not in the first control of a bar.
    if (m_pActiveView && !focusWidget())
        m_pActiveView->setFocus();
    // Scheduled, not run now, so the refresh comes after the events of the show.
    ScheduleIdleUpdate();
}
