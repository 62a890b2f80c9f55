#include "framework/View.h"

CView::CView(QWidget* parent) : QWidget(parent) {}

void CView::SetDocument(CDocument* document)
{
    disconnect(m_update);
    m_pDocument = document;
    if (document)
        m_update = connect(document, &CDocument::updated, this, &CView::OnUpdate);
}
