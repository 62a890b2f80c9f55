#include "view/YearView.h"

#include <QContextMenuEvent>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QDateTime>
#include <QPainter>
#include <QStringBuilder>
#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "calendar/Today.h"
#include "document/CalendarDocument.h"
#include "picture/CalendarPicture.h"
#include "view/YearViewAccessible.h"

namespace {

// Where `key` (with Ctrl when `control`) moves the outline from `from`, before
// it is kept within the shown year: Left/Right a day, Up/Down a week, Page
// Up/Page Down the same day of the month before or after (its last day when
// shorter), Home/End the first or last day of the month, Ctrl+Home/Ctrl+End
// 1 January or 31 December; `from` itself for any other key.
tembrik::Date KeyTarget(const tembrik::Date& from, int key, bool control)
{
    const auto dayIn = [&from](std::int32_t month, std::int32_t day) {
        const std::int32_t kept = std::clamp(month, 1, tembrik::kMonths);
        return tembrik::Date{from.year, kept, std::min(day, tembrik::GetMonthLength(from.year, kept - 1))};
    };
    switch (key) {
    case Qt::Key_Left:
        return tembrik::AddDays(from, -1);
    case Qt::Key_Right:
        return tembrik::AddDays(from, 1);
    case Qt::Key_Up:
        return tembrik::AddDays(from, -tembrik::kWeekdays);
    case Qt::Key_Down:
        return tembrik::AddDays(from, tembrik::kWeekdays);
    case Qt::Key_PageUp:
        return dayIn(from.month - 1, from.day);
    case Qt::Key_PageDown:
        return dayIn(from.month + 1, from.day);
    case Qt::Key_Home:
        return control ? tembrik::Date{from.year, 1, 1} : tembrik::Date{from.year, from.month, 1};
    case Qt::Key_End:
        return control ? tembrik::Date{from.year, tembrik::kMonths, 31} : dayIn(from.month, 31);
    default:
        return from;
    }
}

// The tint over the cells of planned leave, and the outline of a sum's answer.
const QColor kLeaveTint{0, 170, 0, 90};
const QColor kResultColor{200, 0, 200};

}  // namespace

QString DateWords(const tembrik::Date& date, QLatin1StringView gap)
{
    return QString::number(date.day) % gap %
           QLatin1StringView(tembrik::kMonthNames[static_cast<std::size_t>(date.month - 1)]) % gap %
           QString::number(date.year);
}

YearView::YearView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("yearView"));
    // Paints cover the whole area they are asked for, so Qt need not erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    // Tab and a click give the view the keyboard focus for the arrow keys.
    setFocusPolicy(Qt::StrongFocus);
    InstallYearViewAccessible();
    setAccessibleName(QStringLiteral("Year calendar"));
    connect(this, &YearView::outlinedDayChanged, this, [this] { NotifyOutlinedDayChanged(this); });
    m_midnightTimer.setSingleShot(true);
    connect(&m_midnightTimer, &QTimer::timeout, this, &YearView::RefreshToday);
    OnCreate();
}

YearView::~YearView() = default;

void YearView::OnCreate()
{
    const ViewGeometry geometry;
    m_font = geometry.font;
    m_layout = geometry.layout;
}

void YearView::SetDocument(CalendarDocument* document)
{
    disconnect(m_documentUpdate);
    disconnect(m_documentRenewed);
    m_document = document;
    if (!document)
        return;
    m_documentUpdate = connect(document, &CalendarDocument::updated, this, &YearView::OnUpdate);
    // A day picked in the calendar before New is no day of the new one.
    m_documentRenewed = connect(document, &CalendarDocument::renewed, this, [this] { m_pickedDay.reset(); });
}

std::int32_t YearView::ShownYear() const
{
    const CalendarDocument* document = GetDocument();
    return document ? document->GetYear() : 0;
}

tembrik::Date YearView::DateAt(const tembrik::GridCell& cell) const
{
    return {ShownYear(), cell.monthIndex + 1, Grid().DayAt(cell)};
}

