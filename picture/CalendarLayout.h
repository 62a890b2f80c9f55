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
    std::int32_t totalWidth = 0;
    std::int32_t totalHeight = 0;
    std::int32_t firstColumnEdge = 0;
    std::int32_t innerTopMargin = 0;
    std::int32_t innerRightMargin = 0;
    std::int32_t bottomAllowance = 0;
    std::int32_t columnStep = 0;
    std::int32_t lineHeight = 0;
    std::int32_t cellWidth = 0;
    std::int32_t rowHeight = 0;
    std::int32_t headsHeight = 0;
    std::int32_t boxHeight = 0;
    std::int32_t boxWidth = 0;
    std::int32_t horizontalPitch = 0;
    std::int32_t verticalPitch = 0;
    std::int32_t outerLeftMargin = 0;
    std::int32_t outerTopMargin = 0;

    void ComputeLayout(std::int32_t w, std::int32_t h);
    BoxOrigin GetBoxOrigin(int monthIndex) const;
    CellRect GetDayCellRect(const tembrik::GridCell& cell) const;
    // Bounds included.
    bool HitTestMonthBox(int monthIndex, std::int32_t x, std::int32_t y) const;
    // Bounds excluded; on success also the weekday column and week row.
    bool HitTestDayArea(int monthIndex, std::int32_t x, std::int32_t y, int& column, int& row) const;
};
