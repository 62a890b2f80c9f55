#include "view/HolidayWords.h"

#include "document/CalendarDocument.h"

namespace {

QString Text(const std::string& utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace

QString HolidayNames(const CalendarDocument& document, const tembrik::Date& date)
{
    const tembrik::HolidayEntry* entry = document.HolidayOn(date);
    if (!entry || entry->name.empty())
        return {};
    const QString name = Text(entry->name);
    const QString local = Text(entry->localName);
    return local.isEmpty() || local == name ? name : QStringLiteral("%1 (%2)").arg(name, local);
}

QString MissingHolidayData(const CalendarDocument& document)
{
    return document.HasRegionDataForYear() ? QString()
                                           : QStringLiteral("no public holiday data for %1").arg(document.GetYear());
}

QString HolidayWords(const CalendarDocument& document, const tembrik::Date& date)
{
    const QString names = HolidayNames(document, date);
    return names.isEmpty() ? MissingHolidayData(document) : names;
}
