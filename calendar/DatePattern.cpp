// The date order and separator that a locale's short date pattern shows.
#include "calendar/Calendar.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace tembrik {

namespace {

enum class Field { Day, Month, Year };

// A pattern read as its date fields and the literal text between them.
struct PatternPiece {
    std::optional<Field> field;  // none: literal text
    std::string text;
};
using Pattern = std::vector<PatternPiece>;

void AddText(Pattern& pattern, std::string_view text)
{
    if (pattern.empty() || pattern.back().field)
        pattern.push_back({std::nullopt, {}});
    pattern.back().text += text;
}

void AddField(Pattern& pattern, Field field)
{
    pattern.push_back({field, {}});
}

// Removes spaces, no-break spaces and the marks of writing direction that stand
// around a separator in some locales' patterns.
std::string WithoutSpacesAndMarks(std::string text)
{
    constexpr std::array<std::string_view, 6> kLeftOut = {
        " ", "\u00A0", "\u202F",  // space, no-break space, narrow no-break space
        "\u200E", "\u200F", "\u061C"};  // left-to-right, right-to-left, Arabic letter mark
    for (const std::string_view leftOut : kLeftOut) {
        for (std::size_t at = text.find(leftOut); at != std::string::npos; at = text.find(leftOut, at))
            text.erase(at, leftOut.size());
    }
    return text;
}

bool IsPunctuation(char c)
{
    return c > ' ' && c < 0x7F && !(c >= '0' && c <= '9') && !(c >= 'a' && c <= 'z') && !(c >= 'A' && c <= 'Z');
}

// The order of the first day, month and year fields, and the text between the
// first field and the next field of another kind.
std::optional<DateTextFormat> FormatOf(const Pattern& pattern)
{
    std::vector<Field> order;
    std::string between;
    for (const PatternPiece& piece : pattern) {
        if (!piece.field) {
            if (order.size() == 1)
                between += piece.text;
            continue;
        }
        if (std::find(order.begin(), order.end(), *piece.field) != order.end()) {
            if (order.size() == 1)
                between.clear();  // the first field goes on ("%C%y")
            continue;
        }
        order.push_back(*piece.field);
    }
    DateTextFormat format;
    if (order == std::vector{Field::Day, Field::Month, Field::Year})
        format.order = kOrderDayMonthYear;
    else if (order == std::vector{Field::Month, Field::Day, Field::Year})
        format.order = kOrderMonthDayYear;
    else if (order == std::vector{Field::Year, Field::Month, Field::Day})
        format.order = kOrderYearMonthDay;
    else
        return std::nullopt;
    const std::string separator = WithoutSpacesAndMarks(between);
    if (separator.size() == 1 && IsPunctuation(separator[0]))
        format.separator = separator[0];
    return format;
}

// Adds the literal text of the quotes that open at `open`; returns the place
// after them. Two quotes in a row, inside or outside quotes, are one quote.
std::size_t ReadQuoted(std::string_view text, std::size_t open, Pattern& pattern)
{
    if (open + 1 < text.size() && text[open + 1] == '\'') {
        AddText(pattern, "'");
        return open + 2;
    }
    std::size_t i = open + 1;
    for (; i < text.size(); ++i) {
        if (text[i] != '\'') {
            AddText(pattern, text.substr(i, 1));
        } else if (i + 1 < text.size() && text[i + 1] == '\'') {
            AddText(pattern, "'");
            ++i;
        } else {
            return i + 1;
        }
    }
    return i;
}

// The toolkit's pattern letters: d and dd the day, ddd and dddd the weekday's
// name, M to MMMM the month (as a number or a name), y the year; text in single
// quotes is literal, and two quotes are one.
Pattern ReadToolkitPattern(std::string_view text)
{
    Pattern pattern;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '\'') {
            i = ReadQuoted(text, i, pattern);
            continue;
        }
        std::size_t run = 1;
        while (i + run < text.size() && text[i + run] == c)
            ++run;
        if (c == 'd' && run <= 2)
            AddField(pattern, Field::Day);
        else if (c == 'M')
            AddField(pattern, Field::Month);
        else if (c == 'y')
            AddField(pattern, Field::Year);
        else
            AddText(pattern, text.substr(i, run));
        i += run;
    }
    return pattern;
}

// strftime's conversions: %d and %e the day, %m, %b, %B and %h the month, %Y, %y,
// %C, %G and %g the year, %D and %F their American and ISO patterns; flags,
// widths and the E and O modifiers are skipped. Any other conversion (a
// weekday's name) is text.
void ReadStrftimePattern(std::string_view text, Pattern& pattern)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            AddText(pattern, text.substr(i, 1));
            continue;
        }
        std::size_t at = i + 1;
        while (at < text.size() && std::string_view("-_0^#").find(text[at]) != std::string_view::npos)
            ++at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9')
            ++at;
        if (at < text.size() && (text[at] == 'E' || text[at] == 'O'))
            ++at;
        if (at >= text.size()) {
            AddText(pattern, text.substr(i));
            return;
        }
        switch (text[at]) {
        case 'd':
        case 'e':
            AddField(pattern, Field::Day);
            break;
        case 'm':
        case 'b':
        case 'B':
        case 'h':
            AddField(pattern, Field::Month);
            break;
        case 'Y':
        case 'y':
        case 'C':
        case 'G':
        case 'g':
            AddField(pattern, Field::Year);
            break;
        case 'D':
            ReadStrftimePattern("%m/%d/%y", pattern);
            break;
        case 'F':
            ReadStrftimePattern("%Y-%m-%d", pattern);
            break;
        case '%':
            AddText(pattern, "%");
            break;
        default:
            AddText(pattern, text.substr(i, at + 1 - i));
            break;
        }
        i = at;
    }
}

}  // namespace

std::optional<DateTextFormat> DateFormatOfPattern(std::string_view pattern)
{
    return FormatOf(ReadToolkitPattern(pattern));
}

std::optional<DateTextFormat> DateFormatOfStrftime(std::string_view pattern)
{
    Pattern pieces;
    ReadStrftimePattern(pattern, pieces);
    return FormatOf(pieces);
}

}  // namespace tembrik
