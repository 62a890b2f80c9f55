// A window that shows a document.
#pragma once

#include <QPointer>
#include <QWidget>

#include "framework/CommandTarget.h"
#include "framework/Document.h"

class View : public QWidget, public CommandTarget {
    Q_OBJECT
public:
    explicit View(QWidget* parent = nullptr);

    Document* GetDocument() const { return m_document; }
    // Shows `document` (or none): its updates reach OnUpdate from now on.
    void SetDocument(Document* document);

    // Called once after the document is attached, and whenever it is updated.
    virtual void OnInitialUpdate() { OnUpdate(); }
    virtual void OnUpdate() = 0;

private:
    QPointer<Document> m_document;
    QMetaObject::Connection m_update;
};
