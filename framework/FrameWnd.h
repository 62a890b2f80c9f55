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

    // The action of the menu or toolbar that carries command `id`, or nullptr.
    QAction* FindAction(int id) const;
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
