/*
 * Chooses the texts of a year picture: month titles and weekday heads in the longest locale form
 * that fits the measured layout, whether heads must be clipped, and the week number of each row.
 * LayOutPicture computes the layout twice. The first pass measures the head rooms; the second
 * widens the boxes by however much the first column's head exceeds its room. DefaultPictureStyle
 * builds a fixed style once from tembrik's name tables.
 */
#include "picture/PictureStyle.h"

#include <QFontMetrics>
#include <algorithm>
#include <cstddef>
#include <functional>
#include <limits>

#include "picture/ViewFont.h"

namespace {

// Index of the narrow form in NameForms (full 0, short 1, narrow 2).
constexpr std::size_t kNarrowForm = 2;

std::int32_t WidthOf(const CellRect& rect)
{
    return rect.right - rect.left;
}

using Room = std::function<std::int32_t(std::size_t)>;

// True when each name i in `form` is at most room(i) wide.
template <std::size_t N>
bool AllFit(const std::array<NameForms, N>& names, std::size_t form, const QFontMetrics& metrics, const Room& room)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (metrics.horizontalAdvance(names[i][form]) > room(i))
            return false;
    }
    return true;
}

// The longest form in which all names fit; the narrow form when none does.
template <std::size_t N>
std::size_t FittingForm(const std::array<NameForms, N>& names, const QFontMetrics& metrics, const Room& room)
{
    std::size_t form = 0;
    // Stops at the narrow form even if it fails; e.g. when the full form fails and the short fits,
    // the result is 1.
    while (form < kNarrowForm && !AllFit(names, form, metrics, room))
        ++form;
    return form;
}

// True when a text's ink stays within the rows of its line.
bool InkWithinLine(const QString& text, const QFontMetrics& metrics, std::int32_t lineHeight)
{
    const QRect ink = metrics.tightBoundingRect(text);
    // Ink bounds are relative to the baseline, so adding the ascent gives rows within the line;
    // e.g. ascent 12 and ink top -10 give row 2. Empty ink counts as fitting.
    return ink.isEmpty() || (metrics.ascent() + ink.top() >= 0 && metrics.ascent() + ink.bottom() < lineHeight);
}

// The weekday names in the order of the grid's columns.
std::array<NameForms, tembrik::kWeekdays> ByColumn(const CalendarNames& names, int firstWeekday)
{
    std::array<NameForms, tembrik::kWeekdays> columns;
    for (int column = 0; column < tembrik::kWeekdays; ++column) {
        columns[static_cast<std::size_t>(column)] =
            names.weekdays[static_cast<std::size_t>(tembrik::WeekdayAtColumn(column, firstWeekday))];
    }
    return columns;
}

template <std::size_t N>
std::array<QString, N> InForm(const std::array<NameForms, N>& names, std::size_t form)
{
    std::array<QString, N> texts;
    for (std::size_t i = 0; i < N; ++i)
        texts[i] = names[i][form];
    return texts;
}

void NumberWeeks(PictureStyle& style, std::int32_t year, int firstWeekday, tembrik::WeekNumbering numbering)
{
    for (int month = 0; month < tembrik::kMonths; ++month) {
        const tembrik::Date last{year, month + 1, tembrik::GetMonthLength(year, month)};
        // The last day's row plus one is the number of week rows the month uses; later rows are
        // not written.
        const int rows = tembrik::CellOfDate(last, firstWeekday).row + 1;
        for (int row = 0; row < rows; ++row) {
            style.weekNumbers[static_cast<std::size_t>(month)][static_cast<std::size_t>(row)] =
                tembrik::WeekNumberOfRow(year, month, row, firstWeekday, numbering);
        }
    }
}

}  // namespace

const PictureStyle& DefaultPictureStyle()
{
    static const PictureStyle style = [] {
        PictureStyle made;
        for (std::size_t month = 0; month < made.titles.size(); ++month)
            made.titles[month] = QString::fromLatin1(tembrik::kMonthNames[month]);
        for (std::size_t weekday = 0; weekday < made.heads.size(); ++weekday)
            made.heads[weekday] = QString::fromLatin1(tembrik::kWeekdayShortNames[weekday]);
        return made;
    }();
    return style;
}

PictureStyle LayOutPicture(const PictureOptions& options, std::int32_t year, const QFont& font,
                           CalendarLayout& layout)
{
    const TextUnits units = MeasureTextUnits(font);
    const QFontMetrics metrics(font);
    LayoutRoom room;
    if (options.weekNumbers)
        room.weekColumn = metrics.horizontalAdvance(QStringLiteral("00"));
    layout.ComputeLayout(units.w, units.h, room);

    // The first column's head sets no form: the box widens for it.
    const std::array<NameForms, tembrik::kWeekdays> weekdays = ByColumn(options.names, options.firstWeekday);
    const auto headRoom = [&](std::size_t column) {
        // Column 0 has unlimited room, so its name never forces a shorter form; the box widens for
        // it instead.
        return column == 0 ? std::numeric_limits<std::int32_t>::max()
                           : WidthOf(layout.GetHeadRoom(0, static_cast<int>(column)));
    };
    const std::size_t headForm = FittingForm(weekdays, metrics, headRoom);
    PictureStyle style;
    style.heads = InForm(weekdays, headForm);
    // The first head's surplus over its room, or zero when it fits; e.g. a 40-pixel head in a
    // 30-pixel room gives 10.
    room.firstHead = std::max(0, metrics.horizontalAdvance(style.heads[0]) - WidthOf(layout.GetHeadRoom(0, 0)));
    // headRoom reads the layout by reference, so the clip test below sees the rooms of the widened
    // layout.
    layout.ComputeLayout(units.w, units.h, room);
    // Heads are clipped when even the chosen form overflows a room, or when any head's ink leaves
    // its line vertically.
    style.clipHeads = !AllFit(weekdays, headForm, metrics, headRoom) ||
                      !std::ranges::all_of(style.heads, [&](const QString& head) {
                          return InkWithinLine(head, metrics, layout.lineHeight);
                      });

    // Titles must fit within the box minus its two one-pixel borders.
    const std::int32_t titleRoom = layout.boxWidth - 2;  // within the box's border
    style.titles = InForm(options.names.months,
                          FittingForm(options.names.months, metrics, [=](std::size_t) { return titleRoom; }));
    // Week numbers are filled only when the options ask for them, in the numbering given.
    if (options.weekNumbers)
        NumberWeeks(style, year, options.firstWeekday, *options.weekNumbers);
    return style;
}
