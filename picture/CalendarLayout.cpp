/*
 * Turns the width w and height h of "000" in the view font, plus optional extra room on the left,
 * into the pixel geometry of twelve month boxes laid out four across and three down. It then
 * answers where each box, title line, weekday head, day cell and week number lies, and which day
 * cell a point hits. ComputeLayout must run first, because every other method reads only the
 * fields it sets.
 */
#include "picture/CalendarLayout.h"

namespace {

// The gap between the week numbers and the first day column.
constexpr std::int32_t kWeekColumnGap = 4;

}  // namespace

void CalendarLayout::ComputeLayout(std::int32_t w, std::int32_t h, const LayoutRoom& room)
{
    weekColumnWidth = room.weekColumn;
    // Extra room left of the first day column: the first head's surplus, plus the week column and
    // its gap when week numbers show; e.g. firstHead 3 and weekColumn 14 give 3 + 14 + 4 = 21.
    const std::int32_t lead = room.firstHead + (room.weekColumn > 0 ? room.weekColumn + kWeekColumnGap : 0);
    // Four horizontal pitches of 7w + 20 + lead make 28w + 80 + 4 lead; the 10-pixel outer margin
    // brings it to 28w + 90 + 4 lead. Three vertical pitches of 9h + 20 plus 10 give 27h + 70.
    totalWidth = 28 * w + 90 + 4 * lead;
    totalHeight = 27 * h + 70;
    // Right edge of day column 0, measured from the box's left: a 5-pixel margin, one cell and the
    // lead.
    firstColumnEdge = w + 5 + lead;
    innerTopMargin = 5;
    innerRightMargin = 5;
    bottomAllowance = h + 5;
    columnStep = w;
    lineHeight = h;
    cellWidth = w;
    rowHeight = h;
    headsHeight = 2 * h;
    boxHeight = 9 * h + 10;
    boxWidth = 7 * w + 10 + lead;
    horizontalPitch = 7 * w + 20 + lead;
    verticalPitch = 9 * h + 20;
    outerLeftMargin = 10;
    outerTopMargin = 10;
}

BoxOrigin CalendarLayout::GetBoxOrigin(int monthIndex) const
{
    // Month i sits in column i % 4 and row i / 4; e.g. month 5 is in column 1, row 1.
    return {outerLeftMargin + (monthIndex % 4) * horizontalPitch,
            outerTopMargin + (monthIndex / 4) * verticalPitch};
}

CellRect CalendarLayout::GetDayCellRect(const tembrik::GridCell& cell) const
{
    const BoxOrigin box = GetBoxOrigin(cell.monthIndex);
    const std::int32_t right = box.left + firstColumnEdge + cell.column * columnStep;
    // Below the top margin come the title line and two head lines (2h); row + 1 starts day row 0
    // one line lower, at box.top + 5 + 3h.
    const std::int32_t top = box.top + innerTopMargin + headsHeight + (cell.row + 1) * lineHeight;
    return {right - cellWidth, top, right, top + lineHeight};
}

CellRect CalendarLayout::GetTitleRect(int monthIndex) const
{
    const BoxOrigin box = GetBoxOrigin(monthIndex);
    const std::int32_t top = box.top + innerTopMargin;
    return {box.left, top, box.left + boxWidth, top + lineHeight};
}

CellRect CalendarLayout::GetHeadRoom(int monthIndex, int column) const
{
    const BoxOrigin box = GetBoxOrigin(monthIndex);
    const std::int32_t right = box.left + firstColumnEdge + column * columnStep;
    // Neighbouring heads alternate lines, so a head may reach back two columns to the next head on
    // its line; e.g. column 3 starts one pixel right of column 1's right edge.
    const std::int32_t left = column < 2 ? box.left + 1 : right - 2 * columnStep + 1;
    const std::int32_t lowerTop = box.top + innerTopMargin + headsHeight;
    const std::int32_t top = column % 2 == 0 ? lowerTop : lowerTop - lineHeight;
    return {left, top, right, top + lineHeight};
}

CellRect CalendarLayout::GetWeekNumberRect(int monthIndex, int row) const
{
    const CellRect firstDay = GetDayCellRect({monthIndex, 0, row});
    const std::int32_t right = firstDay.left - kWeekColumnGap;
    return {right - weekColumnWidth, firstDay.top, right, firstDay.bottom};
}

bool CalendarLayout::HitTestMonthBox(int monthIndex, std::int32_t x, std::int32_t y) const
{
    const BoxOrigin box = GetBoxOrigin(monthIndex);
    return box.left <= x && x <= box.left + boxWidth && box.top <= y && y <= box.top + boxHeight;
}

bool CalendarLayout::HitTestDayArea(int monthIndex, std::int32_t x, std::int32_t y, int& column, int& row) const
{
    const BoxOrigin box = GetBoxOrigin(monthIndex);
    const std::int32_t areaLeft = box.left + firstColumnEdge - cellWidth;
    const std::int32_t areaTop = box.top + innerTopMargin + lineHeight + headsHeight;
    const bool inside = areaLeft < x && x < box.left + boxWidth - innerRightMargin && areaTop < y
                        && y < box.top + boxHeight - bottomAllowance + rowHeight;
    if (!inside)
        return false;
    // The inside test keeps both offsets positive. x spans exactly 7w and y spans 6h, so column
    // comes out 0..6 and row 0..5.
    column = (x - areaLeft) / columnStep;
    row = (y - areaTop) / lineHeight;
    return true;
}
