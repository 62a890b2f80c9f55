// The main window of a document: menu, bars and the view in the middle.
#pragma once

#include <QMainWindow>
#include <QTimer>

#include "framework/CmdTarget.h"

class QAction;
class CDocument;
class CView;

class CFrameWnd : public QMainWindow, public CCmdTarget {
    Q_OBJECT
public:
    // The property of a bar widget that holds its bar id.
    static constexpr const char* kBarIdProperty = "barId";

    explicit CFrameWnd(QWidget* parent = nullptr);
    ~CFrameWnd() override;

    // The one action of command `id`, shared by the menu, the toolbar and the
    // accelerators; made on first use, with the command string's prompt as its
    // status tip and its tooltip. Triggering it sends the command to OnCommand.
    QAction* CommandAction(int id);
    // The action of command `id`, or nullptr when none was made.
    QAction* FindAction(int id) const;
    // Every command reaches the frame here first: menu items, toolbar buttons,
    // accelerators and the push buttons of dialog bars. `control` is the control
    // that sent it, or nullptr (menus, accelerators, keys). Routes the command and
    // answers whether someone handled it.
    virtual bool OnCommand(int id, QWidget* control);
    // Routes command `id` to the active view, its document, this frame and the
    // application, in that order, until one handles it.
    virtual bool RouteCommand(int id);
    // True when the active view, its document, this frame or the application
    // handles command `id`.
    bool IsCommandHandled(int id) const;
    // Gives item `id` the radio mark and clears it from the other items of first..last.
    void CheckMenuRadioItem(int first, int last, int id);

    // Puts the view in the middle of the frame, inside a sunken edge that parts
    // it from the bars around it.
    void SetViewWindow(CView* view);
    // Lays out the bars and the view now rather than at the next pass of the
    // event loop, so that their sizes can be read.
    void RecalcLayout();

    CView* GetActiveView() const { return m_pActiveView; }
    // Makes `view` (or none) the view that commands reach first; a frame may
    // also connect the view's reports to its bars.
    virtual void SetActiveView(CView* view) { m_pActiveView = view; }
    CDocument* GetActiveDocument() const;

    // Rewrites the caption as "<document title> - <application title>".
    virtual void OnUpdateFrameTitle();

    // The idle-time update of the commands' states: every command action and
    // every push button of a dialog bar is enabled exactly when its command is
    // handled; the View menu's bar items are checked while their bar is shown;
    // the status bar shows which keyboard locks are on.
    virtual void OnIdleUpdateCmdUI();
    // Runs OnIdleUpdateCmdUI once the events waiting now have been handled.
    void ScheduleIdleUpdate();

    // The bar with this bar id (kBarIdProperty), or nullptr.
    QWidget* GetControlBar(int barId) const;

    // ID_VIEW_TOOLBAR and ID_VIEW_STATUS_BAR hide and show the bar whose bar id
    // is the command id; a bar shown again comes back in its old place.
    bool OnCmdMsg(int id) override;
    bool HandlesCommand(int id) const override;

    // The bars cannot be hidden by a right click: no bar menu.
    QMenu* createPopupMenu() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    CView* m_pActiveView = nullptr;
    QTimer m_idleTimer;
};

// The application's main window, or nullptr before it exists.
CFrameWnd* AfxGetMainWnd();
void AfxSetMainWnd(CFrameWnd* frame);
