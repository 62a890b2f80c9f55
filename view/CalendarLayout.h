// Geometry of the year view, computed from the width w and height h of "000" in
// the view font. Pure integer arithmetic; no window needed.
#pragma once

#include <cstdint>

#include "calendar/Calendar.h"

// A rectangle with left and top inside, right and bottom just outside.
struct CellRect {
    std::int32_t left, top, right, bottom;
};

struct BoxOrigin {
    std::int32_t left, top;
};

struct CalendarLayout {
    std::int32_t m_nTotalWidth = 0;
    std::int32_t m_nTotalHeight = 0;
    std::int32_t m_nFirstColumnEdge = 0;
    std::int32_t m_nInnerTopMargin = 0;
    std::int32_t m_nInnerRightMargin = 0;
    std::int32_t m_nBottomAllowance = 0;
    std::int32_t m_nColumnStep = 0;
    std::int32_t m_nLineHeight = 0;
    std::int32_t m_nCellWidth = 0;
    std::int32_t m_nRowHeight = 0;
    std::int32_t m_nHeadsHeight = 0;
    std::int32_t m_nBoxHeight = 0;
    std::int32_t m_nBoxWidth = 0;
    std::int32_t m_nHorizontalPitch = 0;
    std::int32_t m_nVerticalPitch = 0;
    std::int32_t m_nOuterLeftMargin = 0;
    std::int32_t m_nOuterTopMargin = 0;

    void ComputeLayout(std::int32_t w, std::int32_t h);
    BoxOrigin GetBoxOrigin(int monthIndex) const;
    CellRect GetDayCellRect(const tembrik::GridCell& cell) const;
    // Bounds included.
    bool HitTestMonthBox(int monthIndex, std::int32_t x, std::int32_t y) const;
    // Bounds excluded; on success also the weekday column and week row.
    bool HitTestDayArea(int monthIndex, std::int32_t x, std::int32_t y, int& column, int& row) const;
};
