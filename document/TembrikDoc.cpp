/*
 * Keeps a calendar, its shown year and the year grid built from its rules, and converts date texts
 * to and from text fields byte for byte. Setting the year or taking a calendar rebuilds the grid
 * and updates the views; date-order commands and applied holiday choices mark the document
 * modified. Reading a file or content works on a copy of the calendar and takes it only once it
 * has loaded, so a failed read leaves the document as it was.
 */
#include "document/TembrikDoc.h"

#include "calendar/Today.h"
#include "core/CalendarFileLoad.h"
#include "framework/FileName.h"
#include "resources/Resource.h"

QString DateTextToField(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::string DateTextFromField(const QString& text)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    // Each character at or below 0xFF becomes that byte, and anything beyond Latin-1 becomes NUL:
    // "é" (0xE9) gives byte 0xE9, while "€" gives '\0'.
    for (const QChar character : text)
        bytes += character.unicode() <= 0xFF ? static_cast<char>(character.unicode()) : '\0';
    return bytes;
}

CTembrikDoc::CTembrikDoc() : m_calendar(tembrik::NewCalendar())
{
    // Builds the grid from the new calendar at once, so views have a grid to draw before any other
    // call.
    tembrik::BuildYearGrid(m_calendar.table, m_calendar.year, m_yearGrid);
    // Each date-format command sets its own order, and its last function answers whether the
    // document's order is that command's.
    const auto orderCommand = [this](int id, std::int32_t order) {
        return CommandEntry{id, [this, order] { SetDateOrder(order); }, {},
                            [this, order] { return m_calendar.dateOrder == order; }};
    };
    AddCommands({
        orderCommand(res::ID_DATEFORMAT_DDMMYYYY, tembrik::kOrderDayMonthYear),
        orderCommand(res::ID_DATEFORMAT_MMDDYYYY, tembrik::kOrderMonthDayYear),
        orderCommand(res::ID_DATEFORMAT_YYYYMMDD, tembrik::kOrderYearMonthDay),
    });
}

CTembrikDoc::~CTembrikDoc() = default;

void CTembrikDoc::ShowCalendar()
{
    tembrik::BuildYearGrid(m_calendar.table, m_calendar.year, m_yearGrid);
    UpdateAllViews();
}

void CTembrikDoc::SetYear(std::int32_t year)
{
    m_calendar.year = year;
    ShowCalendar();
}

void CTembrikDoc::SetDateOrder(std::int32_t order)
{
    // Choosing the order already in use marks nothing modified.
    if (m_calendar.dateOrder == order)
        return;
    m_calendar.dateOrder = order;
    SetModifiedFlag();
}

void CTembrikDoc::SetCalendar(const tembrik::CalendarFile& calendar)
{
    m_calendar = calendar;
    ShowCalendar();
}

tembrik::HolidayChoiceOutcome CTembrikDoc::ApplyHolidayChoice(const tembrik::HolidayChoice& choice)
{
    // The choice is read against the shown year and the current order and separator, so From and
    // To texts parse the same way the date fields show them.
    const tembrik::HolidayChoiceOutcome outcome =
        tembrik::ApplyHolidayChoice(m_calendar.table, choice, m_calendar.year, m_calendar.dateOrder,
                                    tembrik::DateBoundaries(m_calendar.separator));
    // kApplied marks the document modified and redraws; kNoScope only redraws; kTableFull and
    // kBadPeriod leave the grid untouched.
    switch (outcome) {
    case tembrik::HolidayChoiceOutcome::kApplied:
        SetModifiedFlag();
        ShowCalendar();
        break;
    case tembrik::HolidayChoiceOutcome::kNoScope:
        ShowCalendar();
        break;
    case tembrik::HolidayChoiceOutcome::kTableFull:
    case tembrik::HolidayChoiceOutcome::kBadPeriod:
        break;
    }
    return outcome;
}

bool CTembrikDoc::FormatDate(std::string& out, const tembrik::Date& date) const
{
    return tembrik::FormatDate(out, date, m_calendar.dateOrder, m_calendar.separator);
}

bool CTembrikDoc::ParseDate(std::string_view text, tembrik::Date& date) const
{
    return tembrik::ParseDate(text, date, m_calendar.dateOrder, tembrik::DateBoundaries(m_calendar.separator));
}

bool CTembrikDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return false;
    // A new document shows today's year, and SetYear also rebuilds the grid for it.
    SetYear(tembrik::Today().year);
    return true;
}

FileError CTembrikDoc::ReadFile(const QString& path)
{
    tembrik::CalendarFile calendar = m_calendar;
    bool loaded = false;
    const FileError error = tembrik::LoadCalendarFile(FileNameToBytes(path), calendar, &loaded);
    // A load can report an error and still have loaded a calendar; that calendar is taken, and the
    // error is returned all the same.
    if (loaded)
        SetCalendar(calendar);
    return error;
}

FileError CTembrikDoc::WriteFile(const QString& path) const
{
    return WriteRegularFile(path, QByteArray::fromStdString(GetContent()));
}

std::string CTembrikDoc::GetContent() const
{
    return tembrik::WriteCalendarFile(m_calendar);
}

bool CTembrikDoc::SetContent(std::string_view content)
{
    tembrik::CalendarFile calendar = m_calendar;
    // Any read error returns false, and the document keeps its calendar.
    if (tembrik::ReadCalendarFile(content, calendar) != tembrik::CalendarFileError::kNone)
        return false;
    SetCalendar(calendar);
    return true;
}
