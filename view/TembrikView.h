// The year view: twelve month boxes of the shown year, holidays in red.
#pragma once

#include <cstdint>

#include "framework/View.h"
#include "view/CalendarLayout.h"

class CTembrikDoc;

class CTembrikView : public CView {
    Q_OBJECT
public:
    explicit CTembrikView(QWidget* parent = nullptr);
    ~CTembrikView() override;

    CTembrikDoc* GetDocument() const;
    const CalendarLayout& GetLayout() const { return m_layout; }

    void OnUpdate(CView* sender, long hint) override;

    // Pointer state
    std::int32_t m_nDateFieldToggle = 1;
    std::int32_t m_bFrame = 0;
    std::int32_t m_nHoverColumn = 20;
    std::int32_t m_nHoverRow = 20;
    std::int32_t m_nHoverMonth = 20;

private:
    CalendarLayout m_layout;
};
