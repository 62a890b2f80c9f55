/*
 * Carries out the frame's commands: each command id gets one QAction in the frame's own action
 * list, and the id stored in its data ties it back to the command. A triggered action goes through
 * OnCommand to the first of the active view, the document target, the frame and the application
 * target that handles the id. After each command, every action's enabled and checked state is
 * refreshed. The same refresh also runs from a zero-interval single-shot timer, so several
 * requests made before the event loop turns give one update. Bars are kept by bar id, and a
 * module-wide pointer names the main window.
 */
#include "framework/FrameWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QFrame>
#include <QLayout>
#include <QScrollArea>

#include "framework/StatusBar.h"
#include "framework/View.h"
#include "resources/Resource.h"
#include "resources/MenuResource.h"
#include "resources/StringTable.h"

namespace {
// The destructor of the frame it names clears it, so AfxGetMainWnd does not go on answering a
// destroyed frame.
FrameWindow* g_pMainWnd = nullptr;
}  // namespace

FrameWindow* AfxGetMainWnd()
{
    return g_pMainWnd;
}

void AfxSetMainWnd(FrameWindow* frame)
{
    g_pMainWnd = frame;
}

FrameWindow::FrameWindow(QWidget* parent) : QMainWindow(parent)
{
    for (const int barCommand : {res::ID_VIEW_TOOLBAR, res::ID_VIEW_STATUS_BAR}) {
        // A bar command counts as handled only while a live bar with its id is registered, and its
        // mark is whether that bar is shown.
        AddCommands({{barCommand, [this, barCommand] { ToggleControlBar(barCommand); },
                      [this, barCommand] { return GetControlBar(barCommand) != nullptr; },
                      [this, barCommand] { return !GetControlBar(barCommand)->isHidden(); }}});
    }
    m_idleTimer.setSingleShot(true);
    // Starting the timer again while it waits only restarts it, so many ScheduleIdleUpdate calls
    // give one update.
    m_idleTimer.setInterval(0);
    connect(&m_idleTimer, &QTimer::timeout, this, [this] { OnIdleUpdateCmdUI(); });
}

FrameWindow::~FrameWindow()
{
    if (g_pMainWnd == this)
        g_pMainWnd = nullptr;
}

QAction* FrameWindow::CommandAction(int id)
{
    // Looked up first, so each id keeps a single action however often it is asked for.
    if (QAction* existing = FindAction(id))
        return existing;
    auto* action = new QAction(this);
    // FindAction and the idle update read the command id back from here.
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

QAction* FrameWindow::FindAction(int id) const
{
    const QList<QAction*> own = actions();
    for (QAction* action : own) {
        if (action->data().toInt() == id)
            return action;
    }
    return nullptr;
}

void FrameWindow::SetViewWindow(View* view)
{
    auto* edge = new QScrollArea(this);
    edge->setObjectName(QStringLiteral("viewEdge"));
    edge->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    // The view takes the keyboard focus, not its edge.
    edge->setFocusPolicy(Qt::NoFocus);
    // The view grows with the edge; where the edge is smaller than the view's minimum size, scroll
    // bars reach the rest.
    edge->setWidgetResizable(true);
    edge->setWidget(view);
    setCentralWidget(edge);
}

void FrameWindow::RecalcLayout()
{
    layout()->activate();
}

void FrameWindow::SetActiveView(View* view)
{
    m_activeView = view;
    // The first target of the route changed, so the states are refreshed at once.
    OnIdleUpdateCmdUI();
}

bool FrameWindow::OnCommand(int id, QWidget* control)
{
    (void)control;
    const bool handled = RouteCommand(id);
    // A command may change which commands are handled or checked, so the states follow right away.
    OnIdleUpdateCmdUI();
    return handled;
}

bool FrameWindow::RouteCommand(int id)
{
    CommandTarget* handler = CommandHandler(id);
    // False when no target handles the id.
    return handler && handler->OnCmdMsg(id);
}

void FrameWindow::SetDocumentTitle(const QString& title)
{
    // "[*]" is where the toolkit shows the unsaved-changes mark.
    setWindowTitle(title + QStringLiteral("[*] - ") + QCoreApplication::applicationName());
}

CommandTarget* FrameWindow::CommandHandler(int id) const
{
    // The frame itself is one of the targets that may carry the command out.
    CommandTarget* const route[] = {m_activeView, m_documentTarget, const_cast<FrameWindow*>(this), m_appTarget};
    // Null targets are passed over, and the first that handles the id wins, so a view that handles
    // an id hides the document's, the frame's and the application's handler for it.
    for (CommandTarget* target : route) {
        if (target && target->HandlesCommand(id))
            return target;
    }
    return nullptr;
}

bool FrameWindow::IsCommandHandled(int id) const
{
    return CommandHandler(id) != nullptr;
}

std::optional<bool> FrameWindow::IsCommandChecked(int id) const
{
    const CommandTarget* handler = CommandHandler(id);
    // No handler means no mark at all.
    return handler ? handler->IsCommandChecked(id) : std::nullopt;
}

void FrameWindow::OnIdleUpdateCmdUI()
{
    const QList<QAction*> own = actions();
    for (QAction* action : own) {
        const int id = action->data().toInt();
        // Actions with no id, whose data reads as 0, are not commands.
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
    UpdateKeyLocks();
}

void FrameWindow::ScheduleIdleUpdate()
{
    m_idleTimer.start();
}

void FrameWindow::UpdateKeyLocks()
{
    // The cast gives nullptr when there is no such bar or it is not a StatusBar, and then nothing
    // is shown.
    if (auto* statusBar = qobject_cast<StatusBar*>(GetControlBar(res::AFX_IDW_STATUS_BAR)))
        statusBar->ShowKeyLocks(QueryKeyLocks());
}

void FrameWindow::AddControlBar(int barId, QWidget* bar)
{
    // Bars are appended, and GetControlBar answers the first live one with the id.
    m_controlBars.emplace_back(barId, bar);
}

QWidget* FrameWindow::GetControlBar(int barId) const
{
    for (const auto& [id, bar] : m_controlBars) {
        // A destroyed bar leaves a null QPointer behind, which is passed over.
        if (id == barId && bar)
            return bar;
    }
    return nullptr;
}

void FrameWindow::ToggleControlBar(int barId)
{
    QWidget* bar = GetControlBar(barId);
    // A hidden bar is shown and a shown bar is hidden.
    bar->setVisible(bar->isHidden());
}

QMenu* FrameWindow::createPopupMenu()
{
    return nullptr;
}

void FrameWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The keyboard focus starts in the view, not in the first control of a bar.
    if (m_activeView && !focusWidget())
        m_activeView->setFocus();
    // Scheduled, not run now, so the update comes after the events of the show.
    ScheduleIdleUpdate();
}
