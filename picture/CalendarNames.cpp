/*
 * Reads a QLocale's standalone month and weekday names in long, short and narrow form. It also
 * picks the locale that the environment names for time, and converts Qt's first day of the week to
 * a 0 = Sunday weekday index.
 */
#include "picture/CalendarNames.h"

#include <QByteArray>
#include <functional>

namespace {

NameForms FormsOf(const std::function<QString(QLocale::FormatType)>& name)
{
    return {name(QLocale::LongFormat), name(QLocale::ShortFormat), name(QLocale::NarrowFormat)};
}

}  // namespace

CalendarNames NamesOf(const QLocale& locale)
{
    CalendarNames names;
    for (int month = 0; month < tembrik::kMonths; ++month) {
        names.months[static_cast<std::size_t>(month)] =
            FormsOf([&](QLocale::FormatType form) { return locale.standaloneMonthName(month + 1, form); });
    }
    for (int weekday = 0; weekday < tembrik::kWeekdays; ++weekday) {
        // Qt counts the weekdays from Monday (1) to Sunday (7).
        const int qtDay = weekday == tembrik::kSunday ? 7 : weekday;
        names.weekdays[static_cast<std::size_t>(weekday)] =
            FormsOf([&](QLocale::FormatType form) { return locale.standaloneDayName(qtDay, form); });
    }
    return names;
}

QLocale TimeLocale()
{
    for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
        const QByteArray name = qgetenv(variable);
        if (!name.isEmpty())
            return name == "POSIX" ? QLocale::c() : QLocale(QString::fromLocal8Bit(name));
    }
    return QLocale::c();
}

int FirstWeekdayOf(const QLocale& locale)
{
    if (locale.language() == QLocale::C)
        return tembrik::kSunday;
    // Qt's Sunday, 7, becomes 0; Monday, 1, stays 1.
    return locale.firstDayOfWeek() % tembrik::kWeekdays;
}
