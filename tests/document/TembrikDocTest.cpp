/*
 * Tests the older calendar document class by reading and writing its public fields and sending it
 * menu commands. RunHolidays opens the Holidays dialog through the document's command handler and
 * works it while it is modal. ApplyHolidays builds on RunHolidays: it clicks weekday boxes, picks
 * a scope, fills the period texts and confirms. Each test then checks the rule table, the grid's
 * holiday flags through GridHoliday, the view's update count and the modified flag. Writing
 * m_nYear or the rule table does not rebuild the grid, so tests that change them directly call
 * BuildYearGrid themselves.
 */
#include "document/TembrikDoc.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>
#include <tuple>
#include <gtest/gtest.h>

#include "tests/document/DocFixture.h"
#include "tests/framework/TestSupport.h"

namespace {

using tembrik::HolidayRule;
using tembrik::Rule;
using tembrik::kSundayOnly;

// The holiday flag of a date in the document's year grid.
std::int32_t GridHoliday(const CTembrikDoc& doc, std::int32_t day, std::int32_t month)
{
    // Reads the document's grid directly, unlike the header's GridHoliday, which takes a
    // CalendarDocument; overload resolution picks this one for a CTembrikDoc.
    const tembrik::YearGrid& grid = doc.m_yearGrid;
    // Scans every cell of the month for the one holding the day number and returns that cell's
    // holiday flag, or -1 when no cell holds it.
    for (int cell = 0; cell < tembrik::kCellsPerMonth; ++cell) {
        if (grid[tembrik::GridDayIndex(month - 1, cell)] == day)
            return grid[tembrik::GridHolidayIndex(month - 1, cell)];
    }
    return -1;
}

// Adds helpers that drive the Holidays dialog to the fixture's document, view recorder and
// scripted prompter.
class TembrikDocTest : public DocFixture {
protected:
    // Runs the Holidays command; `act` works the dialog while it is shown and closes it.
    void RunHolidays(const std::function<void(CHolidaysDlg&)>& act)
    {
        // OnCmdMsg returns only after the modal dialog closes, so this flag is set after `act` has
        // run.
        bool handled = false;
        // WorkModalDialog fails when the command shows no modal dialog or the callback does not
        // close it.
        EXPECT_TRUE(WorkModalDialog([&] { handled = m_doc.OnCmdMsg(res::ID_OPTIONS_HOLIDAYS); },
                                    [&](QDialog&) { act(m_doc.m_holidaysDlg); }))
            << "the Holidays dialog was not shown and closed";
        EXPECT_TRUE(handled);
    }

    // Confirms the dialog with these weekday boxes clicked and this scope button.
    void ApplyHolidays(std::initializer_list<int> clickedBoxes, int scopeButton, const QString& from = {},
                       const QString& to = {})
    {
        // Boxes are toggles, so a listed box flips from its opening state. The dialog opens with
        // Sunday checked, so {Sunday, Monday} gives Monday alone and {Saturday} gives Sunday and
        // Saturday.
        RunHolidays([&](CHolidaysDlg& dialog) {
            for (int id : clickedBoxes)
                Click(dialog, id);
            Click(dialog, scopeButton);
            // The null check skips a text left at its default. An empty but non-null text such as
            // "" is still written, which lets a test submit a blank date.
            if (!from.isNull())
                Edit(dialog, res::IDC_FROM)->setText(from);
            if (!to.isNull())
                Edit(dialog, res::IDC_TO)->setText(to);
            Click(dialog, res::IDOK);
        });
    }

    static void Click(const CHolidaysDlg& dialog, int id)
    {
        // click() emits the button's click signal and toggles a checkable button, as a user click
        // would.
        qobject_cast<QAbstractButton*>(dialog.GetDlgItem(id))->click();
    }
    static QLineEdit* Edit(const CHolidaysDlg& dialog, int id)
    {
        return qobject_cast<QLineEdit*>(dialog.GetDlgItem(id));
    }

