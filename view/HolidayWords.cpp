/*
 * Builds a day's description from the document's holiday entry, falling back to a note on missing
 * region data when the day has no named entry.
 */
#include "view/HolidayWords.h"

#include "document/CalendarDocument.h"

QString NameWithLocal(const std::string& name, const std::string& localName)
{
    const QString english = QString::fromStdString(name);
    const QString local = QString::fromStdString(localName);
    return local.isEmpty() || local == english ? english : QStringLiteral("%1 (%2)").arg(english, local);
}

QString HolidayNames(const CalendarDocument& document, const tembrik::Date& date)
{
    const tembrik::HolidayEntry* entry = document.HolidayOn(date);
    return entry ? NameWithLocal(entry->name, entry->localName) : QString();
}

QString MissingHolidayData(const CalendarDocument& document)
{
    return document.HasRegionDataForYear() ? QString()
                                           : QStringLiteral("no public holiday data for %1").arg(document.GetYear());
}

QString HolidayWords(const CalendarDocument& document, const tembrik::Date& date)
{
    const QString names = HolidayNames(document, date);
    // An empty result means a day without an entry in a year whose region has data.
    return names.isEmpty() ? MissingHolidayData(document) : names;
}
