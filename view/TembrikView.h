// The year view: twelve month boxes of the shown year, holidays in red. It
// outlines the day under the pointer, shows that date in the status bar and
// writes clicked dates into the date bar.
#pragma once

#include <QFont>
#include <QImage>
#include <cstdint>

#include "calendar/Calendar.h"
#include "framework/View.h"
#include "view/CalendarLayout.h"
#include "view/DeviceContext.h"

class CTembrikDoc;
class CMainFrame;

class CTembrikView : public CView {
    Q_OBJECT
public:
    explicit CTembrikView(QWidget* parent = nullptr);
    ~CTembrikView() override;

    CTembrikDoc* GetDocument() const;
    const CalendarLayout& GetLayout() const { return m_layout; }

    // Schedules a repaint of the whole calendar; draws nothing itself.
    void OnUpdate(CView* sender, long hint) override;
    // Paints the calendar picture to `painter` at the client origin, and light
    // grey beyond it. Renders the picture first when it is out of date.
    void OnDraw(QPainter& painter);

    void OnMouseMove(unsigned flags, std::int32_t x, std::int32_t y);
    void OnLButtonUp(unsigned flags, std::int32_t x, std::int32_t y);
    // Makes (month, column, row) the hover cell and outlines it, unless it already is.
    void DrawHoverFrame(int monthIndex, int column, int row);
    // Overdraws the hover frame in light grey, if one is drawn, and forgets the hover cell.
    void EraseHoverFrame();

    QSize sizeHint() const override;

    // Pointer state
    std::int32_t m_nDateFieldToggle = 1;
    std::int32_t m_bFrame = 0;
    std::int32_t m_nHoverColumn = 20;
    std::int32_t m_nHoverRow = 20;
    std::int32_t m_nHoverMonth = 20;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Measures the view font and computes the layout; done once, at creation.
    void OnCreate();
    // Draws the calendar anew into m_window when it is out of date.
    void RenderIfNeeded();
    // The four lines around a day cell, drawn on the window in `color`.
    void OutlineCell(int monthIndex, int column, int row, const QColor& color);
    const tembrik::YearGrid& Grid() const;
    static CMainFrame* MainFrame();

    CalendarLayout m_layout;
    QFont m_font;
    TextRunCache m_textRuns;
    // What the window shows: the calendar picture plus the outlines drawn on it
    // since. Paints copy from it; a document update renders it anew.
    QImage m_window;
    bool m_bWindowValid = false;
};
