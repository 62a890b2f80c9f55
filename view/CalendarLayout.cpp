/*
 * Turns the text size w × h into the pixel geometry of the year view: month boxes four to a row,
 * each with a header band over a day grid. ComputeLayout must run before the other methods, which
 * only read the fields it sets.
 */
#include "view/CalendarLayout.h"

void CalendarLayout::ComputeLayout(std::int32_t w, std::int32_t h)
{
    m_nTotalWidth = 28 * w + 90;
    m_nTotalHeight = 27 * h + 70;
    m_nFirstColumnEdge = w + 5;
    m_nInnerTopMargin = 5;
    m_nInnerRightMargin = 5;
    m_nBottomAllowance = h + 5;
    m_nColumnStep = w;
    m_nLineHeight = h;
    m_nCellWidth = w;
    m_nRowHeight = h;
    m_nHeadsHeight = 2 * h;
    m_nBoxHeight = 9 * h + 10;
    m_nBoxWidth = 7 * w + 10;
    m_nHorizontalPitch = 7 * w + 20;
    m_nVerticalPitch = 9 * h + 20;
    m_nOuterLeftMargin = 10;
    m_nOuterTopMargin = 10;
}

BoxOrigin CalendarLayout::GetBoxOrigin(int monthIndex) const
{
    // With w = 20 and h = 16, month 5 is in column 1, row 1: left 10 + 160 = 170, top 10 + 164 =
    // 174.
    return {m_nOuterLeftMargin + (monthIndex % 4) * m_nHorizontalPitch,
            m_nOuterTopMargin + (monthIndex / 4) * m_nVerticalPitch};
}

CellRect CalendarLayout::GetDayCellRect(const tembrik::GridCell& cell) const
{
    const BoxOrigin box = GetBoxOrigin(cell.monthIndex);
    const std::int32_t right = box.left + m_nFirstColumnEdge + cell.column * m_nColumnStep;
    // Row 0 begins one line below the header band, and HitTestDayArea starts its area at this same
    // top, so its rows match these cells.
    const std::int32_t top = box.top + m_nInnerTopMargin + m_nHeadsHeight + (cell.row + 1) * m_nLineHeight;
    return {right - m_nCellWidth, top, right, top + m_nLineHeight};
}

bool CalendarLayout::HitTestMonthBox(int monthIndex, std::int32_t x, std::int32_t y) const
{
    const BoxOrigin box = GetBoxOrigin(monthIndex);
    return box.left <= x && x <= box.left + m_nBoxWidth && box.top <= y && y <= box.top + m_nBoxHeight;
}

bool CalendarLayout::HitTestDayArea(int monthIndex, std::int32_t x, std::int32_t y, int& column, int& row) const
{
    const BoxOrigin box = GetBoxOrigin(monthIndex);
    const std::int32_t areaLeft = box.left + m_nFirstColumnEdge - m_nCellWidth;
    const std::int32_t areaTop = box.top + m_nInnerTopMargin + m_nLineHeight + m_nHeadsHeight;
    const bool inside = areaLeft < x && x < box.left + m_nBoxWidth - m_nInnerRightMargin && areaTop < y
                        && y < box.top + m_nBoxHeight - m_nBottomAllowance + m_nRowHeight;
    if (!inside)
        return false;
    // Offsets divide into whole cells: x = areaLeft + 45 with w = 20 gives column 2.
    column = (x - areaLeft) / m_nColumnStep;
    row = (y - areaTop) / m_nLineHeight;
    return true;
}
