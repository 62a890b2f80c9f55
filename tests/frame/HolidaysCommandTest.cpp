#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "frame/MainFrame.h"
#include "tests/document/DocFixture.h"
#include "tests/framework/TestSupport.h"

namespace {

using tembrik::HolidayRule;
using tembrik::Rule;
using tembrik::kSundayOnly;

class HolidaysCommandTest : public BasicDocFixture<CMainFrame> {
protected:
    // Runs the Holidays command; `act` works the dialog while it is shown and closes it.
    void RunHolidays(const std::function<void(CHolidaysDlg&)>& act)
    {
        bool handled = false;
        EXPECT_TRUE(WorkModalDialog([&] { handled = m_frame.OnCmdMsg(res::ID_OPTIONS_HOLIDAYS); },
                                    [&](QDialog&) { act(m_frame.m_holidaysDlg); }))
            << "the Holidays dialog was not shown and closed";
        EXPECT_TRUE(handled);
    }

    // Confirms the dialog with these weekday boxes clicked and this scope button.
    void ApplyHolidays(std::initializer_list<int> clickedBoxes, int scopeButton, const QString& from = {},
                       const QString& to = {})
    {
        RunHolidays([&](CHolidaysDlg& dialog) {
            for (int id : clickedBoxes)
                Click(dialog, id);
            Click(dialog, scopeButton);
            if (!from.isNull())
                Edit(dialog, res::IDC_FROM)->setText(from);
            if (!to.isNull())
                Edit(dialog, res::IDC_TO)->setText(to);
            Click(dialog, res::IDOK);
        });
    }

    static void Click(const CHolidaysDlg& dialog, int id)
    {
        qobject_cast<QAbstractButton*>(dialog.GetDlgItem(id))->click();
    }
    static QLineEdit* Edit(const CHolidaysDlg& dialog, int id)
    {
        return qobject_cast<QLineEdit*>(dialog.GetDlgItem(id));
    }

    const HolidayRule& RuleAt(int index) const { return m_doc.GetRuleTable().rules[static_cast<std::size_t>(index)]; }
};

using tembrik::kMondayOnly;

}  // namespace

TEST_F(HolidaysCommandTest, HolidaysForTheShownYear)
{
    ApplyHolidays({res::IDC_SUNDAY, res::IDC_MONDAY}, res::IDC_APPLY_CURRENT_YEAR);
    EXPECT_EQ(m_doc.GetRuleTable().lastRuleIndex, 1);
    EXPECT_EQ(RuleAt(1), Rule(1, 1, 2000, 31, 12, 2000, kMondayOnly));
    EXPECT_EQ(GridHoliday(m_doc, 3, 1), 1);  // a Monday
    EXPECT_EQ(GridHoliday(m_doc, 2, 1), 0);  // a Sunday
    EXPECT_EQ(m_view.Updates(), 1);
    EXPECT_TRUE(m_doc.IsModified());

    m_doc.SetYear(2001);
    EXPECT_EQ(GridHoliday(m_doc, 7, 1), 1);  // a Sunday of 2001

    // The same choice again adds a second rule.
    m_doc.SetYear(2000);
    ApplyHolidays({res::IDC_SUNDAY, res::IDC_MONDAY}, res::IDC_APPLY_CURRENT_YEAR);
    EXPECT_EQ(m_doc.GetRuleTable().lastRuleIndex, 2);
}

