// The names of the months and weekdays that the picture shows, and the user's
// locale that gives them and the first day of the week.
#pragma once

#include <QLocale>
#include <QString>
#include <array>

#include "calendar/Calendar.h"

// A name in the forms a locale writes it, longest first: full, short, narrow.
using NameForms = std::array<QString, 3>;

struct CalendarNames {
    std::array<NameForms, tembrik::kMonths> months;      // January first
    std::array<NameForms, tembrik::kWeekdays> weekdays;  // Sunday first
};

// The standalone names of `locale` (the forms used without a day number).
CalendarNames NamesOf(const QLocale& locale);

// The locale that the environment names for dates: LC_ALL, LC_TIME or LANG,
// the first that is set; the C locale when none is.
QLocale TimeLocale();

// The weekday (0 = Sunday) that the locale's weeks start on; the C and POSIX
// locales keep Sunday.
int FirstWeekdayOf(const QLocale& locale);
