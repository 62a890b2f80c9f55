// Dates in the window's text fields: read and written in a date order and
// separator, rewritten when those change, and the words that say a text is
// not a date.
#pragma once

#include <QString>
#include <optional>

#include "calendar/Calendar.h"

class CalendarDocument;

// The order and separator the document writes its dates in.
tembrik::DateTextFormat DateFormatOf(const CalendarDocument& document);

// The valid date that `text` reads as in `format`, or none.
std::optional<tembrik::Date> ReadDateText(const QString& text, const tembrik::DateTextFormat& format);
QString WriteDateText(const tembrik::Date& date, const tembrik::DateTextFormat& format);

// `text` written in `to` where it reads as a date in `from`; else `text` as it is.
QString RewriteDateText(const QString& text, const tembrik::DateTextFormat& from, const tembrik::DateTextFormat& to);

// "To: 31.2.2026 is not a date (day.month.year)", or for an empty text
// "First Date is empty: type a date (day.month.year)".
QString NotADateMessage(const QString& fieldName, const QString& text, const tembrik::DateTextFormat& format);
