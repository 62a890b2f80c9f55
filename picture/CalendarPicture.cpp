#include "picture/CalendarPicture.h"

#include <QPainter>
#include <QRect>
#include <QString>
#include <algorithm>

#include "calendar/CalendarHolidays.h"
#include "picture/DeviceContext.h"
#include "picture/ViewFont.h"

namespace {

// "%d" of a day of the month, made once.
const QString& DayText(std::int32_t day)
{
    static const std::array<QString, 32> texts = [] {
        std::array<QString, 32> made;
        for (int n = 0; n < 32; ++n)
            made[static_cast<std::size_t>(n)] = QString::number(n);
        return made;
    }();
    return texts[static_cast<std::size_t>(day)];
}

// A public holiday of the calendar's region carries a red dot just before
// the top of its day number, nearer to it than to the number on its left. A
// digit is a third of the cell wide ("000" fills it).
void DrawRegionMark(CDC& dc, const CalendarLayout& layout, const CellRect& cell, std::int32_t day)
{
    const std::int32_t size = std::max(2, layout.lineHeight / 7);
    const std::int32_t digits = day < 10 ? 1 : 2;
    const std::int32_t right = cell.right - digits * layout.cellWidth / 3 - 1;
    const std::int32_t top = cell.top + 2;
    dc.FillRect({right - size, top, right, top + size}, kRed);
}

void DrawDayNumbers(CDC& dc, const CalendarLayout& layout, const tembrik::YearGrid& grid, int monthIndex)
{
    for (int row = 0; row < tembrik::kWeekRows; ++row) {
        for (int column = 0; column < tembrik::kWeekdays; ++column) {
            const tembrik::GridCell cell{monthIndex, column, row};
            const std::int32_t day = grid.DayAt(cell);
            if (day < 1)
                continue;
            dc.SetTextColor(grid.HolidayAt(cell) != 0 ? kRed : kBlack);
            const QString text = day < 32 ? DayText(day) : QString::number(day);
            const CellRect rect = layout.GetDayCellRect(cell);
            dc.DrawText(text, rect, DT_RIGHT | DT_SINGLELINE);
            if (grid.HolidayAt(cell) == tembrik::kRegionHoliday)
                DrawRegionMark(dc, layout, rect, day);
        }
    }
}

// Heads of even weekdays stand on the lower heads line, odd ones on the upper,
// so that heads wider than a column never meet.
void DrawWeekdayHeads(CDC& dc, const CalendarLayout& layout, int monthIndex, const PictureStyle& style)
{
    const unsigned clip = style.clipHeads ? 0 : DT_NOCLIP;
    for (int d = 0; d < tembrik::kWeekdays; ++d) {
        const unsigned line = d % 2 == 0 ? DT_TOP : DT_BOTTOM;
        dc.DrawText(style.heads[static_cast<std::size_t>(d)], layout.GetHeadRoom(monthIndex, d),
                    clip | DT_SINGLELINE | line | DT_RIGHT);
    }
}

void DrawTitle(CDC& dc, const CalendarLayout& layout, int monthIndex, const PictureStyle& style)
{
    dc.DrawText(style.titles[static_cast<std::size_t>(monthIndex)], layout.GetTitleRect(monthIndex),
                DT_CENTER | DT_SINGLELINE);
}

void DrawWeekNumbers(CDC& dc, const CalendarLayout& layout, int monthIndex, const PictureStyle& style)
{
    dc.SetTextColor(kWeekNumberColor);
    const auto& numbers = style.weekNumbers[static_cast<std::size_t>(monthIndex)];
    for (int row = 0; row < tembrik::kWeekRows; ++row) {
        const std::int32_t number = numbers[static_cast<std::size_t>(row)];
        if (number > 0)
            dc.DrawText(QString::number(number), layout.GetWeekNumberRect(monthIndex, row), DT_RIGHT | DT_SINGLELINE);
    }
}

// Where the pixels of month box `monthIndex` may go: the box, and left of it
// room for a weekday head up to twice as wide as its column (heads that fit
// their room are not clipped, and their ink may run a little beyond it);
// everything else is clipped to the box.
QRect MonthReach(const CalendarLayout& layout, int monthIndex)
{
    const BoxOrigin box = layout.GetBoxOrigin(monthIndex);
    return QRect(box.left, box.top, layout.boxWidth, layout.boxHeight).adjusted(-layout.columnStep, 0, 0, 0);
}

}  // namespace

ViewGeometry::ViewGeometry() : font(CreateViewFont()), style(DefaultPictureStyle())
{
    const TextUnits units = MeasureTextUnits(font);
    layout.ComputeLayout(units.w, units.h);
}

ViewGeometry::ViewGeometry(const PictureOptions& options, std::int32_t year)
    : font(CreateViewFont()), style(LayOutPicture(options, year, font, layout)), scale(options.scale)
{
}

QSize PictureSize(const CalendarLayout& layout)
{
    return {layout.totalWidth, layout.totalHeight + kPictureExtraHeight};
}

QSize PictureSize(const ViewGeometry& view)
{
    const QSize size = PictureSize(view.layout);
    return {qRound(size.width() * view.scale), qRound(size.height() * view.scale)};
}

void DrawMonth(CDC& dc, const CalendarLayout& layout, const tembrik::YearGrid& grid, int monthIndex,
               const PictureStyle& style)
{
    const BoxOrigin box = layout.GetBoxOrigin(monthIndex);
    dc.Rectangle(box.left, box.top, box.left + layout.boxWidth, box.top + layout.boxHeight);
    DrawDayNumbers(dc, layout, grid, monthIndex);
    if (layout.weekColumnWidth > 0)
        DrawWeekNumbers(dc, layout, monthIndex, style);
    dc.SetTextColor(kBlack);
    DrawWeekdayHeads(dc, layout, monthIndex, style);
    DrawTitle(dc, layout, monthIndex, style);
}

void DrawYearPicture(QPainter& painter, const CalendarLayout& layout, const tembrik::YearGrid& grid,
                     const QFont& font, TextRunCache* cache, const PictureStyle& style)
{
    DrawYearPictureArea(painter, layout, grid, font, cache, QRect(QPoint(0, 0), PictureSize(layout)), style);
}

void DrawYearPicture(QPainter& painter, const ViewGeometry& view, const tembrik::YearGrid& grid)
{
    // A picture at its own size is drawn without a transformation, as the view draws it.
    const bool scaled = !qFuzzyCompare(view.scale, 1.0);
    if (scaled) {
        painter.save();
        painter.scale(view.scale, view.scale);
    }
    DrawYearPicture(painter, view.layout, grid, view.font, nullptr, view.style);
    if (scaled)
        painter.restore();
}

void DrawYearPictureArea(QPainter& painter, const CalendarLayout& layout, const tembrik::YearGrid& grid,
                         const QFont& font, TextRunCache* cache, const QRect& area, const PictureStyle& style)
{
    CDC dc(painter, cache);
    dc.SelectFont(font);
    dc.LimitTo(area);
    const QRect ground = area & QRect(QPoint(0, 0), PictureSize(layout));
    dc.FillRect({ground.left(), ground.top(), ground.right() + 1, ground.bottom() + 1}, kLightGrey);
    dc.SetPenColor(kBlack);
    dc.SetBrushColor(kLightGrey);
    dc.SetBkColor(kLightGrey);
    for (int month = 0; month < tembrik::kMonths; ++month) {
        if (MonthReach(layout, month).intersects(area))
            DrawMonth(dc, layout, grid, month, style);
    }
}
