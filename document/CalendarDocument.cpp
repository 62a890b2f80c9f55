#include "document/CalendarDocument.h"

#include <QSignalBlocker>
#include <QUndoCommand>
#include <cstring>
#include <functional>


namespace {

// A step of the undo history: the rules and the date order before and after.
class CalendarEdit : public QUndoCommand {
public:
    struct State {
        tembrik::RuleTable table;
        std::int32_t order;
    };
    using Restore = std::function<void(const State&)>;

    CalendarEdit(const QString& what, const State& before, const State& after, Restore restore)
        : QUndoCommand(what), m_before(before), m_after(after), m_restore(std::move(restore))
    {
    }
    void undo() override { m_restore(m_before); }
    void redo() override { m_restore(m_after); }

private:
    State m_before;
    State m_after;
    Restore m_restore;
};

bool SameRules(const tembrik::RuleTable& a, const tembrik::RuleTable& b)
{
    // Rules hold only 32-bit integers: no padding bytes to differ.
    return a.lastRuleIndex == b.lastRuleIndex && std::memcmp(a.rules.data(), b.rules.data(), sizeof a.rules) == 0;
}

}  // namespace

QString DateTextToField(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::string DateTextFromField(const QString& text)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar character : text)
        bytes += character.unicode() <= 0xFF ? static_cast<char>(character.unicode()) : '\0';
    return bytes;
}

CalendarDocument::CalendarDocument() : m_calendar(tembrik::NewCalendar())
{
    tembrik::BuildYearGrid(m_calendar.table, m_calendar.year, m_yearGrid);
    // Undo and redo back to what the file holds leave nothing unsaved.
    connect(&m_undoStack, &QUndoStack::cleanChanged, this, &CalendarDocument::ReportModified);
    connect(&m_undoStack, &QUndoStack::canUndoChanged, this, &CalendarDocument::canUndoChanged);
    connect(&m_undoStack, &QUndoStack::canRedoChanged, this, &CalendarDocument::canRedoChanged);
}

CalendarDocument::~CalendarDocument() = default;

void CalendarDocument::ReportModified()
{
    if (IsModified() == m_reportedModified)
        return;
    m_reportedModified = IsModified();
    emit modifiedChanged(m_reportedModified);
}

void CalendarDocument::MarkSaved()
{
    m_undoStack.setClean();
    ReportModified();
}

void CalendarDocument::MarkChangedOutsideHistory()
{
    m_undoStack.resetClean();
    ReportModified();
    emit calendarChanged();
}

void CalendarDocument::ShowCalendar()
{
    tembrik::BuildYearGrid(m_calendar.table, m_calendar.year, m_yearGrid);
    emit updated();
}

void CalendarDocument::SetYear(std::int32_t year)
{
    m_calendar.year = year;
    ShowCalendar();
    emit yearChanged(year);
}

void CalendarDocument::SetDateOrder(std::int32_t order)
{
    if (m_calendar.dateOrder == order)
        return;
    Edit(QStringLiteral("Date Format"), m_calendar.table, order);
}

void CalendarDocument::SetCalendar(const tembrik::CalendarFile& calendar)
{
    const bool modified = IsModified();
    const bool orderChanges = m_calendar.dateOrder != calendar.dateOrder;
    const bool yearChanges = m_calendar.year != calendar.year;
    m_calendar = calendar;
    {
        // A new history; the report of the modified state stays as it is.
        const QSignalBlocker quiet(m_undoStack);
        m_undoStack.clear();
        if (modified)
            m_undoStack.resetClean();
    }
    emit canUndoChanged(false);
    emit canRedoChanged(false);
    ShowCalendar();
    if (yearChanges)
        emit yearChanged(m_calendar.year);
    if (orderChanges)
        emit dateOrderChanged(m_calendar.dateOrder);
    emit calendarChanged();
}

void CalendarDocument::Edit(const QString& what, const tembrik::RuleTable& table, std::int32_t order)
{
    m_undoStack.push(new CalendarEdit(what, {m_calendar.table, m_calendar.dateOrder}, {table, order},
                                      [this](const CalendarEdit::State& state) { Restore(state.table, state.order); }));
}

