// The one calendar document: shown year, date order, separators, holiday rules,
// the year grid built from them, and the Holidays dialog's choice.
#pragma once

#include <QString>
#include <cstdint>
#include <string>
#include <string_view>

#include "calendar/Calendar.h"
#include "calendar/CalendarFile.h"
#include "document/HolidaysDlg.h"
#include "framework/Document.h"

// Date texts between the document and the text fields that show them: one
// character for each byte (Latin-1), so that a date written with any separator
// byte of a calendar file reads back. A typed character beyond Latin-1 becomes
// a NUL byte, which is never a separator nor a digit.
QString DateTextToField(std::string_view text);
std::string DateTextFromField(const QString& text);

class CTembrikDoc : public CDocument {
public:
    CTembrikDoc();
    ~CTembrikDoc() override;

    CHolidaysDlg m_holidaysDlg;
    std::int32_t m_nDateOrder = tembrik::kOrderMonthDayYear;
    tembrik::RuleTable m_ruleTable;  // the rules and the last rule index
    std::string m_strSeparatorSet;   // ".\/-"
    char m_chSeparator = tembrik::kDefaultSeparator;
    tembrik::YearGrid m_yearGrid{};
    std::int32_t m_nYear = 2000;     // the shown year

    // Rebuilds the year grid for the shown year and the rules.
    void BuildYearGrid();
    // Date text in the document's date order and separators.
    bool FormatDate(std::string& out, std::int32_t day, std::int32_t month, std::int32_t year) const;
    bool ParseDate(std::string_view text, std::int32_t& day, std::int32_t& month, std::int32_t& year) const;

    // Options menu commands.
    void OnDateformatDdmmyyyy();
    void OnDateformatMmddyyyy();
    void OnDateformatYyyymmdd();
    void OnOptionsHolidays();

    bool OnNewDocument() override;
    void Serialize(CArchive& archive) override;

    bool OnCmdMsg(int id) override;
    bool HandlesCommand(int id) const override;

private:
    // Checks the command's menu item; marks the document modified when the order changes.
    void SetDateOrder(int commandId, std::int32_t order);
    // Only Sunday and the shown year, before each use of the Holidays dialog.
    void PresetHolidayChoice();
    // The rule with the weekday flags of the holiday choice.
    tembrik::HolidayRule WithChosenWeekdays(tembrik::HolidayRule rule) const;
    // Appends a rule for `range` with the chosen weekdays.
    void AddRule(const tembrik::HolidayRule& range);
    // The From and To texts as the range of a rule; false unless both are valid
    // dates and To is not before From.
    bool ReadPeriod(tembrik::HolidayRule& period) const;
    // The document's part that goes into its file.
    tembrik::CalendarFile FileContents() const;
    void TakeFileContents(const tembrik::CalendarFile& file);
    void Store(CArchive& archive) const;
    // All or nothing: refuses a short or damaged file without changing the document.
    void Load(CArchive& archive);
};