const tembrik::YearGrid& YearView::Grid() const
{
    static const tembrik::YearGrid empty{};
    const CalendarDocument* document = GetDocument();
    return document ? document->GetYearGrid() : empty;
}

QSize YearView::sizeHint() const
{
    return PictureSize(m_layout);
}

QSize YearView::minimumSizeHint() const
{
    return {m_layout.totalWidth, m_layout.totalHeight};
}

// ---- Drawing -----------------------------------------------------------------

void YearView::OnUpdate()
{
    // The next paint draws the calendar anew, without the hover frame; the
    // pointer state stays as it is.
    NotifyDaysChanged(this);
    if (m_outlineShown) {
        m_outlineShown = false;
        emit outlinedDayChanged();
    }
    update();
}

void YearView::OnDraw(QPainter& painter, const QRect& area)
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
    for (const tembrik::Date& day : m_leaveDays) {
        if (const std::optional<tembrik::GridCell> cell = ShownCell(day)) {
            const CellRect rect = m_layout.GetDayCellRect(*cell);
            painter.fillRect(QRect(QPoint(rect.left + 1, rect.top + 1), QPoint(rect.right - 1, rect.bottom - 1)),
                             kLeaveTint);
        }
    }
    // Today's mark and the sum's answer lie under the hover frame, which stays
    // whole on top of them.
    if (const std::optional<tembrik::GridCell> today = TodayCell())
        DrawCellOutline(painter, *today, kBlue);
    if (const std::optional<tembrik::GridCell> result = m_resultDay ? ShownCell(*m_resultDay) : std::nullopt)
        DrawCellOutline(painter, *result, kResultColor);
    if (m_outlineShown)
        DrawCellOutline(painter, *m_hoverCell, m_outlineColor);
}

void YearView::ShowToday(bool shown)
{
    if (shown == m_todayShown)
        return;
    m_todayShown = shown;
    if (shown) {
        m_today = tembrik::Today();
        ScheduleMidnight();
    } else {
        m_midnightTimer.stop();
    }
    update();
    emit todayShownChanged(shown);
}

void YearView::RefreshToday()
{
    if (!m_todayShown)
        return;
    const tembrik::Date today = tembrik::Today();
    if (today != m_today) {
        const QRegion old = TodayMarkPixels();
        m_today = today;
        update(old.united(TodayMarkPixels()));
    }
    ScheduleMidnight();
}

void YearView::ScheduleMidnight()
{
    // Half a second after midnight, and at least once an hour, so that a
    // machine woken from sleep or a changed clock is caught up soon.
    constexpr qint64 kHour = 3600 * 1000;
    const QDateTime now = QDateTime::currentDateTime();
    const qint64 untilMidnight = now.msecsTo(QDateTime(now.date().addDays(1), QTime(0, 0))) + 500;
    m_midnightTimer.start(static_cast<int>(std::clamp<qint64>(untilMidnight, 1000, kHour)));
}

void YearView::MarkLeaveDays(std::vector<tembrik::Date> days)
{
    m_leaveDays = std::move(days);
    update();
}

void YearView::MarkResultDay(std::optional<tembrik::Date> day)
{
    m_resultDay = day;
    update();
}

std::optional<tembrik::GridCell> YearView::ShownCell(const tembrik::Date& date) const
{
    if (date.year != ShownYear())
        return std::nullopt;
    return Grid().CellOf(date.month - 1, date.day);
}

std::optional<tembrik::GridCell> YearView::TodayCell() const
{
    return m_todayShown ? ShownCell(m_today) : std::nullopt;
}

QRegion YearView::TodayMarkPixels() const
{
    const std::optional<tembrik::GridCell> today = TodayCell();
    return today ? OutlinePixels(*today) : QRegion();
}

void YearView::paintEvent(QPaintEvent* event)
{
    // Qt clips the painter to the region that needs painting.
    QPainter painter(this);
    OnDraw(painter, event->rect());
}

// ---- Pointer and keyboard tracking ---------------------------------------------

