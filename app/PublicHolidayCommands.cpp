/*
 * Gives the window its public holidays: a holiday table read the first time it is needed, region
 * days shared between calendars, and two menu commands. Table() caches the table in m_table.
 * LoadRegion finds a region in that table and caches the region's days in m_regions, keyed by the
 * code as the table spells it. SetTablePath empties both caches. ChooseRegion and ImportHolidays
 * report each failure through the prompter and change the document only after the user accepts.
 * The import reads the file within a size limit, parses it for the document's year, works out what
 * is new on a copy of the calendar's days, and asks before adding.
 */
#include "app/PublicHolidayCommands.h"

#include <algorithm>
#include <vector>

#include "calendar/HolidayImport.h"
#include "cli/ProgramFolder.h"
#include "core/RegularFile.h"
#include "files/FileMessages.h"
#include "files/Prompter.h"
#include "frame/PublicHolidaysDialog.h"

namespace {

// How many of the new days and of the refusals the confirmation lists.
constexpr std::size_t kListedDays = 5;
constexpr std::size_t kListedRefusals = 5;

// The first `most` lines, and how many more there are.
QString FirstLines(const QStringList& lines, std::size_t most)
{
    // For example, seven lines with `most` 5 give the first five lines, then "and 2 more".
    const auto shown = static_cast<qsizetype>(most);
    QString text = lines.mid(0, shown).join(QLatin1Char('\n'));
    if (lines.size() > shown)
        text += QStringLiteral("\nand %1 more").arg(lines.size() - shown);
    return text;
}

QStringList DayLines(const CalendarDocument& document, const std::vector<tembrik::NamedHoliday>& days)
{
    QStringList lines;
    for (const tembrik::NamedHoliday& day : days) {
        std::string date;
        // FormatDate writes the date into `date`, which is taken as Latin-1 text.
        document.FormatDate(date, day.date);
        lines << QString::fromLatin1(date.data(), static_cast<qsizetype>(date.size())) + QStringLiteral("  ") +
                     QString::fromStdString(day.name);
    }
    return lines;
}

QString RefusalText(const std::vector<std::string>& refusals)
{
    // No refusals give an empty string, so the messages that append this text gain nothing.
    if (refusals.empty())
        return {};
    QStringList lines;
    for (const std::string& refusal : refusals)
        lines << QString::fromStdString(refusal);
    return QStringLiteral("\n\nLeft out, as they cannot be holidays:\n") + FirstLines(lines, kListedRefusals);
}

}  // namespace

PublicHolidayCommands::PublicHolidayCommands(CalendarDocument& document, Prompter& prompter)
    : m_document(document), m_prompter(prompter), m_tablePath(tembrik::HolidayTablePath())
{
}

void PublicHolidayCommands::SetTablePath(std::string path)
{
    // The cached table and regions belong to the old path, so both are dropped and the next
    // Table() reads the new file.
    m_tablePath = std::move(path);
    m_table.reset();
    m_regions.clear();
}

const tembrik::HolidayTable* PublicHolidayCommands::Table()
{
    // Only a table that loaded is cached: after a failure, each later call reads the file again
    // and warns again.
    if (m_table)
        return &*m_table;
    tembrik::HolidayTable table;
    const tembrik::FilePath path(m_tablePath);
    if (const tembrik::FileError error = tembrik::LoadHolidayTable(m_tablePath, table); error.Failed()) {
        // A table in the wrong format gets its own message; any other failure uses the general
        // file message.
        m_prompter.Warn(error.failure == tembrik::FileFailure::BadFormat
                            ? QStringLiteral("%1 is not a public-holiday table: no public holidays can be shown.")
                                  .arg(ShownName(path))
                            : FileErrorMessage(error, path));
        return nullptr;
    }
    m_table = std::move(table);
    return &*m_table;
}

SharedRegionDays PublicHolidayCommands::LoadRegion(const std::string& code)
{
    const tembrik::HolidayTable* table = Table();
    if (!table)
        return nullptr;
    // The cache is keyed by region->code, not by `code`, so every code that finds this region uses
    // the same entry.
    const tembrik::HolidayRegion* region = tembrik::FindHolidayRegion(table->directory, code);
    if (!region) {
        m_prompter.Warn(QStringLiteral("No public holidays are known for \"%1\": the calendar shows none.").arg(QString::fromStdString(code)));
        return nullptr;
    }
    if (const auto kept = m_regions.find(region->code); kept != m_regions.end())
        return kept->second;
    std::optional<tembrik::RegionHolidays> days;
    if (const tembrik::FileError error = tembrik::LoadRegionHolidays(*table, *region, days); error.Failed()) {
        const tembrik::FilePath path(table->path);
        m_prompter.Warn(error.failure == tembrik::FileFailure::BadFormat
                            ? QStringLiteral("The public holidays of %1 in %2 are damaged: the calendar shows none.")
                                  .arg(QString::fromStdString(region->code), ShownName(path))
                            : FileErrorMessage(error, path));
        return nullptr;
    }
    // Held as shared const data, so each document that names the region uses the same days.
    auto loaded = std::make_shared<const RegionDays>(RegionDays{*region, std::move(*days)});
    m_regions.emplace(region->code, loaded);
    return loaded;
}

