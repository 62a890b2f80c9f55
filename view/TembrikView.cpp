#include "view/TembrikView.h"

#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStringBuilder>
#include <algorithm>
#include <optional>
#include <string>

#include "document/TembrikDoc.h"
#include "resources/Resource.h"
#include "view/CalendarPicture.h"
#include "view/YearViewAccessible.h"

QString DateWords(const tembrik::Date& date, QLatin1StringView gap)
{
    return QString::number(date.day) % gap %
           QLatin1StringView(tembrik::kMonthNames[static_cast<std::size_t>(date.month - 1)]) % gap %
           QString::number(date.year);
}

CTembrikView::CTembrikView(QWidget* parent) : CView(parent)
{
    // Paints cover the whole area they are asked for, so Qt need not erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    // Tab and a click give the view the keyboard focus for the arrow keys.
    setFocusPolicy(Qt::StrongFocus);
    InstallYearViewAccessible();
    setAccessibleName(QStringLiteral("Year calendar"));
    connect(this, &CTembrikView::outlinedDayChanged, this, [this] { NotifyOutlinedDayChanged(this); });
    OnCreate();
}

CTembrikView::~CTembrikView() = default;

void CTembrikView::OnCreate()
{
    const ViewGeometry geometry;
    m_font = geometry.font;
    m_layout = geometry.layout;
}

CTembrikDoc* CTembrikView::GetDocument() const
{
    return static_cast<CTembrikDoc*>(CView::GetDocument());
}

std::int32_t CTembrikView::ShownYear() const
{
    const CTembrikDoc* document = GetDocument();
    return document ? document->GetYear() : 0;
}

tembrik::Date CTembrikView::DateAt(const tembrik::GridCell& cell) const
{
    return {ShownYear(), cell.monthIndex + 1, Grid().DayAt(cell)};
}

const tembrik::YearGrid& CTembrikView::Grid() const
{
    static const tembrik::YearGrid empty{};
    const CTembrikDoc* document = GetDocument();
    return document ? document->GetYearGrid() : empty;
}

QSize CTembrikView::sizeHint() const
{
    return PictureSize(m_layout);
}

QSize CTembrikView::minimumSizeHint() const
{
    return {m_layout.totalWidth, m_layout.totalHeight};
}

// ---- Drawing -----------------------------------------------------------------

void CTembrikView::OnUpdate()
{
    // The next paint draws the calendar anew, without the hover frame; the
    // pointer state stays as it is.
    NotifyDaysChanged(this);
    if (m_bOutlineShown) {
        m_bOutlineShown = false;
        emit outlinedDayChanged();
    }
    update();
}

void CTembrikView::OnDraw(QPainter& painter, const QRect& area)
{
    // Drawn straight into the window's back buffer, which reaches the screen in
    // one piece; a small update (the hover frame) draws only the months it meets.
    DrawYearPictureArea(painter, m_layout, Grid(), m_font, &m_textRuns, area);
    // Beyond the picture: the background of the view.
    const QSize size = PictureSize(m_layout);
    if (width() > size.width())
        painter.fillRect(size.width(), 0, width() - size.width(), height(), kLightGrey);
    if (height() > size.height())
        painter.fillRect(0, size.height(), size.width(), height() - size.height(), kLightGrey);
    if (m_bOutlineShown)
        DrawOutline(painter);
}

void CTembrikView::paintEvent(QPaintEvent* event)
{
    // Qt clips the painter to the region that needs painting.
    QPainter painter(this);
    OnDraw(painter, event->rect());
}

// ---- Pointer and keyboard tracking ---------------------------------------------

void CTembrikView::DrawOutline(QPainter& painter) const
{
    const CellRect cell = m_layout.GetDayCellRect(*m_hoverCell);
    CDC dc(painter);
    dc.SetPenColor(m_outlineColor);
    dc.MoveTo(cell.left, cell.top);
    dc.LineTo(cell.right, cell.top);
    dc.LineTo(cell.right, cell.bottom);
    dc.LineTo(cell.left, cell.bottom);
    dc.LineTo(cell.left, cell.top);
}

QRegion CTembrikView::OutlinePixels(const tembrik::GridCell& cell) const
{
    const CellRect rect = m_layout.GetDayCellRect(cell);
    const QRect outline(rect.left, rect.top, rect.right - rect.left + 1, rect.bottom - rect.top + 1);
    return QRegion(outline).subtracted(outline.adjusted(1, 1, -1, -1));
}

QRegion CTembrikView::TakeOffHoverFrame()
{
    // The window shows the picture again along the outline: light grey there,
    // as no text reaches the edge pixels of a day cell.
    const QRegion drawn = m_hoverCell ? OutlinePixels(*m_hoverCell) : QRegion();
    m_bOutlineShown = false;
    m_hoverCell.reset();
    return drawn;
}

