// The one calendar document: the calendar of its file (shown year, date order,
// separator, holiday rules), the year grid built from it and the history of
// its changes. Every operation that changes what the grid shows rebuilds it
// and emits updated. It knows nothing of files, windows or the keyboard focus.
#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calendar/Calendar.h"
#include "calendar/CalendarFile.h"
#include "calendar/CalendarHolidays.h"
#include "calendar/HolidayChoice.h"
#include "calendar/PublicHolidays.h"
#include "calendar/RuleList.h"
#include "calendar/WorkingDays.h"

// Date texts between the document and the text fields that show them: one
// character for each byte (Latin-1), so that a date written with any separator
// byte of a calendar file reads back. A typed character beyond Latin-1 becomes
// a NUL byte, which is never a separator nor a digit.
QString DateTextToField(std::string_view text);
std::string DateTextFromField(const QString& text);

// The public holidays of one code of the table, as read for a calendar: the
// code with its names and years, and its days.
struct RegionDays {
    tembrik::HolidayRegion region;
    tembrik::RegionHolidays days;
};
using SharedRegionDays = std::shared_ptr<const RegionDays>;
// Reads the days of a region code; none when the code names no region or its
// days cannot be read.
using RegionLoader = std::function<SharedRegionDays(const std::string& code)>;

class CalendarDocument : public QObject {
    Q_OBJECT
public:
    CalendarDocument();
    ~CalendarDocument() override;
    CalendarDocument(const CalendarDocument&) = delete;
    CalendarDocument& operator=(const CalendarDocument&) = delete;

    std::int32_t GetYear() const { return m_calendar.year; }
    std::int32_t GetDateOrder() const { return m_calendar.dateOrder; }
    char GetSeparator() const { return m_calendar.separator; }
    const tembrik::RuleTable& GetRuleTable() const { return m_calendar.table; }
    // What the document's file holds.
    const tembrik::CalendarFile& GetCalendar() const { return m_calendar; }
    const tembrik::YearGrid& GetYearGrid() const { return m_yearGrid; }

    // True while the calendar differs from the state last opened or saved:
    // the undo history is away from its clean state, or has none.
    bool IsModified() const { return !m_undoStack.isClean(); }
    // The calendar as it is now is what its file holds (opened, saved, New).
    void MarkSaved();

    // Shows `year`; the shown year is no change to undo.
    void SetYear(std::int32_t year);
    // Marks the document modified when the order changes; no view shows it.
    // The change can be undone.
    void SetDateOrder(std::int32_t order);
    // Takes the whole calendar, as a file would give it, with a new history:
    // a calendar taken while modified stays modified, with no state in its
    // history that the file holds.
    void SetCalendar(const tembrik::CalendarFile& calendar);
    // Applies the Holidays dialog's choice to the rules for the shown year. An
    // applied choice marks the document modified and can be undone (a choice
    // the rules already hold leaves no step to undo); unless refused, the grid
    // is rebuilt and the views updated.
    tembrik::HolidayChoiceOutcome ApplyHolidayChoice(const tembrik::HolidayChoice& choice);

    // Where the days of a calendar's region come from: a calendar taken from
    // now on (SetCalendar) has its region's days read by `loader`. Without
    // one, a region counts no days.
    void SetRegionLoader(RegionLoader loader) { m_regionLoader = std::move(loader); }
    // The days of the calendar's region; none without a region or when they
    // could not be read.
    const RegionDays* GetRegionDays() const { return m_regionDays.get(); }
    // Counts the days of `types` of region `code` (none when empty), whose
    // days are `days`. A change marks the document modified and can be undone.
    void SetRegion(const std::string& code, std::uint8_t types, SharedRegionDays days);
    // Adds named holidays (in date order, each once) to the calendar's own, as
    // one step to undo; answers the days that were new. Nothing is added, and
    // nothing answered, when the calendar would hold more than it may.
    std::optional<std::vector<tembrik::NamedHoliday>> AddNamedDays(const std::vector<tembrik::NamedHoliday>& days);
    // The holidays that count besides the rules: the region's and the named days.
    const tembrik::DatedHolidays& GetDatedHolidays() const { return m_dated; }
    // Counts days as the calendar has them now: its rules, its region's days
    // and its named days. The counter holds its own copy of them.
    tembrik::DayCounter Counter() const;
    // The holiday of the shown year on `date`, with its names; none when the
    // date is no holiday of the shown year.
    const tembrik::HolidayEntry* HolidayOn(const tembrik::Date& date) const;
    // False when the calendar has a region and the shown year is beyond its
    // days (or they could not be read): the days shown are no answer then.
    bool HasRegionDataForYear() const;

