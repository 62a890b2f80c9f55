#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <gtest/gtest.h>

#include "frame/MainWindow.h"
#include "tests/frame/WindowDocFixture.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Named.h"

namespace {

using tembrik::HolidayRule;
using tembrik::Rule;
using tembrik::kSundayOnly;

constexpr const char* kWeekdayBoxes[] = {"sundayCheckBox",   "mondayCheckBox", "tuesdayCheckBox",
                                         "wednesdayCheckBox", "thursdayCheckBox", "fridayCheckBox",
                                         "saturdayCheckBox"};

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

    // Confirms the dialog with these weekday boxes ticked, the others not, and
    // this scope button.
    void ApplyHolidays(std::initializer_list<const char*> tickedBoxes, const char* scopeButton, const QString& from = {},
                       const QString& to = {})
    {
        RunHolidays([&](QDialog& dialog) {
            Tick(dialog, tickedBoxes);
            Click(dialog, scopeButton);
            if (!from.isNull())
                Edit(dialog, "fromEdit")->setText(from);
            if (!to.isNull())
                Edit(dialog, "toEdit")->setText(to);
            Click(dialog, "okButton");
        });
    }

    static void Click(const QDialog& dialog, const char* name) { Named<QAbstractButton>(dialog, name)->click(); }
    // Clicks the weekday boxes that need it for these to be ticked, and only these.
    static void Tick(const QDialog& dialog, std::initializer_list<const char*> ticked)
    {
        for (const char* box : kWeekdayBoxes) {
            const bool wanted = std::find_if(ticked.begin(), ticked.end(),
                                             [&](const char* name) { return std::string(name) == box; }) != ticked.end();
            if (Named<QAbstractButton>(dialog, box)->isChecked() != wanted)
                Click(dialog, box);
        }
    }
    // The weekday boxes ticked, as a rule's flags.
    static std::array<std::int32_t, 7> Ticked(const QDialog& dialog)
    {
        std::array<std::int32_t, 7> ticked{};
        for (std::size_t weekday = 0; weekday < ticked.size(); ++weekday)
            ticked[weekday] = Named<QAbstractButton>(dialog, kWeekdayBoxes[weekday])->isChecked() ? 1 : 0;
        return ticked;
    }
    // The object name of the checked scope button.
    static QString CheckedScope(const QDialog& dialog)
    {
        for (const char* scope : {"currentYearRadioButton", "allYearsRadioButton", "periodRadioButton"}) {
            if (Named<QAbstractButton>(dialog, scope)->isChecked())
                return QString::fromLatin1(scope);
        }
        return {};
    }
    static QLineEdit* Edit(const QDialog& dialog, const char* name) { return Named<QLineEdit>(dialog, name); }

    const HolidayRule& RuleAt(int index) const { return m_doc.GetRuleTable().rules[static_cast<std::size_t>(index)]; }
};

using tembrik::kMondayOnly;

}  // namespace

TEST_F(HolidaysCommandTest, HolidaysForTheShownYear)
{
    ApplyHolidays({"mondayCheckBox"}, "currentYearRadioButton");
    EXPECT_EQ(m_doc.GetRuleTable().lastRuleIndex, 1);
    EXPECT_EQ(RuleAt(1), Rule(1, 1, 2000, 31, 12, 2000, kMondayOnly));
    EXPECT_EQ(GridHoliday(m_doc, 3, 1), 1);  // a Monday
    EXPECT_EQ(GridHoliday(m_doc, 2, 1), 0);  // a Sunday
    EXPECT_EQ(m_view.Updates(), 1);
    EXPECT_TRUE(m_doc.IsModified());

    m_doc.SetYear(2001);
    EXPECT_EQ(GridHoliday(m_doc, 7, 1), 1);  // a Sunday of 2001

    // Another choice for the year adds a second rule.
    m_doc.SetYear(2000);
    ApplyHolidays({"tuesdayCheckBox"}, "currentYearRadioButton");
    EXPECT_EQ(m_doc.GetRuleTable().lastRuleIndex, 2);
}

