/*
 * Converts between a date field's text and a tembrik::Date in the document's order and separator.
 * Reading goes through DateTextFromField and ParseDate, and writing through FormatDate and
 * DateTextToField. Rewriting chains the two, so a text that is not a date is left untouched.
 */
#include "frame/DateFieldText.h"

#include <string>

#include "document/CalendarDocument.h"

namespace {

// The most characters of a field read as a date: more can never be one.
constexpr int kMaxDateFieldRead = 98;

}  // namespace

tembrik::DateTextFormat DateFormatOf(const CalendarDocument& document)
{
    return {document.GetDateOrder(), document.GetSeparator()};
}

std::optional<tembrik::Date> ReadDateText(const QString& text, const tembrik::DateTextFormat& format)
{
    tembrik::Date date;
    // Only the first kMaxDateFieldRead characters are converted and parsed; a false answer from
    // ParseDate becomes none.
    if (!tembrik::ParseDate(DateTextFromField(text.left(kMaxDateFieldRead)), date, format.order,
                            tembrik::DateBoundaries(format.separator)))
        return std::nullopt;
    return date;
}

QString WriteDateText(const tembrik::Date& date, const tembrik::DateTextFormat& format)
{
    std::string text;
    // A failed FormatDate gives an empty QString, not a partial text.
    if (!tembrik::FormatDate(text, date, format.order, format.separator))
        return {};
    return DateTextToField(text);
}

QString RewriteDateText(const QString& text, const tembrik::DateTextFormat& from, const tembrik::DateTextFormat& to)
{
    const std::optional<tembrik::Date> date = ReadDateText(text, from);
    // A text that does not read as a date in `from` comes back unchanged, so a wrong entry stays
    // as it was typed.
    return date ? WriteDateText(*date, to) : text;
}

QString NotADateMessage(const QString& fieldName, const QString& text, const tembrik::DateTextFormat& format)
{
    const QString form = DateTextToField(tembrik::DateFormWords(format.order, format.separator));
    if (text.isEmpty())
        return QStringLiteral("%1 is empty: type a date (%2).").arg(fieldName, form);
    return QStringLiteral("%1: %2 is not a date (%3).").arg(fieldName, text, form);
}
