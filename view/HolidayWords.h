// What the window says of a day besides its date, in the status bar and to
// assistive technology: the names of its holiday, or that the calendar's
// region has no days for the shown year.
#pragma once

#include <QString>
#include <string>

#include "calendar/Calendar.h"

class CalendarDocument;

// "Epiphany (Heilige Drei Könige)": a name of the holiday data (UTF-8), the
// local one after it where it differs.
QString NameWithLocal(const std::string& name, const std::string& localName);

// "Epiphany (Heilige Drei Könige)": the names of the holiday on `date` of the
// shown year, the local one after the English where it differs; empty for a
// working day and for a day that only the rules make a holiday.
QString HolidayNames(const CalendarDocument& document, const tembrik::Date& date);

// "no public holiday data for 2250" while the calendar's region has no days
// for the shown year; else empty.
QString MissingHolidayData(const CalendarDocument& document);

// The names of the day's holiday, or else what data is missing: the status
// bar's text for the day.
QString HolidayWords(const CalendarDocument& document, const tembrik::Date& date);