TEST_F(HolidaysCommandTest, HolidaysForAllYearsRewriteOnlyTheBaseRule)
{
    ApplyHolidays({"mondayCheckBox"}, "currentYearRadioButton");
    EditCalendar([](tembrik::CalendarFile& calendar) { calendar.table.rules[0].startYear = 5; });
    m_view.updates = 0;
    ApplyHolidays({"sundayCheckBox", "saturdayCheckBox"}, "allYearsRadioButton");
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
    ApplyHolidays({"saturdayCheckBox"}, "allYearsRadioButton");
    EXPECT_EQ(m_doc.GetRuleTable().lastRuleIndex, 0);
    EXPECT_EQ(RuleAt(0), Rule(1, 1, 1, 31, 12, 2999, {0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(GridHoliday(m_doc, 1, 1), 1);  // a Saturday
    EXPECT_EQ(GridHoliday(m_doc, 2, 1), 0);
    EXPECT_TRUE(m_doc.IsModified());
}

TEST_F(HolidaysCommandTest, HolidaysForAPeriodKeepTheTextsWhole)
{
    EditCalendar([](tembrik::CalendarFile& calendar) { calendar.dateOrder = tembrik::kOrderDayMonthYear; });
    ApplyHolidays({"mondayCheckBox"}, "periodRadioButton", "1.3.2000", "31/3/2000");
    EXPECT_EQ(m_doc.GetRuleTable().lastRuleIndex, 1);
    EXPECT_EQ(RuleAt(1), Rule(1, 3, 2000, 31, 3, 2000, kMondayOnly));
    EXPECT_EQ(GridHoliday(m_doc, 6, 3), 1);  // a Monday of March
    EXPECT_EQ(GridHoliday(m_doc, 5, 3), 0);  // a Sunday of March

    // The period decides only part of the year: the next opening shows the
    // base rule, which decides the rest, and the texts.
    RunHolidays([&](const QDialog& dialog) {
        EXPECT_EQ(Edit(dialog, "fromEdit")->text(), "1.3.2000");
        EXPECT_EQ(Edit(dialog, "toEdit")->text(), "31/3/2000");
        EXPECT_FALSE(Edit(dialog, "fromEdit")->isEnabled());
        EXPECT_EQ(Ticked(dialog), kSundayOnly);
        EXPECT_EQ(CheckedScope(dialog), "allYearsRadioButton");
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
    ApplyHolidays({"mondayCheckBox"}, "periodRadioButton", "1" + y + "3" + y + "2000",
                  "31" + y + "3" + y + "2000");
    EXPECT_EQ(m_doc.GetRuleTable().lastRuleIndex, 1);
    EXPECT_EQ(RuleAt(1), Rule(1, 3, 2000, 31, 3, 2000, kMondayOnly));
}

// A period that is not two dates in order keeps the dialog open as it was,
// names the field and the form a date takes, and selects the field's text.
TEST_F(HolidaysCommandTest, BadPeriodKeepsTheDialogOpen)
{
    struct Case {
        const char* from;
        const char* to;
        const char* field;
        const char* message;
    };
    const Case cases[] = {
        {"", "12.31.2000", "fromEdit", "From is empty: type a date (month.day.year)."},
        {"31.12.2000", "1.1.2001", "fromEdit", "From: 31.12.2000 is not a date (month.day.year)."},
        {"1.1.2000", "2.30.2000", "toEdit", "To: 2.30.2000 is not a date (month.day.year)."},
        {"1.1.2000", "1.1.2000.1", "toEdit", "To: 1.1.2000.1 is not a date (month.day.year)."},
        {"12.31.2000", "1.1.2000", "toEdit", "To: 1.1.2000 is before From: 12.31.2000."},
    };
    const auto table = m_doc.GetRuleTable();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " " + c.to);
        MessageBoxRecorder messages;
        RunHolidays([&](QDialog& dialog) {
            Tick(dialog, {"mondayCheckBox", "fridayCheckBox"});
            Click(dialog, "periodRadioButton");
            Edit(dialog, "fromEdit")->setText(c.from);
            Edit(dialog, "toEdit")->setText(c.to);
            Click(dialog, "okButton");
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(messages.Texts(), std::vector<QString>{c.message});
            EXPECT_EQ(dialog.focusWidget(), Edit(dialog, c.field));
            EXPECT_EQ(Edit(dialog, c.field)->selectedText(), Edit(dialog, c.field)->text());
            EXPECT_EQ(Edit(dialog, "fromEdit")->text(), c.from);
            EXPECT_EQ(Edit(dialog, "toEdit")->text(), c.to);
            EXPECT_EQ(Ticked(dialog), (std::array<std::int32_t, 7>{0, 1, 0, 0, 0, 1, 0}));
            EXPECT_EQ(CheckedScope(dialog), "periodRadioButton");
            Click(dialog, "cancelButton");
        });
        EXPECT_EQ(m_doc.GetRuleTable().lastRuleIndex, table.lastRuleIndex);
    }
    EXPECT_EQ(m_view.Updates(), 0);
    EXPECT_FALSE(m_doc.IsModified());
}

// The dialog opens on the rule that decides the whole shown year; OK on it
// unchanged leaves the rules, the grid and the history as they were.
TEST_F(HolidaysCommandTest, OpensOnWhatDecidesTheYearAndOkUnchangedChangesNothing)
{
    using tembrik::HolidayRule;
    struct Case {
        const char* name;
        std::vector<HolidayRule> rules;  // rule 0 first; none: no rule at all
        const char* scope;
        std::array<std::int32_t, 7> ticked;
        const char* from;  // the period fields (texts last confirmed but for a period), enabled only for one
        const char* to;
    };
    const HolidayRule base = Rule(1, 1, 1, 31, 12, 2999, kSundayOnly);
    const Case cases[] = {
        {"the base rule", {base}, "allYearsRadioButton", kSundayOnly, "", ""},
        {"a year rule", {base, Rule(1, 1, 2000, 31, 12, 2000, tembrik::kWeekend)}, "currentYearRadioButton",
         tembrik::kWeekend, "", ""},
        {"a year rule under a newer part of the year",
         {base, Rule(1, 1, 2000, 31, 12, 2000, kMondayOnly), Rule(1, 3, 2000, 15, 3, 2000, tembrik::kNoWeekday)},
         "currentYearRadioButton", kMondayOnly, "", ""},
        {"a rule of another year", {base, Rule(1, 1, 2001, 31, 12, 2001, kMondayOnly)}, "allYearsRadioButton",
         kSundayOnly, "", ""},
        {"no rule", {}, "allYearsRadioButton", tembrik::kNoWeekday, "", ""},
        {"a period over the year", {base, Rule(1, 12, 1999, 31, 1, 2001, kMondayOnly)}, "periodRadioButton",
         kMondayOnly, "12.1.1999", "1.31.2001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditCalendar([&](tembrik::CalendarFile& calendar) {
            calendar.table.lastRuleIndex = static_cast<std::int32_t>(c.rules.size()) - 1;
            std::copy(c.rules.begin(), c.rules.end(), calendar.table.rules.begin());
        });
        m_doc.MarkSaved();
        const std::string content = m_doc.GetContent();
        const auto grid = m_doc.GetYearGrid();
        const int updates = m_view.Updates();
        RunHolidays([&](const QDialog& dialog) {
            EXPECT_EQ(CheckedScope(dialog), c.scope);
            EXPECT_EQ(Ticked(dialog), c.ticked);
            EXPECT_EQ(Edit(dialog, "fromEdit")->text(), c.from);
            EXPECT_EQ(Edit(dialog, "toEdit")->text(), c.to);
            EXPECT_EQ(Edit(dialog, "fromEdit")->isEnabled(), std::string(c.scope) == "periodRadioButton");
            Click(dialog, "okButton");
        });
        EXPECT_EQ(m_doc.GetContent(), content);
        EXPECT_EQ(m_doc.GetYearGrid(), grid);
        EXPECT_EQ(m_view.Updates(), updates);
        EXPECT_FALSE(m_doc.CanUndo());
        EXPECT_FALSE(m_doc.IsModified());
    }
}

// All years under a newer rule for the whole shown year would not show: the
// dialog says so and removes that rule, a step that can be undone.
TEST_F(HolidaysCommandTest, AllYearsUnderAYearRuleOffersToRemoveIt)
{
    ApplyHolidays({"mondayCheckBox"}, "currentYearRadioButton");
    m_doc.MarkSaved();
    RunHolidays([&](QDialog& dialog) {
        QWidget* note = Named(dialog, "hiddenChoiceLabel");
        QWidget* remove = Named(dialog, "removeYearRuleButton");
        EXPECT_FALSE(note->isVisible());
        EXPECT_FALSE(remove->isVisible());
        Click(dialog, "allYearsRadioButton");
        EXPECT_TRUE(note->isVisible());
        EXPECT_EQ(qobject_cast<QLabel*>(note)->text(),
                  "The newer rule for Year 2000 decides 2000: all years will not show there.");
        Click(dialog, "currentYearRadioButton");
        EXPECT_FALSE(remove->isVisible());
        Click(dialog, "allYearsRadioButton");
        Click(dialog, "removeYearRuleButton");
        EXPECT_EQ(m_doc.GetRuleTable().lastRuleIndex, 0);
        EXPECT_FALSE(note->isVisible());
        EXPECT_FALSE(remove->isVisible());
        Tick(dialog, {"saturdayCheckBox"});
        Click(dialog, "okButton");
    });
    EXPECT_EQ(m_doc.GetRuleTable().lastRuleIndex, 0);
    EXPECT_EQ(RuleAt(0), Rule(1, 1, 1, 31, 12, 2999, {0, 0, 0, 0, 0, 0, 1}));
    m_doc.Undo();
    EXPECT_EQ(RuleAt(0), Rule(1, 1, 1, 31, 12, 2999, kSundayOnly));
    m_doc.Undo();
    EXPECT_EQ(RuleAt(1), Rule(1, 1, 2000, 31, 12, 2000, kMondayOnly));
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
