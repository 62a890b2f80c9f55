// The main window of a document: menu, bars and the view in the middle.
#pragma once

#include <QMainWindow>

#include "framework/CmdTarget.h"

class QAction;
class CDocument;
class CView;

class CFrameWnd : public QMainWindow, public CCmdTarget {
    Q_OBJECT
public:
    explicit CFrameWnd(QWidget* parent = nullptr);
    ~CFrameWnd() override;

    // The one action of command `id`, shared by the menu, the toolbar and the
    // accelerators; made on first use. Triggering it routes the command.
    QAction* CommandAction(int id);
    // The action of command `id`, or nullptr when none was made.
    QAction* FindAction(int id) const;
    // Routes command `id` to the active view, its document, this frame and the
    // application, in that order, until one handles it.
    virtual bool RouteCommand(int id);
    // Gives item `id` the radio mark and clears it from the other items of first..last.
    void CheckMenuRadioItem(int first, int last, int id);

    CView* GetActiveView() const { return m_pActiveView; }
    void SetActiveView(CView* view) { m_pActiveView = view; }
    CDocument* GetActiveDocument() const;

    // Rewrites the caption as "<document title> - <application title>".
    virtual void OnUpdateFrameTitle();

private:
    CView* m_pActiveView = nullptr;
};

// The application's main window, or nullptr before it exists.
CFrameWnd* AfxGetMainWnd();
void AfxSetMainWnd(CFrameWnd* frame);