void CTembrikView::DrawHoverFrame(const tembrik::GridCell& cell)
{
    const bool moved = m_hoverCell != cell;
    if (moved) {
        // One repaint covers the old outline and the new one, and nothing else.
        const QRegion changed = TakeOffHoverFrame();
        m_outlineColor = Grid().HolidayAt(cell) != 0 ? kRed : kBlack;
        m_bOutlineShown = true;
        update(changed.united(OutlinePixels(cell)));
    }
    m_hoverCell = cell;
    m_nLastHoverMonth = cell.monthIndex;
    if (moved)
        emit outlinedDayChanged();
}

void CTembrikView::EraseHoverFrame()
{
    const bool shown = m_bOutlineShown;
    update(TakeOffHoverFrame());
    if (shown)
        emit outlinedDayChanged();
}

QString CTembrikView::TrackCell(const tembrik::GridCell& cell)
{
    if (Grid().DayAt(cell) < 1) {
        EraseHoverFrame();
        return {};
    }
    DrawHoverFrame(cell);
    return DateWords(DateAt(cell), QLatin1StringView("  "));
}

void CTembrikView::PickCell(const tembrik::GridCell& cell)
{
    const int field = m_bFirstDateNext ? res::IDC_FIRST_DATE : res::IDC_SECOND_DATE;
    m_bFirstDateNext = !m_bFirstDateNext;
    const CTembrikDoc* document = GetDocument();
    if (!document)
        return;
    std::string dateText;
    if (document->FormatDate(dateText, DateAt(cell)))
        emit dayPicked(field, DateTextToField(dateText));
}

std::optional<tembrik::Date> CTembrikView::OutlinedDay() const
{
    if (!m_bOutlineShown)
        return std::nullopt;
    return DateAt(*m_hoverCell);
}

void CTembrikView::OnMouseMove(std::int32_t x, std::int32_t y)
{
    QString text;
    for (int month = 0; month < tembrik::kMonths; ++month) {
        if (!m_layout.HitTestMonthBox(month, x, y))
            continue;
        // Boxes do not overlap: at most one month gets here.
        int column = 0;
        int row = 0;
        if (m_layout.HitTestDayArea(month, x, y, column, row))
            text = TrackCell({month, column, row});
        else
            EraseHoverFrame();
    }
    emit datePaneTextChanged(text);
}

void CTembrikView::OnLButtonUp(std::int32_t x, std::int32_t y)
{
    for (int month = 0; month < tembrik::kMonths; ++month) {
        int column = 0;
        int row = 0;
        if (m_layout.HitTestMonthBox(month, x, y) && m_layout.HitTestDayArea(month, x, y, column, row))
            PickCell({month, column, row});
    }
}

void CTembrikView::MoveOutline(int days)
{
    if (!GetDocument())
        return;  // no days to outline
    const std::int32_t year = ShownYear();
    tembrik::Date target{year, m_nLastHoverMonth + 1, 1};
    if (m_bOutlineShown) {
        // The outline stops at the first and last day of the year.
        target = std::clamp(tembrik::AddDays(DateAt(*m_hoverCell), days), tembrik::Date{year, 1, 1},
                            tembrik::Date{year, tembrik::kMonths, 31});
    } else {
        // A hover cell kept through an update is not shown; forget it so that
        // the outline is drawn even on that cell.
        EraseHoverFrame();
    }
    if (const std::optional<tembrik::GridCell> cell = Grid().CellOf(target.month - 1, target.day))
        emit datePaneTextChanged(TrackCell(*cell));
}

bool CTembrikView::OnKeyDown(int key)
{
    switch (key) {
    case Qt::Key_Left:
        MoveOutline(-1);
        return true;
    case Qt::Key_Right:
        MoveOutline(1);
        return true;
    case Qt::Key_Up:
        MoveOutline(-tembrik::kWeekdays);
        return true;
    case Qt::Key_Down:
        MoveOutline(tembrik::kWeekdays);
        return true;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_bOutlineShown)
            PickCell(*m_hoverCell);
        return true;
    default:
        return false;
    }
}

void CTembrikView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint position = event->position().toPoint();
    OnMouseMove(position.x(), position.y());
    CView::mouseMoveEvent(event);
}

void CTembrikView::enterEvent(QEnterEvent* event)
{
    const QPoint position = event->position().toPoint();
    OnMouseMove(position.x(), position.y());
    CView::enterEvent(event);
}

void CTembrikView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint position = event->position().toPoint();
        OnLButtonUp(position.x(), position.y());
    }
    CView::mouseReleaseEvent(event);
}

void CTembrikView::focusInEvent(QFocusEvent* event)
{
    // Reached with Tab: the outline shows where the arrow keys start.
    const Qt::FocusReason reason = event->reason();
    if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) && !m_bOutlineShown)
        MoveOutline(0);
    CView::focusInEvent(event);
    // Qt tells listeners that the view has the focus after this returns; the
    // outlined day takes it back from the view once that is done.
    QMetaObject::invokeMethod(this, [this] { NotifyOutlinedDayChanged(this); }, Qt::QueuedConnection);
}

void CTembrikView::keyPressEvent(QKeyEvent* event)
{
    if (!OnKeyDown(event->key()))
        CView::keyPressEvent(event);
}
