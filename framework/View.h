// A window that shows a document.
#pragma once

#include <QWidget>

#include "framework/CmdTarget.h"

class CDocument;

class CView : public QWidget, public CCmdTarget {
    Q_OBJECT
public:
    explicit CView(QWidget* parent = nullptr);
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }

    // Called by the document when the view is attached to or detached from it.
    void SetDocument(CDocument* document) { m_pDocument = document; }

    // Called once after the document is attached, and by UpdateAllViews.
    virtual void OnInitialUpdate() { OnUpdate(nullptr, 0); }
    virtual void OnUpdate(CView* sender, long hint) = 0;

private:
    CDocument* m_pDocument = nullptr;
};