    // Index into the fixed rule array, which may lie beyond lastRuleIndex. Tests use this to check
    // that a refused choice leaves the next slot untouched.
    const HolidayRule& RuleAt(int index) const { return m_doc.m_ruleTable.rules[static_cast<std::size_t>(index)]; }
};

// Holiday flags by weekday with Sunday at index 0, so this marks only Monday.
constexpr std::array<std::int32_t, 7> kMondayOnly{0, 1, 0, 0, 0, 0, 0};

}  // namespace

TEST_F(TembrikDocTest, NewCalendarState)
{
    const CTembrikDoc doc;
    EXPECT_EQ(doc.m_nYear, 2000);
    EXPECT_EQ(doc.m_nDateOrder, 2);
    EXPECT_EQ(doc.m_chSeparator, '.');
    // The default separator set holds '.', '\\', '/' and '-'. ParseDate accepts these alongside
    // the chosen separator.
    EXPECT_EQ(doc.m_strSeparatorSet, ".\\/-");
    EXPECT_EQ(doc.m_ruleTable.lastRuleIndex, 0);
    EXPECT_EQ(doc.m_ruleTable.rules[0], Rule(1, 1, 1, 31, 12, 2999, kSundayOnly));
    EXPECT_FALSE(doc.IsModified());
    // The grid holds 2000: 1 January, a Saturday, at row 0; 2 January, a Sunday, is a holiday.
    EXPECT_EQ(doc.m_yearGrid[tembrik::GridDayIndex(0, tembrik::CellIndex(6, 0))], 1);
    EXPECT_EQ(GridHoliday(doc, 2, 1), 1);
    EXPECT_EQ(GridHoliday(doc, 3, 1), 0);
    EXPECT_EQ(doc.m_holidaysDlg.m_nScope, CHolidaysDlg::kScopeNone);
    EXPECT_EQ(doc.m_holidaysDlg.GetWindow(), nullptr);
}

TEST_F(TembrikDocTest, DateTextFollowsOrderAndSeparator)
{
    std::string text;
    // The day is passed first and order 2 writes the month first, so 5 March 2000 becomes
    // "3.5.2000".
    EXPECT_TRUE(m_doc.FormatDate(text, 5, 3, 2000));
    EXPECT_EQ(text, "3.5.2000");
    m_doc.m_chSeparator = ';';
    EXPECT_TRUE(m_doc.FormatDate(text, 5, 3, 2000));
    EXPECT_EQ(text, "3;5;2000");
    // The second text mixes '/' and '.', which parse because both are in the separator set.
    for (const char* written : {"3;5;2000", "3/5.2000"}) {
        std::int32_t day = 0, month = 0, year = 0;
        EXPECT_TRUE(m_doc.ParseDate(written, day, month, year)) << written;
        EXPECT_EQ(std::tuple(day, month, year), std::tuple(5, 3, 2000)) << written;
    }
}

