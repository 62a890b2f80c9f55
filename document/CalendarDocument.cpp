/*
 * Holds the calendar being edited, its undo history and the year grid shown from it. Each change
 * to rules, date order, region or named days goes through Edit. Edit pushes a CalendarEdit holding
 * the whole EditState before and after, and QUndoStack::push calls redo at once, so Restore
 * applies the change and rebuilds the grid when holidays differ. The modified report follows the
 * stack's clean state through cleanChanged, while MarkSaved and MarkChangedOutsideHistory set it
 * directly. SetCalendar replaces the calendar and starts a new history, and SetContent and
 * RestoreUnsaved read file bytes into it through a copy that a failing read leaves unused.
 */
#include "document/CalendarDocument.h"

#include <QSignalBlocker>
#include <QUndoCommand>
#include <algorithm>
#include <cstring>
#include <functional>

#include "calendar/HolidayImport.h"

namespace {

// A step of the undo history: the calendar before and after.
template <class State>
class CalendarEdit : public QUndoCommand {
public:
    using Restore = std::function<void(const State&)>;

    CalendarEdit(const QString& what, State before, State after, Restore restore)
        : QUndoCommand(what), m_before(std::move(before)), m_after(std::move(after)), m_restore(std::move(restore))
    {
    }
    void undo() override { m_restore(m_before); }
    // QUndoStack::push calls redo, so pushing an edit is what applies it to the document.
    void redo() override { m_restore(m_after); }

private:
    State m_before;
    State m_after;
    Restore m_restore;
};

// Decides whether the grid must be rebuilt, and whether a holiday choice leaves a step to undo.
bool SameRules(const tembrik::RuleTable& a, const tembrik::RuleTable& b)
{
    // Rules hold only 32-bit integers: no padding bytes to differ.
    return a.lastRuleIndex == b.lastRuleIndex && std::memcmp(a.rules.data(), b.rules.data(), sizeof a.rules) == 0;
}

}  // namespace

QString DateTextToField(std::string_view text)
{
    // Latin-1 turns each byte into the character of the same code, so any byte string comes
    // through whole.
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
    BuildYearGrid();
    // Undo and redo back to what the file holds leave nothing unsaved.
    connect(&m_undoStack, &QUndoStack::cleanChanged, this, &CalendarDocument::ReportModified);
    connect(&m_undoStack, &QUndoStack::canUndoChanged, this, &CalendarDocument::canUndoChanged);
    connect(&m_undoStack, &QUndoStack::canRedoChanged, this, &CalendarDocument::canRedoChanged);
    connect(&m_undoStack, &QUndoStack::undoTextChanged, this, &CalendarDocument::undoTextsChanged);
    connect(&m_undoStack, &QUndoStack::redoTextChanged, this, &CalendarDocument::undoTextsChanged);
}

CalendarDocument::~CalendarDocument() = default;

void CalendarDocument::ReportModified()
{
    // modifiedChanged is sent only when the answer differs from the last one sent.
    if (IsModified() == m_reportedModified)
        return;
    m_reportedModified = IsModified();
    emit modifiedChanged(m_reportedModified);
}

void CalendarDocument::MarkSaved()
{
    // The present step becomes the saved one; undoing past it shows the document modified again.
    m_undoStack.setClean();
    ReportModified();
}

void CalendarDocument::MarkChangedOutsideHistory()
{
    // With no clean step, the document stays modified through any undo or redo until the next
    // MarkSaved.
    m_undoStack.resetClean();
    ReportModified();
    emit calendarChanged();
}

void CalendarDocument::BuildYearGrid()
{
    const tembrik::CalendarHolidays holidays(m_calendar, m_regionDays ? &m_regionDays->days : nullptr);
    holidays.BuildYearGrid(m_calendar.year, m_yearGrid);
    m_dated = holidays.Dated();
    m_shownHolidays = holidays.HolidaysOfYear(m_calendar.year);
}

void CalendarDocument::ShowCalendar()
{
    BuildYearGrid();
    emit updated();
}

const tembrik::HolidayEntry* CalendarDocument::HolidayOn(const tembrik::Date& date) const
{
    // A binary search by date, which relies on m_shownHolidays being sorted by date.
    const auto entry = std::ranges::lower_bound(m_shownHolidays, date, {}, &tembrik::HolidayEntry::date);
    return entry != m_shownHolidays.end() && entry->date == date ? &*entry : nullptr;
}

bool CalendarDocument::HasRegionDataForYear() const
{
    if (m_calendar.region.empty())
        return true;
    // Both bounds count: data for 2020 to 2030 covers a year of 2030.
    return m_regionDays && m_regionDays->region.firstYear <= m_calendar.year &&
           m_calendar.year <= m_regionDays->region.lastYear;
}

