#include "framework/View.h"

View::View(QWidget* parent) : QWidget(parent) {}

void View::SetDocument(Document* document)
{
    disconnect(m_update);
    m_document = document;
    if (document)
        m_update = connect(document, &Document::updated, this, &View::OnUpdate);
}
