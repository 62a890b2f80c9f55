// The one calendar document: the calendar of its file (shown year, date order,
// separator, holiday rules) and the year grid built from it. Every operation
// that changes what the grid shows rebuilds it and updates the views.
#pragma once

#include <QString>
#include <QUndoStack>
#include <cstdint>
#include <string>
#include <string_view>

#include "calendar/Calendar.h"
#include "calendar/CalendarFile.h"
#include "calendar/HolidayChoice.h"
#include "calendar/RuleList.h"
#include "framework/Document.h"

// Date texts between the document and the text fields that show them: one
// character for each byte (Latin-1), so that a date written with any separator
// byte of a calendar file reads back. A typed character beyond Latin-1 becomes
// a NUL byte, which is never a separator nor a digit.
QString DateTextToField(std::string_view text);
std::string DateTextFromField(const QString& text);

class CalendarDocument : public Document {
    Q_OBJECT
public:
    CalendarDocument();
    ~CalendarDocument() override;

    std::int32_t GetYear() const { return m_calendar.year; }
    std::int32_t GetDateOrder() const { return m_calendar.dateOrder; }
    char GetSeparator() const { return m_calendar.separator; }
    const tembrik::RuleTable& GetRuleTable() const { return m_calendar.table; }
    // What the document's file holds.
    const tembrik::CalendarFile& GetCalendar() const { return m_calendar; }
    const tembrik::YearGrid& GetYearGrid() const { return m_yearGrid; }

    // Shows `year`.
    void SetYear(std::int32_t year);
    // Marks the document modified when the order changes; no view shows it.
    // The change can be undone.
    void SetDateOrder(std::int32_t order);
    // Takes the whole calendar, as a file would give it, keeping the modified flag.
    void SetCalendar(const tembrik::CalendarFile& calendar);
    // Applies the Holidays dialog's choice to the rules for the shown year. An
    // applied choice marks the document modified and can be undone; unless
    // refused, the grid is rebuilt and the views updated.
    tembrik::HolidayChoiceOutcome ApplyHolidayChoice(const tembrik::HolidayChoice& choice);

    // Rule edits, each as its calendar function does it. A change rebuilds the
    // grid, updates the views, marks the document modified and can be undone.
    bool RemoveRule(std::int32_t index);
    void ResetRules();
    tembrik::SingleDayOutcome SetSingleDay(const tembrik::Date& date, bool holiday);

    // Carries out Undo or Redo: in a text field with the focus on its text,
    // elsewhere on the calendar.
    void UndoOrRedo(bool undo);

    // Date text in the document's date order and separators.
    bool FormatDate(std::string& out, const tembrik::Date& date) const;
    bool ParseDate(std::string_view text, tembrik::Date& date) const;

    // New: the calendar shows the current year; its rules and date order stay.
    bool OnNewDocument() override;

    // The calendar file's bytes; and a calendar taken from them, all or nothing.
    std::string GetContent() const override;
    bool SetContent(std::string_view content) override;

signals:
    // The date order changed: by an edit, its undo or redo, or a calendar taken whole.
    void dateOrderChanged(std::int32_t order);

protected:
    // The calendar file, loaded as the command line loads it; an empty file
    // changes nothing.
    FileError ReadFile(const QString& path) override;
    FileError WriteFile(const QString& path) const override;

private:
    // Rebuilds the year grid for the shown year and the rules, then updates the views.
    void ShowCalendar();
    // Records the change to `table` and `order` in the undo history and makes it.
    void Edit(const QString& what, const tembrik::RuleTable& table, std::int32_t order);
    // Takes the rules and the date order of a step of the undo history.
    void Restore(const tembrik::RuleTable& table, std::int32_t order);
    tembrik::CalendarFile m_calendar;
    tembrik::YearGrid m_yearGrid{};
    // The rule and date-order changes since the file was read; the shown year
    // stays out of it. Its clean state is the one last opened or saved.
    QUndoStack m_undoStack;
};