TEST_F(HolidaysCommandTest, HolidaysForAllYearsRewriteOnlyTheBaseRule)
{
    ApplyHolidays({res::IDC_SUNDAY, res::IDC_MONDAY}, res::IDC_APPLY_CURRENT_YEAR);
    EditCalendar([](tembrik::CalendarFile& calendar) { calendar.table.rules[0].startYear = 5; });
    m_view.updates = 0;
    ApplyHolidays({res::IDC_SATURDAY}, res::IDC_APPLY_ALL_YEARS);
    EXPECT_EQ(m_doc.GetRuleTable().lastRuleIndex, 1);
    EXPECT_EQ(RuleAt(0), Rule(1, 1, 1, 31, 12, 2999, {1, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(RuleAt(1), Rule(1, 1, 2000, 31, 12, 2000, kMondayOnly));
    EXPECT_EQ(GridHoliday(m_doc, 1, 1), 0);  // a Saturday of 2000 follows its own rule
    EXPECT_EQ(m_view.Updates(), 1);
}

TEST_F(HolidaysCommandTest, HolidaysForAllYearsTakeEffectWithoutRules)
{
    // A calendar file may hold no rule at all (last rule index -1).
    EditCalendar([](tembrik::CalendarFile& calendar) { calendar.table.lastRuleIndex = -1; });
    ASSERT_EQ(GridHoliday(m_doc, 2, 1), 0);  // a Sunday
    ApplyHolidays({res::IDC_SUNDAY, res::IDC_SATURDAY}, res::IDC_APPLY_ALL_YEARS);
    EXPECT_EQ(m_doc.GetRuleTable().lastRuleIndex, 0);
    EXPECT_EQ(RuleAt(0), Rule(1, 1, 1, 31, 12, 2999, {0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(GridHoliday(m_doc, 1, 1), 1);  // a Saturday
    EXPECT_EQ(GridHoliday(m_doc, 2, 1), 0);
    EXPECT_TRUE(m_doc.IsModified());
}

TEST_F(HolidaysCommandTest, HolidaysForAPeriodKeepTheTextsWhole)
{
    EditCalendar([](tembrik::CalendarFile& calendar) { calendar.dateOrder = tembrik::kOrderDayMonthYear; });
    ApplyHolidays({res::IDC_SUNDAY, res::IDC_MONDAY}, res::IDC_APPLY_PERIOD, "1.3.2000", "31/3/2000");
    EXPECT_EQ(m_doc.GetRuleTable().lastRuleIndex, 1);
    EXPECT_EQ(RuleAt(1), Rule(1, 3, 2000, 31, 3, 2000, kMondayOnly));
    EXPECT_EQ(m_frame.m_holidaysDlg.m_strFrom, "1.3.2000");
    EXPECT_EQ(m_frame.m_holidaysDlg.m_strTo, "31/3/2000");
    EXPECT_EQ(GridHoliday(m_doc, 6, 3), 1);  // a Monday of March
    EXPECT_EQ(GridHoliday(m_doc, 5, 3), 0);  // a Sunday of March

    // The next opening resets the boxes and the scope but shows the texts.
    RunHolidays([&](const CHolidaysDlg& dialog) {
        EXPECT_EQ(Edit(dialog, res::IDC_FROM)->text(), "1.3.2000");
        EXPECT_FALSE(Edit(dialog, res::IDC_FROM)->isEnabled());
        EXPECT_FALSE(qobject_cast<QAbstractButton*>(dialog.GetDlgItem(res::IDC_MONDAY))->isChecked());
        EXPECT_TRUE(qobject_cast<QAbstractButton*>(dialog.GetDlgItem(res::IDC_APPLY_CURRENT_YEAR))->isChecked());
        Click(dialog, res::IDCANCEL);
    });
}

// A separator byte beyond ASCII, as a calendar file may give it, is typed as
// its Latin-1 character.
TEST_F(HolidaysCommandTest, HolidaysForAPeriodReadTheFileSeparator)
{
    EditCalendar([](tembrik::CalendarFile& calendar) {
        calendar.dateOrder = tembrik::kOrderDayMonthYear;
        calendar.separator = '\xFF';
    });
    const QString y(QChar(0xFF));
    ApplyHolidays({res::IDC_SUNDAY, res::IDC_MONDAY}, res::IDC_APPLY_PERIOD, "1" + y + "3" + y + "2000",
                  "31" + y + "3" + y + "2000");
    EXPECT_EQ(m_doc.GetRuleTable().lastRuleIndex, 1);
    EXPECT_EQ(RuleAt(1), Rule(1, 3, 2000, 31, 3, 2000, kMondayOnly));
}

TEST_F(HolidaysCommandTest, PeriodWithoutValidDatesChangesNothing)
{
    // Each period has an invalid date, or ends before it starts.
    const std::pair<const char*, const char*> periods[] = {
        {"", "31.12.2000"},         {"31.12.2000", "1.1.2001"}, {"1.1.2000", "2.30.2000"},
        {"1.1.2000", "1.1.2000.1"}, {"12.31.2000", "1.1.2000"}, {"1.2.2000", "1.1.2000"}};
    for (const auto& [from, to] : periods) {
        SCOPED_TRACE(std::string(from) + " " + to);
        MessageBoxRecorder messages;
        const auto table = m_doc.GetRuleTable();
        ApplyHolidays({res::IDC_MONDAY}, res::IDC_APPLY_PERIOD, from, to);
        ASSERT_EQ(messages.Requests().size(), 1u);
        EXPECT_EQ(messages.Requests()[0].text, "Error date");
        EXPECT_EQ(messages.Requests()[0].caption, "Error");
        EXPECT_EQ(messages.Requests()[0].icon, QMessageBox::NoIcon);
        EXPECT_EQ(messages.Requests()[0].buttons, QMessageBox::Ok);
        EXPECT_EQ(m_doc.GetRuleTable().lastRuleIndex, table.lastRuleIndex);
        EXPECT_EQ(RuleAt(1), table.rules[1]);
        EXPECT_EQ(m_frame.m_holidaysDlg.m_strTo, to);
    }
    EXPECT_EQ(m_view.Updates(), 0);
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(HolidaysCommandTest, CancelChangesNothing)
{
    const auto grid = m_doc.GetYearGrid();
    RunHolidays([&](const CHolidaysDlg& dialog) {
        Click(dialog, res::IDC_SATURDAY);
        Click(dialog, res::IDCANCEL);
    });
    EXPECT_EQ(m_doc.GetRuleTable().lastRuleIndex, 0);
    EXPECT_EQ(RuleAt(0), Rule(1, 1, 1, 31, 12, 2999, kSundayOnly));
    EXPECT_EQ(m_doc.GetYearGrid(), grid);
    EXPECT_EQ(m_view.Updates(), 0);
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(HolidaysCommandTest, FullTableRefusesEveryScopeAndSaysSo)
{
    EditCalendar([](tembrik::CalendarFile& calendar) { calendar.table.lastRuleIndex = 98; });
    ApplyHolidays({}, res::IDC_APPLY_CURRENT_YEAR);
    EXPECT_EQ(m_doc.GetRuleTable().lastRuleIndex, 99);
    m_doc.SetModifiedFlag(false);
    const int updates = m_view.Updates();
    const auto table = m_doc.GetRuleTable();

    for (int scope : {res::IDC_APPLY_CURRENT_YEAR, res::IDC_APPLY_ALL_YEARS, res::IDC_APPLY_PERIOD}) {
        SCOPED_TRACE(scope);
        MessageBoxRecorder messages;
        ApplyHolidays({res::IDC_MONDAY}, scope, "1.1.2000", "1.2.2000");
        ASSERT_EQ(messages.Requests().size(), 1u);
        EXPECT_TRUE(messages.Requests()[0].text.contains("full"));
        EXPECT_EQ(m_doc.GetRuleTable().lastRuleIndex, 99);
        EXPECT_EQ(m_doc.GetRuleTable().rules, table.rules);
    }
    EXPECT_EQ(m_view.Updates(), updates);
    EXPECT_FALSE(m_doc.IsModified());
}

// OK without a scope adds no rule but still redraws.
TEST_F(HolidaysCommandTest, NoScopeChangesNoRule)
{
    RunHolidays([&](CHolidaysDlg& dialog) {
        dialog.m_nScope = tembrik::kScopeNone;
        dialog.UpdateData(false);
        Click(dialog, res::IDC_MONDAY);
        Click(dialog, res::IDOK);
    });
    EXPECT_EQ(m_frame.m_holidaysDlg.m_nScope, tembrik::kScopeNone);
    EXPECT_EQ(m_doc.GetRuleTable().lastRuleIndex, 0);
    EXPECT_EQ(RuleAt(0), Rule(1, 1, 1, 31, 12, 2999, kSundayOnly));
    EXPECT_EQ(m_view.Updates(), 1);
    EXPECT_FALSE(m_doc.IsModified());
}

// The calendar's command: enabled while a calendar is the active document.
TEST_F(HolidaysCommandTest, EnabledWithACalendar)
{
    m_frame.CommandAction(res::ID_OPTIONS_HOLIDAYS);
    m_frame.OnIdleUpdateCmdUI();
    EXPECT_TRUE(m_frame.FindAction(res::ID_OPTIONS_HOLIDAYS)->isEnabled());
    m_frame.SetActiveView(nullptr);
    EXPECT_FALSE(m_frame.FindAction(res::ID_OPTIONS_HOLIDAYS)->isEnabled());
    EXPECT_FALSE(m_frame.OnCmdMsg(res::ID_OPTIONS_HOLIDAYS));
    // The dialog is made at its first use, not with the frame.
    EXPECT_EQ(m_frame.m_holidaysDlg.GetWindow(), nullptr);
}