    // Rule edits, each as its calendar function does it. A change rebuilds the
    // grid, updates the views, marks the document modified and can be undone.
    bool RemoveRule(std::int32_t index);
    void ResetRules();
    tembrik::SingleDayOutcome SetSingleDay(const tembrik::Date& date, bool holiday);
    // Makes the stretches holidays, a rule each, in one step of the history
    // called `what`; false, with nothing changed, when the rule table has no
    // room for them all.
    bool AddHolidayStretches(const std::vector<std::pair<tembrik::Date, tembrik::Date>>& stretches,
                             const QString& what);

    // Steps back and forth through the history of rule and date-order changes.
    void Undo() { m_undoStack.undo(); }
    void Redo() { m_undoStack.redo(); }
    bool CanUndo() const { return m_undoStack.canUndo(); }
    bool CanRedo() const { return m_undoStack.canRedo(); }
    // What Undo and Redo would undo and redo ("Remove Rule"); empty when nothing.
    QString UndoText() const { return m_undoStack.undoText(); }
    QString RedoText() const { return m_undoStack.redoText(); }

    // Date text in the document's date order and separators.
    bool FormatDate(std::string& out, const tembrik::Date& date) const;
    bool ParseDate(std::string_view text, tembrik::Date& date) const;

    // New: a new calendar (tembrik::NewCalendar: the base rule alone, the
    // current year, the default date order and separator), unmodified, with
    // an empty history; reports `renewed`.
    void New();

    // The calendar file's bytes; and a calendar taken from them, all or nothing.
    std::string GetContent() const;
    // `damagedBlocks`, when given, tells whether blocks after the rules were
    // damaged and dropped.
    bool SetContent(std::string_view content, bool* damagedBlocks = nullptr);
    // Takes back unsaved changes kept from an earlier run: the calendar of
    // `content`, modified. False, with nothing changed, when it holds none.
    bool RestoreUnsaved(std::string_view content);
    // A change the history keeps no step of (a restored copy, the file
    // emptied or removed by another program): nothing of the history is what
    // the file holds any more.
    void MarkChangedOutsideHistory();

signals:
    // What the grid shows changed.
    void updated();
    void yearChanged(std::int32_t year);
    void dateOrderChanged(std::int32_t order);
    // Anything of the calendar that its file holds changed.
    void calendarChanged();
    void modifiedChanged(bool modified);
    void canUndoChanged(bool canUndo);
    void canRedoChanged(bool canRedo);
    // What Undo or Redo would undo or redo changed.
    void undoTextsChanged();
    // The calendar became a new one (New): nothing shown of the old one stays.
    void renewed();

private:
    // What a step of the undo history holds: everything of the calendar but
    // the shown year and the blocks this version does not read.
    struct EditState {
        tembrik::RuleTable table;
        std::int32_t order = tembrik::kOrderMonthDayYear;
        std::string region;
        std::uint8_t regionTypes = tembrik::kPublicHoliday;
        std::vector<tembrik::NamedHoliday> namedDays;
        SharedRegionDays regionDays;
    };
    EditState CurrentState() const;
    // Builds the year grid and the holidays of the shown year from the calendar.
    void BuildYearGrid();
    // Rebuilds the year grid for the shown year and the rules, then updates the views.
    void ShowCalendar();
    // Records the change to `table` and `order` in the undo history and makes it.
    void Edit(const QString& what, const tembrik::RuleTable& table, std::int32_t order);
    void Edit(const QString& what, EditState after);
    // Takes the calendar of a step of the undo history.
    void Restore(const EditState& state);
    // Emits modifiedChanged when the history's clean state changed since the
    // last report.
    void ReportModified();

    tembrik::CalendarFile m_calendar;
    RegionLoader m_regionLoader;
    SharedRegionDays m_regionDays;
    // Made from the calendar with the grid: the dated holidays, and the
    // holidays of the shown year with their names.
    tembrik::DatedHolidays m_dated;
    std::vector<tembrik::HolidayEntry> m_shownHolidays;
    tembrik::YearGrid m_yearGrid{};
    // The rule and date-order changes since the file was read; the shown year
    // stays out of it. Its clean state is the one last opened or saved.
    QUndoStack m_undoStack;
    bool m_reportedModified = false;
};
