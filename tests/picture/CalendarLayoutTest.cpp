// Geometry of the year view: the metrics, box origins, day cells and hit tests.
#include <gtest/gtest.h>

#include "picture/CalendarLayout.h"
#include "picture/ViewFont.h"

namespace {

CalendarLayout LayoutFor(int w, int h)
{
    CalendarLayout layout;
    layout.ComputeLayout(w, h);
    return layout;
}

TEST(CalendarLayout, MetricsForArialSize)
{
    const CalendarLayout layout = LayoutFor(18, 13);
    EXPECT_EQ(layout.totalWidth, 594);
    EXPECT_EQ(layout.totalHeight, 421);
    EXPECT_EQ(layout.boxWidth, 136);
    EXPECT_EQ(layout.boxHeight, 127);
    EXPECT_EQ(layout.horizontalPitch, 146);
    EXPECT_EQ(layout.verticalPitch, 137);
}

TEST(CalendarLayout, BoxOrigins)
{
    const CalendarLayout layout = LayoutFor(18, 13);
    const int expected[12][2] = {{10, 10},  {156, 10},  {302, 10},  {448, 10},  {10, 147},  {156, 147},
                                 {302, 147}, {448, 147}, {10, 284}, {156, 284}, {302, 284}, {448, 284}};
    for (int month = 0; month < 12; ++month) {
        const BoxOrigin box = layout.GetBoxOrigin(month);
        EXPECT_EQ(box.left, expected[month][0]) << "month " << month;
        EXPECT_EQ(box.top, expected[month][1]) << "month " << month;
    }
}

TEST(CalendarLayout, DayCellRectOfJuly)
{
    const CellRect cell = LayoutFor(18, 13).GetDayCellRect({6, 3, 2});
    EXPECT_EQ(cell.left, 361);
    EXPECT_EQ(cell.top, 217);
    EXPECT_EQ(cell.right, 379);
    EXPECT_EQ(cell.bottom, 230);
}

TEST(CalendarLayout, MonthBoxBoundsOfJuly)
{
    const CalendarLayout layout = LayoutFor(18, 13);
    EXPECT_TRUE(layout.HitTestMonthBox(6, 302, 147));
    EXPECT_TRUE(layout.HitTestMonthBox(6, 438, 274));
    EXPECT_FALSE(layout.HitTestMonthBox(6, 439, 200));
    EXPECT_FALSE(layout.HitTestMonthBox(6, 301, 200));
}

TEST(CalendarLayout, DayAreaOfJuly)
{
    struct Case {
        int x, y;
        bool inside;
        int column, row;
    };
    const Case cases[] = {
        {307, 200, false, -1, -1},  // left bound excluded
        {308, 200, true, 0, 0},
        {308, 191, false, -1, -1},  // top bound excluded
        {308, 192, true, 0, 0},
        {308, 204, true, 0, 1},     // bottom edge of row 0 is the first pixel row of row 1
        {432, 268, true, 6, 5},
        {433, 200, false, -1, -1},
        {308, 269, false, -1, -1},
    };
    const CalendarLayout layout = LayoutFor(18, 13);
    for (const Case& c : cases) {
        int column = -1;
        int row = -1;
        EXPECT_EQ(layout.HitTestDayArea(6, c.x, c.y, column, row), c.inside) << c.x << "," << c.y;
        // Outside, the outputs are left as they were.
        EXPECT_EQ(column, c.column) << c.x << "," << c.y;
        EXPECT_EQ(row, c.row) << c.x << "," << c.y;
    }
}

TEST(CalendarLayout, GapsAndOuterMarginsOfArialSize)
{
    const CalendarLayout layout = LayoutFor(18, 13);
    auto inAnyBox = [&](int x, int y) {
        for (int month = 0; month < 12; ++month) {
            if (layout.HitTestMonthBox(month, x, y))
                return true;
        }
        return false;
    };
    EXPECT_TRUE(layout.HitTestMonthBox(0, 146, 50));
    for (int x = 147; x <= 155; ++x)
        EXPECT_FALSE(inAnyBox(x, 50)) << x;
    EXPECT_TRUE(layout.HitTestMonthBox(1, 156, 50));
    for (int x : {0, 9, 585, 593})
        EXPECT_FALSE(inAnyBox(x, 50)) << x;
}

// Room for week numbers (12 pixels and a 4-pixel gap) and a wider first head
// (3 pixels) goes left of the first day column: every box and pitch widens by
// 19 pixels; the days, and hits on them, move right with the column edge.
TEST(CalendarLayout, RoomLeftOfTheDays)
{
    CalendarLayout layout;
    layout.ComputeLayout(18, 13, {12, 3});
    EXPECT_EQ(layout.totalWidth, 594 + 4 * 19);
    EXPECT_EQ(layout.totalHeight, 421);
    EXPECT_EQ(layout.boxWidth, 155);
    EXPECT_EQ(layout.horizontalPitch, 165);
    EXPECT_EQ(layout.GetBoxOrigin(1).left, 175);

    // January: the box from x = 10, its margin of 5, the head's 3, the numbers' 12
    // and the gap of 4 before the first day column.
    const CellRect firstDay = layout.GetDayCellRect({0, 0, 0});
    EXPECT_EQ(firstDay.left, 34);
    const CellRect week = layout.GetWeekNumberRect(0, 0);
    EXPECT_EQ(week.left, 18);
    EXPECT_EQ(week.right, 30);
    EXPECT_EQ(week.top, firstDay.top);
    EXPECT_EQ(week.bottom, firstDay.bottom);
    int column = -1;
    int row = -1;
    EXPECT_FALSE(layout.HitTestDayArea(0, 34, firstDay.top + 1, column, row));
    EXPECT_TRUE(layout.HitTestDayArea(0, 35, firstDay.top + 1, column, row));
    EXPECT_EQ(column, 0);
}

// A head may reach left to the next head on its line, two columns on; the
// first two columns' heads to just inside the box's border.
TEST(CalendarLayout, HeadRooms)
{
    const CalendarLayout layout = LayoutFor(18, 13);
    struct Case {
        int column, left, top, right;
    };
    const Case cases[] = {
        {0, 11, 41, 33}, {1, 11, 28, 51}, {2, 34, 41, 69}, {5, 88, 28, 123}, {6, 106, 41, 141},
    };
    for (const Case& c : cases) {
        const CellRect room = layout.GetHeadRoom(0, c.column);
        EXPECT_EQ(room.left, c.left) << c.column;
        EXPECT_EQ(room.top, c.top) << c.column;
        EXPECT_EQ(room.right, c.right) << c.column;
        EXPECT_EQ(room.bottom, c.top + 13) << c.column;
    }
}

// Properties that hold for every w and h, checked point by point over the whole picture.
class LayoutProperties : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(LayoutProperties, EveryPointOfThePicture)
{
    const auto [w, h] = GetParam();
    const CalendarLayout layout = LayoutFor(w, h);
    for (int y = 0; y < layout.totalHeight; ++y) {
        for (int x = 0; x < layout.totalWidth; ++x) {
            int boxes = 0;
            for (int month = 0; month < 12; ++month) {
                if (!layout.HitTestMonthBox(month, x, y))
                    continue;
                ++boxes;
                const BoxOrigin box = layout.GetBoxOrigin(month);
                // Box-relative position; the title, heads and margins lie above
                // or beside the six week rows.
                const int bx = x - box.left;
                const int by = y - box.top;
                const bool inRows = bx > 5 && bx < 7 * w + 5 && by > 5 + 3 * h && by < 9 * h + 5;
                int column = -1;
                int row = -1;
                ASSERT_EQ(layout.HitTestDayArea(month, x, y, column, row), inRows) << x << "," << y;
                if (!inRows)
                    continue;
                // The point lies in the day cell rectangle it names.
                const CellRect cell = layout.GetDayCellRect({month, column, row});
                ASSERT_TRUE(cell.left <= x && x < cell.right && cell.top <= y && y < cell.bottom)
                    << x << "," << y << " column " << column << " row " << row;
                ASSERT_TRUE(column >= 0 && column <= 6 && row >= 0 && row <= 5);
            }
            ASSERT_LE(boxes, 1) << x << "," << y;
            // Outer margins and the gaps between boxes (beyond the extra pixel
            // the box test includes) belong to no box.
            const int gx = (x - 10) % (7 * w + 20);
            const int gy = (y - 10) % (9 * h + 20);
            const bool inGapOrMargin = x < 10 || y < 10 || gx > 7 * w + 10 || gy > 9 * h + 10
                                       || x > 28 * w + 80 || y > 27 * h + 60;
            if (inGapOrMargin) {
                ASSERT_EQ(boxes, 0) << x << "," << y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Units, LayoutProperties,
                         ::testing::Values(std::pair{18, 13}, std::pair{1, 1}, std::pair{7, 20}, std::pair{25, 9}));

TEST(ViewUnits, NonPositiveMeasurementsFallBack)
{
    struct Case {
        TextUnits measured, expected;
    };
    const Case cases[] = {
        {{20, 14}, {20, 14}},
        {{0, 14}, {kFallbackUnits.w, 14}},
        {{20, 0}, {20, kFallbackUnits.h}},
        {{-3, -1}, kFallbackUnits},
        {{1, 1}, {1, 1}},
    };
    for (const Case& c : cases) {
        const TextUnits sane = SaneUnits(c.measured);
        EXPECT_EQ(sane.w, c.expected.w) << c.measured.w;
        EXPECT_EQ(sane.h, c.expected.h) << c.measured.h;
    }
}

}  // namespace
