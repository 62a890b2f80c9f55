#include "picture/CalendarPicture.h"

#include <QPainter>
#include <QRect>
#include <QString>
#include <algorithm>

#include "calendar/CalendarHolidays.h"
#include "picture/DeviceContext.h"
#include "picture/ViewFont.h"

namespace {

// QStrings of fixed texts, made once per table.
template <std::size_t N>
std::array<QString, N> ToQStrings(const std::array<const char*, N>& texts)
{
    std::array<QString, N> made;
    for (std::size_t i = 0; i < N; ++i)
        made[i] = QString::fromLatin1(texts[i]);
    return made;
}

const std::array<QString, tembrik::kWeekdays> kHeadTexts = ToQStrings(kWeekdayHeads);
const std::array<QString, tembrik::kMonths> kMonthTexts = ToQStrings(tembrik::kMonthNames);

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
void DrawWeekdayHeads(CDC& dc, const CalendarLayout& layout, int monthIndex)
{
    const BoxOrigin box = layout.GetBoxOrigin(monthIndex);
    for (int d = 0; d < tembrik::kWeekdays; ++d) {
        const std::int32_t left = box.left + layout.firstColumnEdge - layout.cellWidth + d * layout.columnStep;
        const std::int32_t lowerTop = box.top + layout.innerTopMargin + layout.headsHeight;
        if (d % 2 == 0) {
            dc.DrawText(kHeadTexts[static_cast<std::size_t>(d)],
                        {left, lowerTop, left + layout.cellWidth, lowerTop + layout.lineHeight},
                        DT_NOCLIP | DT_SINGLELINE | DT_RIGHT);
        } else {
            const std::int32_t upperTop = lowerTop - layout.lineHeight;
            dc.DrawText(kHeadTexts[static_cast<std::size_t>(d)],
                        {left, upperTop, left + layout.cellWidth, upperTop + layout.lineHeight},
                        DT_NOCLIP | DT_SINGLELINE | DT_BOTTOM | DT_RIGHT);
        }
    }
}

void DrawTitle(CDC& dc, const CalendarLayout& layout, int monthIndex)
{
    const BoxOrigin box = layout.GetBoxOrigin(monthIndex);
    const std::int32_t top = box.top + layout.innerTopMargin;
    dc.DrawText(kMonthTexts[static_cast<std::size_t>(monthIndex)],
                {box.left, top, box.left + layout.boxWidth, top + layout.lineHeight},
                DT_CENTER | DT_SINGLELINE);
}

// Where the pixels of month box `monthIndex` may go: the box, and left of it
// room for a weekday head up to twice as wide as its column (heads are not
// clipped, and run to the left); everything else is clipped to the box.
QRect MonthReach(const CalendarLayout& layout, int monthIndex)
{
    const BoxOrigin box = layout.GetBoxOrigin(monthIndex);
    return QRect(box.left, box.top, layout.boxWidth, layout.boxHeight).adjusted(-layout.columnStep, 0, 0, 0);
}

}  // namespace

ViewGeometry::ViewGeometry() : font(CreateViewFont())
{
    const TextUnits units = MeasureTextUnits(font);
    layout.ComputeLayout(units.w, units.h);
}

QSize PictureSize(const CalendarLayout& layout)
{
    return {layout.totalWidth, layout.totalHeight + kPictureExtraHeight};
}

void DrawMonth(CDC& dc, const CalendarLayout& layout, const tembrik::YearGrid& grid, int monthIndex)
{
    const BoxOrigin box = layout.GetBoxOrigin(monthIndex);
    dc.Rectangle(box.left, box.top, box.left + layout.boxWidth, box.top + layout.boxHeight);
    DrawDayNumbers(dc, layout, grid, monthIndex);
    dc.SetTextColor(kBlack);
    DrawWeekdayHeads(dc, layout, monthIndex);
    DrawTitle(dc, layout, monthIndex);
}

void DrawYearPicture(QPainter& painter, const CalendarLayout& layout, const tembrik::YearGrid& grid,
                     const QFont& font, TextRunCache* cache)
{
    DrawYearPictureArea(painter, layout, grid, font, cache, QRect(QPoint(0, 0), PictureSize(layout)));
}

void DrawYearPictureArea(QPainter& painter, const CalendarLayout& layout, const tembrik::YearGrid& grid,
                         const QFont& font, TextRunCache* cache, const QRect& area)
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
            DrawMonth(dc, layout, grid, month);
    }
}
