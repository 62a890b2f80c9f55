// The picture of a year: twelve month boxes with month names, weekday heads and
// day numbers, holidays in red. The view paints it, and an export can draw the
// same picture into any QPainter (image, SVG, PDF).
#pragma once

#include <QColor>
#include <QFont>
#include <QSize>
#include <array>

#include "calendar/Calendar.h"
#include "picture/CalendarLayout.h"
#include "picture/PictureStyle.h"

class CDC;
class QPainter;
class QRect;
class TextRunCache;

inline constexpr const std::array<const char*, tembrik::kWeekdays>& kWeekdayHeads = tembrik::kWeekdayShortNames;

// The colour of the week numbers.
inline const QColor kWeekNumberColor{0, 0, 128};

// The view's font, the layout measured from it and the texts: what the view
// and a picture export set up the same way; an export may draw the picture
// larger or smaller by `scale`.
struct ViewGeometry {
    QFont font;
    CalendarLayout layout;
    PictureStyle style;
    double scale = 1;

    // The view's own picture.
    ViewGeometry();
    // The picture of `year` that `options` ask for.
    ViewGeometry(const PictureOptions& options, std::int32_t year);
};

// The picture is 50 pixels taller than the calendar; that strip stays light grey.
constexpr int kPictureExtraHeight = 50;

// Total width x (total height + 50).
QSize PictureSize(const CalendarLayout& layout);
// That of the layout times the scale, rounded.
QSize PictureSize(const ViewGeometry& view);

// One month box. `dc` must have the view font and a light grey brush selected and
// a light grey background colour.
void DrawMonth(CDC& dc, const CalendarLayout& layout, const tembrik::YearGrid& grid, int monthIndex,
               const PictureStyle& style = DefaultPictureStyle());

// The whole picture from (0, 0): light grey ground, then the twelve months in
// order. With a cache the texts are drawn from layouts kept between calls
// (pixel targets only).
void DrawYearPicture(QPainter& painter, const CalendarLayout& layout, const tembrik::YearGrid& grid,
                     const QFont& font, TextRunCache* cache = nullptr,
                     const PictureStyle& style = DefaultPictureStyle());
// The whole picture of `view` at its scale: the layout, the font and the lines
// drawn that much larger, not a stretched picture.
void DrawYearPicture(QPainter& painter, const ViewGeometry& view, const tembrik::YearGrid& grid);

// The picture's pixels within `area`, as DrawYearPicture draws them: the ground
// there and the months that reach into it. Pixels outside `area` may be drawn
// too; the caller clips the painter to it.
void DrawYearPictureArea(QPainter& painter, const CalendarLayout& layout, const tembrik::YearGrid& grid,
                         const QFont& font, TextRunCache* cache, const QRect& area,
                         const PictureStyle& style = DefaultPictureStyle());