void CalendarDocument::Restore(const tembrik::RuleTable& table, std::int32_t order)
{
    const bool rulesChange = !SameRules(m_calendar.table, table);
    const bool orderChanges = m_calendar.dateOrder != order;
    m_calendar.table = table;
    m_calendar.dateOrder = order;
    // The date order shows nowhere in the grid.
    if (rulesChange)
        ShowCalendar();
    if (orderChanges)
        emit dateOrderChanged(order);
    emit calendarChanged();
}

bool CalendarDocument::RemoveRule(std::int32_t index)
{
    tembrik::RuleTable table = m_calendar.table;
    if (!tembrik::RemoveRule(table, index))
        return false;
    Edit(QStringLiteral("Remove Rule"), table, m_calendar.dateOrder);
    return true;
}

void CalendarDocument::ResetRules()
{
    tembrik::RuleTable table = m_calendar.table;
    tembrik::ResetRules(table);
    Edit(QStringLiteral("Reset Rules"), table, m_calendar.dateOrder);
}

tembrik::SingleDayOutcome CalendarDocument::SetSingleDay(const tembrik::Date& date, bool holiday)
{
    tembrik::RuleTable table = m_calendar.table;
    const tembrik::SingleDayOutcome outcome = tembrik::SetSingleDay(table, date, holiday);
    if (outcome == tembrik::SingleDayOutcome::kApplied)
        Edit(holiday ? QStringLiteral("Holiday") : QStringLiteral("Working Day"), table, m_calendar.dateOrder);
    return outcome;
}

bool CalendarDocument::AddHolidayStretches(const std::vector<std::pair<tembrik::Date, tembrik::Date>>& stretches,
                                           const QString& what)
{
    tembrik::RuleTable table = m_calendar.table;
    if (!tembrik::AddHolidayStretches(table, stretches))
        return false;
    Edit(what, table, m_calendar.dateOrder);
    return true;
}

tembrik::HolidayChoiceOutcome CalendarDocument::ApplyHolidayChoice(const tembrik::HolidayChoice& choice)
{
    tembrik::RuleTable table = m_calendar.table;
    const tembrik::HolidayChoiceOutcome outcome =
        tembrik::ApplyHolidayChoice(table, choice, m_calendar.year, m_calendar.dateOrder,
                                    tembrik::DateBoundaries(m_calendar.separator));
    switch (outcome) {
    case tembrik::HolidayChoiceOutcome::kApplied:
        if (!SameRules(table, m_calendar.table)) {
            Edit(QStringLiteral("Holidays"), table, m_calendar.dateOrder);
            break;
        }
        // A choice the rules already hold leaves no step to undo.
        MarkChangedOutsideHistory();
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

bool CalendarDocument::FormatDate(std::string& out, const tembrik::Date& date) const
{
    return tembrik::FormatDate(out, date, m_calendar.dateOrder, m_calendar.separator);
}

bool CalendarDocument::ParseDate(std::string_view text, tembrik::Date& date) const
{
    return tembrik::ParseDate(text, date, m_calendar.dateOrder, tembrik::DateBoundaries(m_calendar.separator));
}

QString CalendarDocument::DateFieldText(const tembrik::Date& date) const
{
    std::string text;
    FormatDate(text, date);
    return DateTextToField(text);
}

void CalendarDocument::New()
{
    SetCalendar(tembrik::NewCalendar());
    MarkSaved();
    emit renewed();
}

std::string CalendarDocument::GetContent() const
{
    return tembrik::WriteCalendarFile(m_calendar);
}

bool CalendarDocument::SetContent(std::string_view content)
{
    tembrik::CalendarFile calendar = m_calendar;
    if (tembrik::ReadCalendarFile(content, calendar) != tembrik::CalendarFileError::kNone)
        return false;
    SetCalendar(calendar);
    return true;
}

bool CalendarDocument::RestoreUnsaved(std::string_view content)
{
    tembrik::CalendarFile calendar = m_calendar;
    if (tembrik::ReadCalendarFile(content, calendar) != tembrik::CalendarFileError::kNone)
        return false;
    // Modified before the calendar comes: no state of its history is what
    // the file holds, not even the first one.
    MarkChangedOutsideHistory();
    SetCalendar(calendar);
    return true;
}