void CalendarDocument::SetYear(std::int32_t year)
{
    // The year is not part of EditState, so changing it leaves no step to undo.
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
    // Read before the history is cleared, since clearing it makes the stack clean.
    const bool modified = IsModified();
    const bool orderChanges = m_calendar.dateOrder != calendar.dateOrder;
    const bool yearChanges = m_calendar.year != calendar.year;
    m_calendar = calendar;
    // nullptr when there is no region or no loader to fetch its days.
    m_regionDays = m_calendar.region.empty() || !m_regionLoader ? nullptr : m_regionLoader(m_calendar.region);
    {
        // A new history; the report of the modified state stays as it is.
        const QSignalBlocker quiet(m_undoStack);
        // Signals are blocked so that clear does not report the document as saved; resetClean then
        // keeps a modified document modified.
        m_undoStack.clear();
        if (modified)
            m_undoStack.resetClean();
    }
    // The signals that were blocked are sent here by hand, for the new, empty history.
    emit canUndoChanged(false);
    emit canRedoChanged(false);
    emit undoTextsChanged();
    ShowCalendar();
    if (yearChanges)
        emit yearChanged(m_calendar.year);
    if (orderChanges)
        emit dateOrderChanged(m_calendar.dateOrder);
    emit calendarChanged();
}

CalendarDocument::EditState CalendarDocument::CurrentState() const
{
    return {m_calendar.table,  m_calendar.dateOrder, m_calendar.region,
            m_calendar.regionTypes, m_calendar.namedDays, m_regionDays};
}

void CalendarDocument::Edit(const QString& what, const tembrik::RuleTable& table, std::int32_t order)
{
    EditState after = CurrentState();
    after.table = table;
    after.order = order;
    Edit(what, std::move(after));
}

void CalendarDocument::Edit(const QString& what, EditState after)
{
    m_undoStack.push(new CalendarEdit<EditState>(what, CurrentState(), std::move(after),
                                                 [this](const EditState& state) { Restore(state); }));
}

void CalendarDocument::Restore(const EditState& state)
{
    // m_regionDays is compared as a pointer, so region data loaded anew counts as a change even
    // when it holds the same days.
    const bool holidaysChange = !SameRules(m_calendar.table, state.table) || m_calendar.region != state.region ||
                                m_calendar.regionTypes != state.regionTypes ||
                                m_calendar.namedDays != state.namedDays || m_regionDays != state.regionDays;
    const bool orderChanges = m_calendar.dateOrder != state.order;
    m_calendar.table = state.table;
    m_calendar.dateOrder = state.order;
    m_calendar.region = state.region;
    m_calendar.regionTypes = state.regionTypes;
    m_calendar.namedDays = state.namedDays;
    m_regionDays = state.regionDays;
    // The date order shows nowhere in the grid.
    if (holidaysChange)
        ShowCalendar();
    if (orderChanges)
        emit dateOrderChanged(state.order);
    emit calendarChanged();
}

void CalendarDocument::SetRegion(const std::string& code, std::uint8_t types, SharedRegionDays days)
{
    // An identical choice pushes no step.
    if (code == m_calendar.region && types == m_calendar.regionTypes && days == m_regionDays)
        return;
    EditState after = CurrentState();
    after.region = code;
    after.regionTypes = types;
    // Without a region code, no region days are kept.
    after.regionDays = code.empty() ? nullptr : std::move(days);
    Edit(QStringLiteral("Public Holidays"), std::move(after));
}

std::optional<std::vector<tembrik::NamedHoliday>> CalendarDocument::AddNamedDays(
    const std::vector<tembrik::NamedHoliday>& days)
{
    EditState after = CurrentState();
    std::optional<std::vector<tembrik::NamedHoliday>> added = tembrik::AddNamedHolidays(after.namedDays, days);
    // A step is pushed only when days were added; an empty or absent result is handed back without
    // one.
    if (added && !added->empty())
        Edit(QStringLiteral("Import Holidays"), std::move(after));
    return added;
}

bool CalendarDocument::RemoveRule(std::int32_t index)
{
    tembrik::RuleTable table = m_calendar.table;
    // The edit is tried on a copy, so a refused removal leaves the calendar and the history
    // untouched.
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
    // Only an applied change becomes a step; any other outcome leaves the calendar as it was.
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
        // Nothing changes in the rules, but the grid is redrawn.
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

void CalendarDocument::New()
{
    SetCalendar(tembrik::NewCalendar());
    // SetCalendar keeps an earlier modified state, so the new calendar is marked saved after it.
    MarkSaved();
    emit renewed();
}

std::string CalendarDocument::GetContent() const
{
    return tembrik::WriteCalendarFile(m_calendar);
}

bool CalendarDocument::SetContent(std::string_view content, bool* damagedBlocks)
{
    tembrik::CalendarFile calendar = m_calendar;
    // A read into a copy: a failure leaves m_calendar untouched and returns false.
    if (tembrik::ReadCalendarFile(content, calendar, damagedBlocks) != tembrik::CalendarFileError::kNone)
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

tembrik::DayCounter CalendarDocument::Counter() const
{
    // The table and the dated days are captured by value, so the counter keeps counting against
    // the calendar as it was when Counter was called.
    return [table = m_calendar.table, dated = m_dated](std::int32_t first, std::int32_t last) {
        return tembrik::CountDays(table, dated, first, last);
    };
}
