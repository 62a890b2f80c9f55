// What the picture's tests draw and count: a year under a new calendar's rule
// and the pixels of a colour in an area.
#pragma once

#include <QImage>
#include <QRect>

#include "calendar/Calendar.h"
#include "picture/CalendarLayout.h"

inline const QRgb kGreyPixel = qRgb(192, 192, 192);
inline const QRgb kBlackPixel = qRgb(0, 0, 0);
inline const QRgb kRedPixel = qRgb(255, 0, 0);

// The year's grid with every Sunday a holiday, as a new calendar has it.
inline tembrik::YearGrid GridOf(std::int32_t year, int firstWeekday = tembrik::kSunday)
{
    tembrik::RuleTable rules;
    rules.rules[0] = tembrik::MakeBaseRule();
    tembrik::YearGrid grid{};
    tembrik::BuildYearGrid(rules, year, grid, firstWeekday);
    return grid;
}

inline int CountPixels(const QImage& image, const QRect& area, QRgb color)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixel(x, y) == color ? 1 : 0;
    }
    return count;
}

inline QRect ToQRect(const CellRect& rect)
{
    return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}