void PublicHolidayCommands::ChooseRegion(QWidget* owner)
{
    const tembrik::HolidayTable* table = Table();
    if (!table)
        return;
    const tembrik::CalendarFile& calendar = m_document.GetCalendar();
    // The dialog opens on the calendar's current region and kinds of days.
    PublicHolidaysDialog dialog(table->directory, calendar.region, calendar.regionTypes, owner);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const std::string code = dialog.code();
    // An empty code means no region: the region is cleared and the current kinds of days are kept.
    if (code.empty()) {
        m_document.SetRegion({}, calendar.regionTypes, nullptr);
        return;
    }
    // When the region cannot be loaded, LoadRegion has already warned and the document is left
    // unchanged.
    if (const SharedRegionDays days = LoadRegion(code))
        m_document.SetRegion(days->region.code, dialog.types(), days);
}

std::optional<std::string> PublicHolidayCommands::ReadImport(const tembrik::FilePath& path)
{
    std::string text;
    // One byte more than the limit is read, so a longer text shows that the file is over the
    // limit.
    if (const tembrik::FileError error =
            tembrik::ReadRegularFile(path.Bytes(), tembrik::kLargestICalendarImport + 1, text);
        error.Failed()) {
        m_prompter.Warn(FileErrorMessage(error, path));
        return std::nullopt;
    }
    if (text.size() > tembrik::kLargestICalendarImport) {
        m_prompter.Warn(QStringLiteral("%1 is larger than %2 MiB: nothing was read from it.")
                            .arg(ShownName(path))
                            .arg(tembrik::kLargestICalendarImport / (1024 * 1024)));
        return std::nullopt;
    }
    return text;
}

void PublicHolidayCommands::ImportHolidays()
{
    const tembrik::FilePath path = m_prompter.AskImportName();
    if (path.IsEmpty())
        return;
    const std::optional<std::string> text = ReadImport(path);
    if (!text)
        return;
    std::string failure;
    const std::optional<tembrik::ICalendarImport> read =
        tembrik::ReadICalendarHolidays(*text, m_document.GetYear(), failure);
    if (!read) {
        m_prompter.Warn(QStringLiteral("%1: %2. Nothing was added.").arg(ShownName(path), QString::fromStdString(failure)));
        return;
    }
    // What the calendar would gain, worked out on a copy of its days.
    std::vector<tembrik::NamedHoliday> namedDays = m_document.GetCalendar().namedDays;
    // No result means the copy would exceed kMostNamedDays; otherwise the result is the days that
    // were new.
    const std::optional<std::vector<tembrik::NamedHoliday>> added = tembrik::AddNamedHolidays(namedDays, read->days);
    const QString refusals = RefusalText(read->refusals);
    // The refusals are appended to each of the messages below, so the user learns what was left
    // out even when nothing is added.
    if (!added) {
        m_prompter.Warn(QStringLiteral("The calendar would hold more than %1 named holidays: nothing was added.%2")
                            .arg(tembrik::kMostNamedDays)
                            .arg(refusals));
        return;
    }
    if (added->empty()) {
        m_prompter.Warn(QStringLiteral("%1 holds no holidays that the calendar lacks.%2").arg(ShownName(path), refusals));
        return;
    }
    // One new day gives "holiday", three give "holidays"; the list shows at most kListedDays of
    // them.
    const QString question = QStringLiteral("Add %1 holiday%2 from %3 to the calendar?\n\n%4%5")
                                 .arg(added->size())
                                 .arg(added->size() == 1 ? QString() : QStringLiteral("s"))
                                 .arg(ShownName(path), FirstLines(DayLines(m_document, *added), kListedDays), refusals);
    // The document gets the days that were read, the same days that were tried on the copy.
    if (m_prompter.Confirm(question))
        m_document.AddNamedDays(read->days);
}
