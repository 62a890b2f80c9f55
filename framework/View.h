// A window that shows a document.
#pragma once

#include <QPointer>
#include <QWidget>

#include "framework/CmdTarget.h"
#include "framework/Document.h"

class CView : public QWidget, public CCmdTarget {
    Q_OBJECT
public:
    explicit CView(QWidget* parent = nullptr);

    CDocument* GetDocument() const { return m_pDocument; }
    // Shows `document` (or none): its updates reach OnUpdate from now on.
    void SetDocument(CDocument* document);

    // Called once after the document is attached, and whenever it is updated.
    virtual void OnInitialUpdate() { OnUpdate(); }
    virtual void OnUpdate() = 0;

private:
    QPointer<CDocument> m_pDocument;
    QMetaObject::Connection m_update;
};
