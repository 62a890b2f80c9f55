#include "view/TembrikView.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <string>

#include "document/TembrikDoc.h"
#include "frame/MainFrame.h"
#include "framework/FrameWnd.h"
#include "resources/Resource.h"
#include "view/CalendarPicture.h"
#include "view/ViewFont.h"

CTembrikView::CTembrikView(QWidget* parent) : CView(parent)
{
    // Paints cover the whole area they are asked for, so Qt need not erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    OnCreate();
}

CTembrikView::~CTembrikView() = default;

void CTembrikView::OnCreate()
{
    m_font = CreateViewFont();
    const TextUnits units = MeasureTextUnits(m_font);
    m_layout.ComputeLayout(units.w, units.h);
}

CTembrikDoc* CTembrikView::GetDocument() const
{
    return static_cast<CTembrikDoc*>(CView::GetDocument());
}

const tembrik::YearGrid& CTembrikView::Grid() const
{
    static const tembrik::YearGrid empty{};
    const CTembrikDoc* document = GetDocument();
    return document ? document->m_yearGrid : empty;
}

CMainFrame* CTembrikView::MainFrame()
{
    return dynamic_cast<CMainFrame*>(AfxGetMainWnd());
}

QSize CTembrikView::sizeHint() const
{
    return PictureSize(m_layout);
}

// ---- Drawing -----------------------------------------------------------------

void CTembrikView::OnUpdate(CView* /*sender*/, long /*hint*/)
{
    // The next paint draws the calendar anew, without the hover frame; the
    // pointer state stays as it is.
    m_bPictureValid = false;
    m_bOutlineShown = false;
    update();
}

void CTembrikView::RenderIfNeeded()
{
    const qreal ratio = devicePixelRatioF();
    if (m_bPictureValid && m_picture.devicePixelRatio() == ratio)
        return;
    const QSize size = PictureSize(m_layout);
    if (m_picture.size() != size * ratio) {
        m_picture = QImage(size * ratio, QImage::Format_RGB32);
        m_picture.setDevicePixelRatio(ratio);
    }
    QPainter painter(&m_picture);
    DrawYearPicture(painter, m_layout, Grid(), m_font, &m_textStamps);
    m_bPictureValid = true;
}

void CTembrikView::OnDraw(QPainter& painter)
{
    RenderIfNeeded();
    painter.drawImage(0, 0, m_picture);
    // Beyond the picture: the background of the view.
    const QSize size = PictureSize(m_layout);
    if (width() > size.width())
        painter.fillRect(size.width(), 0, width() - size.width(), height(), kLightGrey);
    if (height() > size.height())
        painter.fillRect(0, size.height(), size.width(), height() - size.height(), kLightGrey);
    if (m_bOutlineShown)
        DrawOutline(painter);
}

void CTembrikView::paintEvent(QPaintEvent* /*event*/)
{
    // Qt clips the painter to the region that needs painting, so a small update
    // copies only that part of the picture.
    QPainter painter(this);
    OnDraw(painter);
}

// ---- Pointer tracking ----------------------------------------------------------

void CTembrikView::DrawOutline(QPainter& painter) const
{
    const CellRect cell = m_layout.GetDayCellRect(m_nHoverMonth, m_nHoverColumn, m_nHoverRow);
    CDC dc(painter);
    dc.SetPenColor(m_outlineColor);
    dc.MoveTo(cell.left, cell.top);
    dc.LineTo(cell.right, cell.top);
    dc.LineTo(cell.right, cell.bottom);
    dc.LineTo(cell.left, cell.bottom);
    dc.LineTo(cell.left, cell.top);
}

void CTembrikView::UpdateOutline(int monthIndex, int column, int row)
{
    const CellRect cell = m_layout.GetDayCellRect(monthIndex, column, row);
    update(cell.left, cell.top, cell.right - cell.left + 1, cell.bottom - cell.top + 1);
}

void CTembrikView::DrawHoverFrame(int monthIndex, int column, int row)
{
    if (column != m_nHoverColumn || row != m_nHoverRow || monthIndex != m_nHoverMonth) {
        EraseHoverFrame();
        const bool holiday = Grid()[tembrik::GridHolidayIndex(monthIndex, tembrik::CellIndex(column, row))] != 0;
        m_outlineColor = holiday ? kRed : kBlack;
        m_bOutlineShown = true;
        UpdateOutline(monthIndex, column, row);
    }
    m_nHoverMonth = monthIndex;
    m_nHoverColumn = column;
    m_nHoverRow = row;
    m_bFrame = 1;
}

void CTembrikView::EraseHoverFrame()
{
    // The window shows the picture again around the cell: light grey there, as
    // no text reaches the edge pixels of a day cell.
    if (m_bFrame)
        UpdateOutline(m_nHoverMonth, m_nHoverColumn, m_nHoverRow);
    m_bOutlineShown = false;
    m_nHoverMonth = m_nHoverColumn = m_nHoverRow = 20;
    m_bFrame = 0;
}

void CTembrikView::OnMouseMove(unsigned /*flags*/, std::int32_t x, std::int32_t y)
{
    QString text;
    for (int month = 0; month < tembrik::kMonths; ++month) {
        if (!m_layout.HitTestMonthBox(month, x, y))
            continue;
        int column = 0;
        int row = 0;
        // Boxes do not overlap: at most one month gets here, and the text is
        // still empty when it does.
        const bool inDayArea = m_layout.HitTestDayArea(month, x, y, column, row);
        const std::int32_t day = inDayArea ? Grid()[tembrik::GridDayIndex(month, tembrik::CellIndex(column, row))] : 0;
        if (day < 1) {
            EraseHoverFrame();
        } else {
            DrawHoverFrame(month, column, row);
            const CTembrikDoc* document = GetDocument();
            text = QString::asprintf("%d  %s  %d", day, kMonthNames[static_cast<std::size_t>(month)],
                                     document ? document->m_nYear : 0);
        }
    }
    if (CMainFrame* frame = MainFrame())
        frame->m_wndStatusBar.SetPaneText(frame->m_wndStatusBar.CommandToIndex(res::ID_INDICATOR_DATE), text);
}

void CTembrikView::OnLButtonUp(unsigned /*flags*/, std::int32_t x, std::int32_t y)
{
    for (int month = 0; month < tembrik::kMonths; ++month) {
        int column = 0;
        int row = 0;
        if (!m_layout.HitTestMonthBox(month, x, y) || !m_layout.HitTestDayArea(month, x, y, column, row))
            continue;
        const int field = m_nDateFieldToggle ? res::IDC_FIRST_DATE : res::IDC_SECOND_DATE;
        m_nDateFieldToggle = m_nDateFieldToggle ? 0 : 1;
        const CTembrikDoc* document = GetDocument();
        CMainFrame* frame = MainFrame();
        if (!document || !frame)
            continue;
        std::string dateText;
        const std::int32_t day = Grid()[tembrik::GridDayIndex(month, tembrik::CellIndex(column, row))];
        if (!document->FormatDate(dateText, day, month + 1, document->m_nYear))
            continue;
        if (auto* edit = qobject_cast<QLineEdit*>(frame->m_wndDateBar.GetDlgItem(field)))
            edit->setText(QString::fromStdString(dateText));
    }
}

void CTembrikView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint position = event->position().toPoint();
    OnMouseMove(0, position.x(), position.y());
    CView::mouseMoveEvent(event);
}

void CTembrikView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint position = event->position().toPoint();
        OnLButtonUp(0, position.x(), position.y());
    }
    CView::mouseReleaseEvent(event);
}
