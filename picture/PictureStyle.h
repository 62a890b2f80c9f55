// What the year picture shows besides its grid's days: the names of the months
// and weekdays, the first day of its weeks and the week numbers, and the
// texts chosen for them to fit the picture's font and layout.
#pragma once

#include <QFont>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "calendar/Calendar.h"
#include "picture/CalendarLayout.h"
#include "picture/CalendarNames.h"

// How the user asks for the picture.
struct PictureOptions {
    int firstWeekday = tembrik::kSunday;  // as the grid drawn was built
    std::optional<tembrik::WeekNumbering> weekNumbers;  // none: no week numbers
    CalendarNames names = NamesOf(QLocale::c());
    double scale = 1;  // of the layout, the font and the lines
};

// The texts of the picture as it draws them.
struct PictureStyle {
    std::array<QString, tembrik::kMonths> titles;
    std::array<QString, tembrik::kWeekdays> heads;  // by weekday column
    // Heads are clipped to their rooms when one is wider than its room or its
    // ink leaves its line (a face standing in for the view font's missing
    // letters may be taller); otherwise drawn whole, as the view draws them.
    bool clipHeads = false;
    // The number of each week row that holds days of its month, 0 for the others.
    std::array<std::array<std::int32_t, tembrik::kWeekRows>, tembrik::kMonths> weekNumbers{};
};

// The view's texts: English names, weeks from Sunday, no week numbers.
const PictureStyle& DefaultPictureStyle();

// Lays out the picture of `year` that `options` ask for in `font` into
// `layout`, with room for its week numbers and for a first head wider than the
// box's margin, and chooses its texts: the titles and the heads each in the
// longest form (full, short, narrow) in which all of them fit their room.
PictureStyle LayOutPicture(const PictureOptions& options, std::int32_t year, const QFont& font,
                           CalendarLayout& layout);