void YearView::DrawCellOutline(QPainter& painter, const tembrik::GridCell& gridCell, const QColor& color) const
{
    const CellRect cell = m_layout.GetDayCellRect(gridCell);
    CDC dc(painter);
    dc.SetPenColor(color);
    dc.MoveTo(cell.left, cell.top);
    dc.LineTo(cell.right, cell.top);
    dc.LineTo(cell.right, cell.bottom);
    dc.LineTo(cell.left, cell.bottom);
    dc.LineTo(cell.left, cell.top);
}

QRegion YearView::OutlinePixels(const tembrik::GridCell& cell) const
{
    const CellRect rect = m_layout.GetDayCellRect(cell);
    const QRect outline(rect.left, rect.top, rect.right - rect.left + 1, rect.bottom - rect.top + 1);
    return QRegion(outline).subtracted(outline.adjusted(1, 1, -1, -1));
}

QRegion YearView::TakeOffHoverFrame()
{
    // The window shows the picture again along the outline: light grey there,
    // as no text reaches the edge pixels of a day cell.
    const QRegion drawn = m_hoverCell ? OutlinePixels(*m_hoverCell) : QRegion();
    m_outlineShown = false;
    m_hoverCell.reset();
    return drawn;
}

void YearView::DrawHoverFrame(const tembrik::GridCell& cell)
{
    const bool moved = m_hoverCell != cell;
    if (moved) {
        // One repaint covers the old outline and the new one, and nothing else.
        const QRegion changed = TakeOffHoverFrame();
        m_outlineColor = Grid().HolidayAt(cell) != 0 ? kRed : kBlack;
        m_outlineShown = true;
        update(changed.united(OutlinePixels(cell)));
    }
    m_hoverCell = cell;
    m_lastHoverMonth = cell.monthIndex;
    if (moved)
        emit outlinedDayChanged();
}

void YearView::EraseHoverFrame()
{
    const bool shown = m_outlineShown;
    update(TakeOffHoverFrame());
    if (shown)
        emit outlinedDayChanged();
}

QString YearView::TrackCell(const tembrik::GridCell& cell)
{
    if (Grid().DayAt(cell) < 1) {
        EraseHoverFrame();
        return {};
    }
    DrawHoverFrame(cell);
    return DateWords(DateAt(cell), QLatin1StringView("  "));
}

void YearView::PickCell(const tembrik::GridCell& cell)
{
    std::optional<tembrik::Date> day;
    if (Grid().DayAt(cell) > 0) {
        day = DateAt(cell);
        m_pickedDay = day;
    }
    emit dayPicked(day);
}

std::optional<tembrik::Date> YearView::OutlinedDay() const
{
    if (!m_outlineShown)
        return std::nullopt;
    return DateAt(*m_hoverCell);
}

std::optional<tembrik::Date> YearView::KeyOutlinedDay() const
{
    return m_outlineByKeys ? OutlinedDay() : std::nullopt;
}

void YearView::OnMouseMove(std::int32_t x, std::int32_t y)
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
    m_outlineByKeys = false;
    emit datePaneTextChanged(text);
}

void YearView::OnLButtonUp(std::int32_t x, std::int32_t y)
{
    if (const std::optional<tembrik::GridCell> cell = CellAtPoint(x, y))
        PickCell(*cell);
}

std::optional<tembrik::GridCell> YearView::CellAtPoint(std::int32_t x, std::int32_t y) const
{
    for (int month = 0; month < tembrik::kMonths; ++month) {
        int column = 0;
        int row = 0;
        if (m_layout.HitTestMonthBox(month, x, y) && m_layout.HitTestDayArea(month, x, y, column, row))
            return tembrik::GridCell{month, column, row};
    }
    return std::nullopt;
}

