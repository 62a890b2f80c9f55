#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "frame/MainWindow.h"
#include "tests/frame/WindowDocFixture.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Named.h"

namespace {

using tembrik::HolidayRule;
using tembrik::Rule;
using tembrik::kSundayOnly;

class HolidaysCommandTest : public WindowDocFixture {
protected:
    // Runs the Holidays command; `act` works the dialog while it is shown and closes it.
    void RunHolidays(const std::function<void(QDialog&)>& act)
    {
        EXPECT_TRUE(WorkModalDialog([&] { NamedAction(m_frame, "action_OptionsHolidays")->trigger(); },
                                    [&](QDialog& dialog) {
                                        EXPECT_EQ(dialog.objectName(), "holidaysDialog");
                                        act(dialog);
                                    }))
            << "the Holidays dialog was not shown and closed";
    }

    // Confirms the dialog with these weekday boxes clicked and this scope button.
    void ApplyHolidays(std::initializer_list<const char*> clickedBoxes, const char* scopeButton, const QString& from = {},
                       const QString& to = {})
    {
        RunHolidays([&](QDialog& dialog) {
            for (const char* id : clickedBoxes)
                Click(dialog, id);
            Click(dialog, scopeButton);
            if (!from.isNull())
                Edit(dialog, "fromEdit")->setText(from);
            if (!to.isNull())
                Edit(dialog, "toEdit")->setText(to);
            Click(dialog, "okButton");
        });
    }

    static void Click(const QDialog& dialog, const char* name) { Named<QAbstractButton>(dialog, name)->click(); }
    static QLineEdit* Edit(const QDialog& dialog, const char* name) { return Named<QLineEdit>(dialog, name); }

    const HolidayRule& RuleAt(int index) const { return m_doc.GetRuleTable().rules[static_cast<std::size_t>(index)]; }
};

using tembrik::kMondayOnly;

}  // namespace

TEST_F(HolidaysCommandTest, HolidaysForTheShownYear)
{
    ApplyHolidays({"sundayCheckBox", "mondayCheckBox"}, "currentYearRadioButton");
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
    ApplyHolidays({"sundayCheckBox", "mondayCheckBox"}, "currentYearRadioButton");
    EXPECT_EQ(m_doc.GetRuleTable().lastRuleIndex, 2);
}

TEST_F(HolidaysCommandTest, HolidaysForAllYearsRewriteOnlyTheBaseRule)
{
    ApplyHolidays({"sundayCheckBox", "mondayCheckBox"}, "currentYearRadioButton");
    EditCalendar([](tembrik::CalendarFile& calendar) { calendar.table.rules[0].startYear = 5; });
    m_view.updates = 0;
    ApplyHolidays({"saturdayCheckBox"}, "allYearsRadioButton");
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
    ApplyHolidays({"sundayCheckBox", "saturdayCheckBox"}, "allYearsRadioButton");
    EXPECT_EQ(m_doc.GetRuleTable().lastRuleIndex, 0);
    EXPECT_EQ(RuleAt(0), Rule(1, 1, 1, 31, 12, 2999, {0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(GridHoliday(m_doc, 1, 1), 1);  // a Saturday
    EXPECT_EQ(GridHoliday(m_doc, 2, 1), 0);
    EXPECT_TRUE(m_doc.IsModified());
}

TEST_F(HolidaysCommandTest, HolidaysForAPeriodKeepTheTextsWhole)
{
    EditCalendar([](tembrik::CalendarFile& calendar) { calendar.dateOrder = tembrik::kOrderDayMonthYear; });
    ApplyHolidays({"sundayCheckBox", "mondayCheckBox"}, "periodRadioButton", "1.3.2000", "31/3/2000");
    EXPECT_EQ(m_doc.GetRuleTable().lastRuleIndex, 1);
    EXPECT_EQ(RuleAt(1), Rule(1, 3, 2000, 31, 3, 2000, kMondayOnly));
    EXPECT_EQ(GridHoliday(m_doc, 6, 3), 1);  // a Monday of March
    EXPECT_EQ(GridHoliday(m_doc, 5, 3), 0);  // a Sunday of March

    // The next opening resets the boxes and the scope but shows the texts.
    RunHolidays([&](const QDialog& dialog) {
        EXPECT_EQ(Edit(dialog, "fromEdit")->text(), "1.3.2000");
        EXPECT_EQ(Edit(dialog, "toEdit")->text(), "31/3/2000");
        EXPECT_FALSE(Edit(dialog, "fromEdit")->isEnabled());
        EXPECT_FALSE(Named<QAbstractButton>(dialog, "mondayCheckBox")->isChecked());
        EXPECT_TRUE(Named<QAbstractButton>(dialog, "currentYearRadioButton")->isChecked());
        Click(dialog, "cancelButton");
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
    ApplyHolidays({"sundayCheckBox", "mondayCheckBox"}, "periodRadioButton", "1" + y + "3" + y + "2000",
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
        ApplyHolidays({"mondayCheckBox"}, "periodRadioButton", from, to);
        ASSERT_EQ(messages.Requests().size(), 1u);
        EXPECT_EQ(messages.Requests()[0].text, "Error date");
        EXPECT_EQ(messages.Requests()[0].caption, "Error");
        EXPECT_EQ(messages.Requests()[0].icon, QMessageBox::NoIcon);
        EXPECT_EQ(messages.Requests()[0].buttons, QMessageBox::Ok);
        EXPECT_EQ(m_doc.GetRuleTable().lastRuleIndex, table.lastRuleIndex);
        EXPECT_EQ(RuleAt(1), table.rules[1]);
    }
    EXPECT_EQ(m_view.Updates(), 0);
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(HolidaysCommandTest, CancelChangesNothing)
{
    const auto grid = m_doc.GetYearGrid();
    RunHolidays([&](const QDialog& dialog) {
        Click(dialog, "saturdayCheckBox");
        Click(dialog, "cancelButton");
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
    ApplyHolidays({}, "currentYearRadioButton");
    EXPECT_EQ(m_doc.GetRuleTable().lastRuleIndex, 99);
    m_doc.MarkSaved();
    const int updates = m_view.Updates();
    const auto table = m_doc.GetRuleTable();

    for (const char* scope : {"currentYearRadioButton", "allYearsRadioButton", "periodRadioButton"}) {
        SCOPED_TRACE(scope);
        MessageBoxRecorder messages;
        ApplyHolidays({"mondayCheckBox"}, scope, "1.1.2000", "1.2.2000");
        ASSERT_EQ(messages.Requests().size(), 1u);
        EXPECT_TRUE(messages.Requests()[0].text.contains("full"));
        EXPECT_EQ(m_doc.GetRuleTable().lastRuleIndex, 99);
        EXPECT_EQ(m_doc.GetRuleTable().rules, table.rules);
    }
    EXPECT_EQ(m_view.Updates(), updates);
    EXPECT_FALSE(m_doc.IsModified());
}

// The calendar's command: enabled while a calendar is the active document.
TEST_F(HolidaysCommandTest, EnabledWithACalendar)
{
    EXPECT_TRUE(NamedAction(m_frame, "action_OptionsHolidays")->isEnabled());
    m_frame.SetDocument(nullptr);
    EXPECT_FALSE(NamedAction(m_frame, "action_OptionsHolidays")->isEnabled());
    // The dialog is made at its first use, not with the frame.
    EXPECT_EQ(m_frame.findChild<QDialog*>("holidaysDialog"), nullptr);
}
