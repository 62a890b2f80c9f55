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

// Room a month box may need beyond the plain layout, left of its first day
// column: a column of week numbers, and a margin for a first weekday head
// wider than the box's own margin leaves room for.
struct LayoutRoom {
    std::int32_t weekColumn = 0;
    std::int32_t firstHead = 0;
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
    std::int32_t weekColumnWidth = 0;  // 0: no week numbers

    void ComputeLayout(std::int32_t w, std::int32_t h, const LayoutRoom& room = {});
    BoxOrigin GetBoxOrigin(int monthIndex) const;
    CellRect GetDayCellRect(const tembrik::GridCell& cell) const;
    // The line of a month's name, across its box.
    CellRect GetTitleRect(int monthIndex) const;
    // Where the head of weekday column `column` may stand: its heads line, up
    // to the column's right edge, and left to the next head on the same line
    // (heads of even columns stand on the lower line, odd ones on the upper),
    // or for the first two columns to the box's border.
    CellRect GetHeadRoom(int monthIndex, int column) const;
    // The week number's cell of a week row, left of the row's first day.
    CellRect GetWeekNumberRect(int monthIndex, int row) const;
    // Bounds included.
    bool HitTestMonthBox(int monthIndex, std::int32_t x, std::int32_t y) const;
    // Bounds excluded; on success also the weekday column and week row.
    bool HitTestDayArea(int monthIndex, std::int32_t x, std::int32_t y, int& column, int& row) const;
};