void YearView::MoveOutline(int key, Qt::KeyboardModifiers modifiers)
{
    if (!GetDocument())
        return;  // no days to outline
    const std::int32_t year = ShownYear();
    tembrik::Date target = KeyboardStartDay();
    if (m_outlineShown) {
        // The outline stops at the first and last day of the year.
        target = std::clamp(KeyTarget(DateAt(*m_hoverCell), key, modifiers.testFlag(Qt::ControlModifier)),
                            tembrik::Date{year, 1, 1}, tembrik::Date{year, tembrik::kMonths, 31});
    } else {
        // A hover cell kept through an update is not shown; forget it so that
        // the outline is drawn even on that cell.
        EraseHoverFrame();
    }
    if (const std::optional<tembrik::GridCell> cell = Grid().CellOf(target.month - 1, target.day)) {
        const QString text = TrackCell(*cell);
        m_outlineByKeys = true;
        emit datePaneTextChanged(text);
    }
}

tembrik::Date YearView::KeyboardStartDay() const
{
    const std::int32_t year = ShownYear();
    if (m_lastHoverMonth)
        return {year, *m_lastHoverMonth + 1, 1};
    const tembrik::Date today = tembrik::Today();
    return today.year == year ? today : tembrik::Date{year, 1, 1};
}

void YearView::ShowKeyboardStart()
{
    if (!m_outlineShown)
        MoveOutline(0, Qt::NoModifier);
}

bool YearView::OnKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        MoveOutline(key, modifiers);
        return true;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_outlineShown)
            PickCell(*m_hoverCell);
        return true;
    case Qt::Key_F10:
        if ((modifiers & ~Qt::KeypadModifier) != Qt::ShiftModifier)
            return false;
        RequestOutlinedDayMenu();
        return true;
    case Qt::Key_Menu:
        RequestOutlinedDayMenu();
        return true;
    default:
        return false;
    }
}

void YearView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint position = event->position().toPoint();
    OnMouseMove(position.x(), position.y());
    QWidget::mouseMoveEvent(event);
}

void YearView::enterEvent(QEnterEvent* event)
{
    const QPoint position = event->position().toPoint();
    OnMouseMove(position.x(), position.y());
    QWidget::enterEvent(event);
}

void YearView::leaveEvent(QEvent* event)
{
    if (!m_outlineByKeys) {
        EraseHoverFrame();
        emit datePaneTextChanged({});
    }
    QWidget::leaveEvent(event);
}

void YearView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint position = event->position().toPoint();
        OnLButtonUp(position.x(), position.y());
    }
    QWidget::mouseReleaseEvent(event);
}

void YearView::focusInEvent(QFocusEvent* event)
{
    // Reached with Tab: the outline shows where the arrow keys start.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
        ShowKeyboardStart();
    QWidget::focusInEvent(event);
    // Qt tells listeners that the view has the focus after this returns; the
    // outlined day takes it back from the view once that is done.
    QMetaObject::invokeMethod(this, [this] { NotifyOutlinedDayChanged(this); }, Qt::QueuedConnection);
}

void YearView::contextMenuEvent(QContextMenuEvent* event)
{
    if (event->reason() == QContextMenuEvent::Mouse) {
        if (const std::optional<tembrik::Date> day = DayAtPoint(event->pos().x(), event->pos().y()))
            emit dayMenuRequested(*day, event->globalPos());
    } else {
        RequestOutlinedDayMenu();
    }
    event->accept();
}

void YearView::RequestOutlinedDayMenu()
{
    // From the keyboard the menu opens below the outlined day, not where the
    // pointer happens to be.
    if (const std::optional<tembrik::Date> day = OutlinedDay()) {
        const CellRect cell = m_layout.GetDayCellRect(*m_hoverCell);
        emit dayMenuRequested(*day, mapToGlobal(QPoint(cell.left, cell.bottom)));
    }
}

std::optional<tembrik::Date> YearView::DayAtPoint(std::int32_t x, std::int32_t y) const
{
    const std::optional<tembrik::GridCell> cell = CellAtPoint(x, y);
    if (!cell || Grid().DayAt(*cell) < 1)
        return std::nullopt;
    return DateAt(*cell);
}

void YearView::keyPressEvent(QKeyEvent* event)
{
    if (!OnKeyDown(event->key(), event->modifiers()))
        QWidget::keyPressEvent(event);
}
