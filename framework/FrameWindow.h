// The main window of a document: menu, bars and the view in the middle.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <optional>
#include <utility>
#include <vector>

#include "framework/CommandTarget.h"

class QAction;
class View;

class FrameWindow : public QMainWindow, public CommandTarget {
    Q_OBJECT
public:
    // Handles ID_VIEW_TOOLBAR and ID_VIEW_STATUS_BAR: each hides and shows the
    // bar whose bar id is the command id, and its item is checked while the bar
    // is shown; a bar shown again comes back in its old place.
    explicit FrameWindow(QWidget* parent = nullptr);
    ~FrameWindow() override;

    // The one action of command `id`, shared by the menu, the toolbar and the
    // accelerators; made on first use, with the command string's prompt as its
    // status tip and its tooltip. Triggering it sends the command to OnCommand.
    QAction* CommandAction(int id);
    // The action of command `id`, or nullptr when none was made.
    QAction* FindAction(int id) const;
    // Every command reaches the frame here first: menu items, toolbar buttons
    // and accelerators. `control` is the control that sent it, or nullptr
    // (menus, accelerators, keys). Routes the command and answers whether
    // someone handled it.
    virtual bool OnCommand(int id, QWidget* control);
    // Routes command `id` to the active view, the document, this frame and the
    // application, in that order, until one handles it.
    bool RouteCommand(int id);
    // The application whose commands come last on the route (none until set).
    void SetAppTarget(CommandTarget* app) { m_appTarget = app; }
    // The document whose commands come after the view's (none until set).
    void SetDocumentTarget(CommandTarget* document) { m_documentTarget = document; }
    // True when the active view, the document, this frame or the application
    // handles command `id`.
    bool IsCommandHandled(int id) const;
    // The mark of command `id`'s item from the first of them that handles it.
    std::optional<bool> IsCommandChecked(int id) const;

    // Puts the view in the middle of the frame, inside a sunken edge that parts
    // it from the bars around it. The view fills the edge, but never shrinks
    // below its minimum size hint: where the edge is smaller, scroll bars reach
    // the rest.
    void SetViewWindow(View* view);
    // Lays out the bars and the view now rather than at the next pass of the
    // event loop, so that their sizes can be read.
    void RecalcLayout();

    View* GetActiveView() const { return m_activeView; }
    // Makes `view` (or none) the view that commands reach first. A frame may
    // also connect the view's reports to its bars.
    virtual void SetActiveView(View* view);

    // The caption becomes "<title> - <application title>", with the toolkit's
    // unsaved-changes mark (setWindowModified) after the document's title.
    void SetDocumentTitle(const QString& title);

    // The update of the commands' states, run after each command and whenever
    // the frame's view or its document changed: every command action is
    // enabled exactly when its command is handled, and an item with a mark is
    // checked as its handler says; the
    // status bar shows which keyboard locks are on.
    void OnIdleUpdateCmdUI();
    // Runs OnIdleUpdateCmdUI once the events waiting now have been handled.
    void ScheduleIdleUpdate();
    // The status bar, if any, shows which keyboard locks are on.
    void UpdateKeyLocks();

    // Makes `bar` the frame's bar with this bar id.
    void AddControlBar(int barId, QWidget* bar);
    // The bar with this bar id, or nullptr.
    QWidget* GetControlBar(int barId) const;

    // The bars cannot be hidden by a right click: no bar menu.
    QMenu* createPopupMenu() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The first of the active view, the document, this frame and the
    // application that handles command `id` now, or nullptr.
    CommandTarget* CommandHandler(int id) const;
    // Shows or hides the bar of a bar command.
    void ToggleControlBar(int barId);

    View* m_activeView = nullptr;
    CommandTarget* m_documentTarget = nullptr;
    CommandTarget* m_appTarget = nullptr;
    QTimer m_idleTimer;
    std::vector<std::pair<int, QPointer<QWidget>>> m_controlBars;
};

// The application's main window, or nullptr before it exists.
FrameWindow* AfxGetMainWnd();
void AfxSetMainWnd(FrameWindow* frame);
