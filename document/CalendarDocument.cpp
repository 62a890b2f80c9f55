#include "document/CalendarDocument.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QUndoCommand>
#include <cstring>
#include <functional>

#include "calendar/Today.h"
#include "core/CalendarFileLoad.h"
#include "framework/FileName.h"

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
    // Undo and redo back to what the file holds leave nothing unsaved; a save,
    // an open or New makes the calendar as it is now the file's state.
    connect(&m_undoStack, &QUndoStack::cleanChanged, this, [this](bool clean) { SetModifiedFlag(!clean); });
    connect(this, &Document::modifiedChanged, this, [this](bool modified) {
        if (!modified)
            m_undoStack.setClean();
    });
}

CalendarDocument::~CalendarDocument() = default;

void CalendarDocument::ShowCalendar()
{
    tembrik::BuildYearGrid(m_calendar.table, m_calendar.year, m_yearGrid);
    UpdateAllViews();
}

void CalendarDocument::SetYear(std::int32_t year)
{
    m_calendar.year = year;
    ShowCalendar();
}

void CalendarDocument::SetDateOrder(std::int32_t order)
{
    if (m_calendar.dateOrder == order)
        return;
    Edit(QStringLiteral("Date Format"), m_calendar.table, order);
}

void CalendarDocument::SetCalendar(const tembrik::CalendarFile& calendar)
{
    const std::int32_t oldOrder = m_calendar.dateOrder;
    m_calendar = calendar;
    {
        // A new history, without touching the modified flag; a calendar taken
        // while modified has no state in it that the file holds.
        const QSignalBlocker quiet(m_undoStack);
        m_undoStack.clear();
        if (IsModified())
            m_undoStack.resetClean();
    }
    ShowCalendar();
    if (m_calendar.dateOrder != oldOrder)
        emit dateOrderChanged(m_calendar.dateOrder);
}

void CalendarDocument::Edit(const QString& what, const tembrik::RuleTable& table, std::int32_t order)
{
    m_undoStack.push(new CalendarEdit(what, {m_calendar.table, m_calendar.dateOrder}, {table, order},
                                      [this](const CalendarEdit::State& state) { Restore(state.table, state.order); }));
}

void CalendarDocument::Restore(const tembrik::RuleTable& table, std::int32_t order)
{
    const bool rulesChange = !SameRules(m_calendar.table, table);
    const bool orderChange = m_calendar.dateOrder != order;
    m_calendar.table = table;
    m_calendar.dateOrder = order;
    // Leaving the history's clean state marks the document modified; where
    // it has none, each step does.
    if (!m_undoStack.isClean())
        SetModifiedFlag();
    // The date order shows nowhere in the grid.
    if (rulesChange)
        ShowCalendar();
    if (orderChange)
        emit dateOrderChanged(order);
}

void CalendarDocument::UndoOrRedo(bool undo)
{
    // The frame takes these keys before a text field can: give them back to it.
    if (auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
        undo ? field->undo() : field->redo();
        return;
    }
    undo ? m_undoStack.undo() : m_undoStack.redo();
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

bool CalendarDocument::FormatDate(std::string& out, const tembrik::Date& date) const
{
    return tembrik::FormatDate(out, date, m_calendar.dateOrder, m_calendar.separator);
}

bool CalendarDocument::ParseDate(std::string_view text, tembrik::Date& date) const
{
    return tembrik::ParseDate(text, date, m_calendar.dateOrder, tembrik::DateBoundaries(m_calendar.separator));
}

bool CalendarDocument::OnNewDocument()
{
    if (!Document::OnNewDocument())
        return false;
    SetYear(tembrik::Today().year);
    return true;
}

FileError CalendarDocument::ReadFile(const QString& path)
{
    tembrik::CalendarFile calendar = m_calendar;
    bool loaded = false;
    const FileError error = tembrik::LoadCalendarFile(FileNameToBytes(path), calendar, &loaded);
    if (loaded)
        SetCalendar(calendar);
    return error;
}

FileError CalendarDocument::WriteFile(const QString& path) const
{
    return WriteRegularFile(path, QByteArray::fromStdString(GetContent()));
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