TEST_F(TembrikDocTest, DateOrderCommands)
{
    struct Case {
        int command;
        std::int32_t order;
        bool modifies;
    };
    // The document starts at order 2, so the first command chooses the order it already has and
    // must not mark a change.
    const Case cases[] = {
        {res::ID_DATEFORMAT_MMDDYYYY, 2, false},
        {res::ID_DATEFORMAT_DDMMYYYY, 1, true},
        {res::ID_DATEFORMAT_YYYYMMDD, 3, true},
        {res::ID_DATEFORMAT_MMDDYYYY, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // Clearing the flag before each command makes each case's modified check independent of
        // the earlier ones.
        m_doc.SetModifiedFlag(false);
        EXPECT_TRUE(m_doc.HandlesCommand(c.command));
        EXPECT_TRUE(m_doc.OnCmdMsg(c.command));
        EXPECT_EQ(m_doc.m_nDateOrder, c.order);
        EXPECT_EQ(CheckedDateOrderItem(), c.command);
        EXPECT_EQ(m_doc.IsModified(), c.modifies);
    }
    // Changing the date order only changes the checked menu item; the view is never redrawn.
    EXPECT_EQ(m_view.Updates(), 0);
}

TEST_F(TembrikDocTest, DateOrderCommandWithoutMainWindow)
{
    // With no main window there is no menu to mark, yet the command must still change the order.
    AfxSetMainWnd(nullptr);
    m_doc.OnDateformatYyyymmdd();
    EXPECT_EQ(m_doc.m_nDateOrder, 3);
}

// With the calendar as the active document and nothing else to handle commands,
// the idle update enables the calendar's menu items and only those.
TEST_F(TembrikDocTest, IdleUpdateEnablesTheCalendarsCommands)
{
    m_frame.SetActiveView(&m_view);
    const std::pair<int, bool> items[] = {
        {res::ID_DATEFORMAT_DDMMYYYY, true}, {res::ID_DATEFORMAT_MMDDYYYY, true},
        {res::ID_DATEFORMAT_YYYYMMDD, true}, {res::ID_OPTIONS_HOLIDAYS, true},
        {res::ID_FILE_SAVE, true},           {res::ID_FILE_SAVE_AS, true},
        {res::ID_FILE_OPEN, false},          {res::ID_FILE_NEW, false},
        {res::ID_FILE_PRINT, false},         {res::ID_APP_ABOUT, false},
    };
    // Each action starts in the state opposite to the one expected, so the check proves that the
    // idle update set it.
    for (const auto& [id, enabled] : items)
        m_frame.CommandAction(id)->setEnabled(!enabled);
    m_frame.OnIdleUpdateCmdUI();
    for (const auto& [id, enabled] : items)
        EXPECT_EQ(m_frame.FindAction(id)->isEnabled(), enabled) << id;

    // A command the calendar does not handle leaves it as it was.
    EXPECT_FALSE(m_doc.OnCmdMsg(res::ID_FILE_NEW));
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_EQ(m_view.Updates(), 0);
}

TEST_F(TembrikDocTest, HolidaysForTheShownYear)
{
    // A shown-year rule covers 1.1.2000 to 31.12.2000 and is added after the base rule. In 2000 it
    // overrides the base rule's Sunday.
    ApplyHolidays({res::IDC_SUNDAY, res::IDC_MONDAY}, res::IDC_APPLY_CURRENT_YEAR);
    EXPECT_EQ(m_doc.m_ruleTable.lastRuleIndex, 1);
    EXPECT_EQ(RuleAt(1), Rule(1, 1, 2000, 31, 12, 2000, kMondayOnly));
    EXPECT_EQ(GridHoliday(m_doc, 3, 1), 1);  // a Monday
    EXPECT_EQ(GridHoliday(m_doc, 2, 1), 0);  // a Sunday
    EXPECT_EQ(m_view.Updates(), 1);
    EXPECT_TRUE(m_doc.IsModified());

    // Rule 1 does not cover 2001, so after the manual rebuild the base rule's Sunday applies
    // again.
    m_doc.m_nYear = 2001;
    m_doc.BuildYearGrid();
    EXPECT_EQ(GridHoliday(m_doc, 7, 1), 1);  // a Sunday of 2001

    // The same choice again adds a second rule.
    m_doc.m_nYear = 2000;
    // The year is set back to 2000 first. Repeating the identical choice appends another rule
    // rather than reusing rule 1.
    ApplyHolidays({res::IDC_SUNDAY, res::IDC_MONDAY}, res::IDC_APPLY_CURRENT_YEAR);
    EXPECT_EQ(m_doc.m_ruleTable.lastRuleIndex, 2);
}

TEST_F(TembrikDocTest, HolidaysForAllYearsRewriteOnlyTheBaseRule)
{
    ApplyHolidays({res::IDC_SUNDAY, res::IDC_MONDAY}, res::IDC_APPLY_CURRENT_YEAR);
    // The base rule is altered, and the all-years choice below restores its full span of years 1
    // to 2999 along with the new days.
    m_doc.m_ruleTable.rules[0].startYear = 5;
    ApplyHolidays({res::IDC_SATURDAY}, res::IDC_APPLY_ALL_YEARS);
    EXPECT_EQ(m_doc.m_ruleTable.lastRuleIndex, 1);
    EXPECT_EQ(RuleAt(0), Rule(1, 1, 1, 31, 12, 2999, {1, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(RuleAt(1), Rule(1, 1, 2000, 31, 12, 2000, kMondayOnly));
    // Rule 1, Monday only, governs 2000, so the Saturday rule 0 now carries does not mark 1
    // January 2000.
    EXPECT_EQ(GridHoliday(m_doc, 1, 1), 0);  // a Saturday of 2000 follows its own rule
    EXPECT_EQ(m_view.Updates(), 2);
}

TEST_F(TembrikDocTest, HolidaysForAllYearsTakeEffectWithoutRules)
{
    // A calendar file may hold no rule at all (last rule index -1).
    m_doc.m_ruleTable.lastRuleIndex = -1;
    // With no rules the rebuilt grid has no holidays, not even Sundays.
    m_doc.BuildYearGrid();
    ASSERT_EQ(GridHoliday(m_doc, 2, 1), 0);  // a Sunday
    ApplyHolidays({res::IDC_SUNDAY, res::IDC_SATURDAY}, res::IDC_APPLY_ALL_YEARS);
    // The all-years choice writes slot 0 and raises the last rule index from -1 to 0.
    EXPECT_EQ(m_doc.m_ruleTable.lastRuleIndex, 0);
    EXPECT_EQ(RuleAt(0), Rule(1, 1, 1, 31, 12, 2999, {0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(GridHoliday(m_doc, 1, 1), 1);  // a Saturday
    EXPECT_EQ(GridHoliday(m_doc, 2, 1), 0);
    EXPECT_TRUE(m_doc.IsModified());
}

TEST_F(TembrikDocTest, HolidaysForAPeriodKeepTheTextsWhole)
{
    m_doc.m_nDateOrder = tembrik::kOrderDayMonthYear;
    // In day-month-year order "1.3.2000" is 1 March. The end text mixes '/' from the separator
    // set.
    ApplyHolidays({res::IDC_SUNDAY, res::IDC_MONDAY}, res::IDC_APPLY_PERIOD, "1.3.2000", "31/3/2000");
    EXPECT_EQ(m_doc.m_ruleTable.lastRuleIndex, 1);
    EXPECT_EQ(RuleAt(1), Rule(1, 3, 2000, 31, 3, 2000, kMondayOnly));
    // The dialog keeps the texts exactly as typed, not reformatted with the calendar's separator.
    EXPECT_EQ(m_doc.m_holidaysDlg.m_strFrom, "1.3.2000");
    EXPECT_EQ(m_doc.m_holidaysDlg.m_strTo, "31/3/2000");
    EXPECT_EQ(GridHoliday(m_doc, 6, 3), 1);  // a Monday of March
    EXPECT_EQ(GridHoliday(m_doc, 5, 3), 0);  // a Sunday of March

    // The next opening resets the boxes and the scope but shows the texts.
    RunHolidays([&](const CHolidaysDlg& dialog) {
        // The scope resets to the shown year, so the From field stays disabled though it still
        // shows the earlier text.
        EXPECT_EQ(Edit(dialog, res::IDC_FROM)->text(), "1.3.2000");
        EXPECT_FALSE(Edit(dialog, res::IDC_FROM)->isEnabled());
        EXPECT_FALSE(qobject_cast<QAbstractButton*>(dialog.GetDlgItem(res::IDC_MONDAY))->isChecked());
        EXPECT_TRUE(qobject_cast<QAbstractButton*>(dialog.GetDlgItem(res::IDC_APPLY_CURRENT_YEAR))->isChecked());
        Click(dialog, res::IDCANCEL);
    });
}

// A separator byte beyond ASCII, as a calendar file may give it, is typed as
// its Latin-1 character.
TEST_F(TembrikDocTest, HolidaysForAPeriodReadTheFileSeparator)
{
    m_doc.m_nDateOrder = tembrik::kOrderDayMonthYear;
    m_doc.m_chSeparator = '\xFF';
    // One Latin-1 character whose code equals the separator byte 0xFF.
    const QString y(QChar(0xFF));
    ApplyHolidays({res::IDC_SUNDAY, res::IDC_MONDAY}, res::IDC_APPLY_PERIOD, "1" + y + "3" + y + "2000",
                  "31" + y + "3" + y + "2000");
    EXPECT_EQ(m_doc.m_ruleTable.lastRuleIndex, 1);
    EXPECT_EQ(RuleAt(1), Rule(1, 3, 2000, 31, 3, 2000, kMondayOnly));
}

TEST_F(TembrikDocTest, PeriodWithoutValidDatesChangesNothing)
{
    // Each period has an invalid date, or ends before it starts.
    const std::pair<const char*, const char*> periods[] = {
        {"", "31.12.2000"},         {"31.12.2000", "1.1.2001"}, {"1.1.2000", "2.30.2000"},
        {"1.1.2000", "1.1.2000.1"}, {"12.31.2000", "1.1.2000"}, {"1.2.2000", "1.1.2000"}};
    // Read month first, as order 2 writes dates: "31.12.2000" has month 31, "2.30.2000" is 30
    // February and "1.1.2000.1" has a fourth part. "12.31.2000" to "1.1.2000" and "1.2.2000" to
    // "1.1.2000" both end before they start.
    for (const auto& [from, to] : periods) {
        SCOPED_TRACE(std::string(from) + " " + to);
        MessageBoxRecorder messages;
        const auto table = m_doc.m_ruleTable;
        ApplyHolidays({res::IDC_MONDAY}, res::IDC_APPLY_PERIOD, from, to);
        ASSERT_EQ(messages.Requests().size(), 1u);
        EXPECT_EQ(messages.Requests()[0].text, "Error date");
        EXPECT_EQ(messages.Requests()[0].caption, "Error");
        EXPECT_EQ(messages.Requests()[0].icon, QMessageBox::NoIcon);
        EXPECT_EQ(messages.Requests()[0].buttons, QMessageBox::Ok);
        EXPECT_EQ(m_doc.m_ruleTable.lastRuleIndex, table.lastRuleIndex);
        EXPECT_EQ(RuleAt(1), table.rules[1]);
        // Even a refused period keeps the typed end text in the dialog.
        EXPECT_EQ(m_doc.m_holidaysDlg.m_strTo, to);
    }
    EXPECT_EQ(m_view.Updates(), 0);
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(TembrikDocTest, CancelChangesNothing)
{
    const auto grid = m_doc.m_yearGrid;
    RunHolidays([&](const CHolidaysDlg& dialog) {
        Click(dialog, res::IDC_SATURDAY);
        Click(dialog, res::IDCANCEL);
    });
    EXPECT_EQ(m_doc.m_ruleTable.lastRuleIndex, 0);
    EXPECT_EQ(RuleAt(0), Rule(1, 1, 1, 31, 12, 2999, kSundayOnly));
    EXPECT_EQ(m_doc.m_yearGrid, grid);
    EXPECT_EQ(m_view.Updates(), 0);
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(TembrikDocTest, FullTableRefusesEveryScopeAndSaysSo)
{
    // Leaves one free slot; the choice below fills it, bringing the last rule index to 99.
    m_doc.m_ruleTable.lastRuleIndex = 98;
    ApplyHolidays({}, res::IDC_APPLY_CURRENT_YEAR);
    EXPECT_EQ(m_doc.m_ruleTable.lastRuleIndex, 99);
    m_doc.SetModifiedFlag(false);
    const int updates = m_view.Updates();
    const auto table = m_doc.m_ruleTable;

    // Even the all-years scope, which rewrites rule 0 rather than adding one, is refused once the
    // table is full.
    for (int scope : {res::IDC_APPLY_CURRENT_YEAR, res::IDC_APPLY_ALL_YEARS, res::IDC_APPLY_PERIOD}) {
        SCOPED_TRACE(scope);
        MessageBoxRecorder messages;
        // The period is valid (1 to 2 January), so only the full table can cause the refusal.
        ApplyHolidays({res::IDC_MONDAY}, scope, "1.1.2000", "1.2.2000");
        ASSERT_EQ(messages.Requests().size(), 1u);
        EXPECT_TRUE(messages.Requests()[0].text.contains("full"));
        EXPECT_EQ(m_doc.m_ruleTable.lastRuleIndex, 99);
        EXPECT_EQ(m_doc.m_ruleTable.rules, table.rules);
    }
    EXPECT_EQ(m_view.Updates(), updates);
    EXPECT_FALSE(m_doc.IsModified());
}

// OK without a scope adds no rule but still rebuilds the grid: a year set
// without a rebuild shows afterwards.
TEST_F(TembrikDocTest, NoScopeRebuildsWithoutChangingRules)
{
    // The year is written without a rebuild, so the grid still shows 2000 until the dialog's OK
    // rebuilds it.
    m_doc.m_nYear = 2001;
    ASSERT_EQ(GridHoliday(m_doc, 7, 1), 0);  // still the grid of 2000, where 7 January is a Friday
    RunHolidays([&](CHolidaysDlg& dialog) {
        // UpdateData(false) pushes the field into the controls, leaving no scope button checked
        // before OK.
        dialog.m_nScope = CHolidaysDlg::kScopeNone;
        dialog.UpdateData(false);
        Click(dialog, res::IDC_MONDAY);
        Click(dialog, res::IDOK);
    });
    EXPECT_EQ(m_doc.m_holidaysDlg.m_nScope, CHolidaysDlg::kScopeNone);
    EXPECT_EQ(m_doc.m_ruleTable.lastRuleIndex, 0);
    EXPECT_EQ(RuleAt(0), Rule(1, 1, 1, 31, 12, 2999, kSundayOnly));
    // 1 January 2001 is a Monday in its first row; 7 January, a Sunday, is a holiday.
    EXPECT_EQ(m_doc.m_yearGrid[tembrik::GridDayIndex(0, tembrik::CellIndex(1, 0))], 1);
    // The rebuild uses the year set above, so 7 January 2001, a Sunday, takes the base rule's
    // holiday.
    EXPECT_EQ(GridHoliday(m_doc, 7, 1), 1);
    EXPECT_EQ(GridHoliday(m_doc, 8, 1), 0);
    EXPECT_EQ(m_view.Updates(), 1);
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(TembrikDocTest, NewDocumentKeepsTheCalendar)
{
    ApplyHolidays({}, res::IDC_APPLY_CURRENT_YEAR);
    m_doc.OnDateformatDdmmyyyy();
    m_doc.m_nYear = 1999;
    m_doc.SetPathName("/tmp/some-calendar", false);
    const auto grid = m_doc.m_yearGrid;

    // New clears the path, title and modified flag. The year, date order, rules and grid stay as
    // they were.
    EXPECT_TRUE(m_doc.OnNewDocument());
    EXPECT_EQ(m_doc.GetTitle(), "Untitled");
    EXPECT_TRUE(m_doc.GetPathName().isEmpty());
    EXPECT_FALSE(m_doc.IsModified());
    // Unlike a new CalendarDocument, the year is not reset to the current one.
    EXPECT_EQ(m_doc.m_nYear, 1999);
    EXPECT_EQ(m_doc.m_nDateOrder, 1);
    EXPECT_EQ(m_doc.m_ruleTable.lastRuleIndex, 1);
    EXPECT_EQ(m_doc.m_yearGrid, grid);
}
