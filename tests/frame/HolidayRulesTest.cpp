// The Holiday Rules dialog, the rule edits of the document with their undo
// history, and the menu of a day, worked through their public surface.
#include <QPushButton>
#include <QTest>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "frame/HolidayRulesDialog.h"
#include "frame/MainWindow.h"
#include "tests/calendar/CalendarFileBytes.h"
#include "tests/frame/WindowDocFixture.h"
#include "tests/support/TestSupport.h"

namespace {

using tembrik::HolidayRule;
using tembrik::Rule;

using tembrik::kMondayOnly;
using tembrik::kWeekend;
// Short names for the weekday flag sets used in the Rule(...) calls below: every weekday a
// holiday, or none.
constexpr auto kAll = tembrik::kEveryWeekday;
constexpr auto kNone = tembrik::kNoWeekday;

using tembrik::kChristmas2026;
using tembrik::kMondays2026;
using tembrik::kWeekendAllYears;

// A row of the list: the mark, where the rule applies, its holidays.
struct Row {
    // The texts of columns 0, 1 and 2 of one top-level item; the defaulted == lets EXPECT_EQ
    // compare whole vectors of rows.
    QString mark;
    QString scope;
    QString holidays;
    bool operator==(const Row&) const = default;
};

// gtest finds this overload by argument lookup and prints a failing Row as [mark|scope|holidays]
// instead of raw bytes.
void PrintTo(const Row& row, std::ostream* out)
{
    *out << '[' << row.mark.toStdString() << "|" << row.scope.toStdString() << "|" << row.holidays.toStdString()
         << ']';
}

// Column 0 of the row whose rule decides the day the dialog was opened on; every other row has an
// empty mark.
const QString kMark = QStringLiteral("\u25B6");

// Reads the top-level items in list order, so element 0 is the top row, which the cases show is
// the newest rule.
std::vector<Row> Rows(const HolidayRulesDialog& dialog)
{
    std::vector<Row> rows;
    const QTreeWidget* list = dialog.RuleList();
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list->topLevelItem(i);
        rows.push_back({item->text(0), item->text(1), item->text(2)});
    }
    return rows;
}

// The calendar file's bytes for year 2026, ".", day.month.year and these rules.
QByteArray FileBytes(const std::vector<HolidayRule>& rules, std::int32_t order = tembrik::kOrderDayMonthYear)
{
    // Rules are turned into file records in the order given, so the expected bytes compare with a
    // save only if the vector lists rule 0 first, as the table holds them.
    std::vector<FileRule> records;
    for (const HolidayRule& rule : rules)
        records.push_back(FileRuleOf(rule));
    // Year and separator are fixed; the order defaults to day.month.year, matching what Load sets.
    return QByteArray::fromStdString(CalendarFileBytes(2026, '.', order, records));
}

class HolidayRulesTest : public WindowDocFixture {
protected:
    // Copies the rules into slots from 0 and sets lastRuleIndex to count minus one, so three rules
    // give 2 and an empty vector gives -1; slots past the copied rules are left as they were.
    void Load(const std::vector<HolidayRule>& rules)
    {
        EditCalendar([&](tembrik::CalendarFile& calendar) {
            calendar.year = 2026;
            calendar.dateOrder = tembrik::kOrderDayMonthYear;
            calendar.table.lastRuleIndex = static_cast<std::int32_t>(rules.size()) - 1;
            std::copy(rules.begin(), rules.end(), calendar.table.rules.begin());
        });
    }

    // Besides giving the bytes, the save sets the state that IsModified compares against, which
    // the undo tests below rely on.
    QByteArray SavedBytes()
    {
        const QString path = m_dir.path() + "/saved.cal";
        EXPECT_TRUE(SaveAs(path));
        return ReadFileBytes(path);
    }

    // 1 when the shown year's grid has that day as a holiday, 0 when not; the day comes before the
    // month.
    std::int32_t Holiday(std::int32_t day, std::int32_t month) const { return GridHoliday(m_doc, day, month); }

    QTemporaryDir m_dir;
};

}  // namespace

TEST_F(HolidayRulesTest, ListShowsTheRulesNewestFirstAndMarksTheDecidingOne)
{
    struct Case {
        const char* name;
        std::vector<HolidayRule> rules;
        tembrik::Date day;
        std::vector<Row> rows;
    };
    // In "the period past the year", 1.1.2027 lies outside Year 2026, so the mark falls to the
    // Christmas period, the newest rule that covers it.
    const Case cases[] = {
        {"base only", {tembrik::MakeBaseRule()}, {2026, 5, 5}, {{kMark, "All years", "Sun"}}},
        {"all years after a period",
         {tembrik::MakeBaseRule(), kChristmas2026},
         {2026, 12, 25},
         {{kMark, "24.12.2026 \u2013 1.1.2027", "Sun, Mon, Tue, Wed, Thu, Fri, Sat"}, {"", "All years", "Sun"}}},
        {"a period inside a year rule",
         {kWeekendAllYears, kChristmas2026, kMondays2026},
         {2026, 12, 25},
         {{kMark, "Year 2026", "Mon"},
          {"", "24.12.2026 \u2013 1.1.2027", "Sun, Mon, Tue, Wed, Thu, Fri, Sat"},
          {"", "All years", "Sun, Sat"}}},
        {"the period past the year",
         {kWeekendAllYears, kChristmas2026, kMondays2026},
         {2027, 1, 1},
         {{"", "Year 2026", "Mon"},
          {kMark, "24.12.2026 \u2013 1.1.2027", "Sun, Mon, Tue, Wed, Thu, Fri, Sat"},
          {"", "All years", "Sun, Sat"}}},
        {"a single day", {kWeekendAllYears, Rule(3, 5, 2026, 3, 5, 2026, kNone)}, {2026, 5, 3},
         {{kMark, "3.5.2026", "-"}, {"", "All years", "Sun, Sat"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.rules);
        // The day given here chooses which row gets the mark.
        const HolidayRulesDialog dialog(m_doc, c.day);
        EXPECT_EQ(Rows(dialog), c.rows);
    }
}

TEST_F(HolidayRulesTest, RemoveMendsTheJourneyAndSavesTheRulesLeft)
{
    Load({kWeekendAllYears, kChristmas2026, kMondays2026});
    // 26.12.2026 is a Saturday: the newest rule, Mondays of 2026, decides it and lists no
    // Saturday.
    ASSERT_EQ(Holiday(26, 12), 0);  // a Saturday of Christmas that the Monday rule hides
    HolidayRulesDialog dialog(m_doc, tembrik::Date{2026, 12, 26});
    m_view.updates = 0;
    // Row 0 is the Mondays rule; once it is gone, Christmas decides 26.12 (1), and Monday 14.12
    // falls back to the weekend rule (0).
    dialog.RuleList()->setCurrentItem(dialog.RuleList()->topLevelItem(0));
    EXPECT_TRUE(dialog.RemoveSelected());
    EXPECT_EQ(Holiday(26, 12), 1);
    EXPECT_EQ(Holiday(14, 12), 0);  // a Monday
    EXPECT_EQ(Holiday(13, 12), 1);  // a Sunday
    // One removal gives exactly one view update, counted from the reset above.
    EXPECT_EQ(m_view.Updates(), 1);
    EXPECT_TRUE(m_doc.IsModified());
    // The Christmas row, now on top, decides 26.12 and takes the mark.
    EXPECT_EQ(Rows(dialog).front().mark, kMark);
    EXPECT_EQ(SavedBytes(), FileBytes({kWeekendAllYears, kChristmas2026}));

    // The base rule stays, with its button disabled, and Delete does the same.
    QTreeWidget* list = dialog.RuleList();
    // Row 1 is the All years base rule, which can be neither removed by the button nor by
    // RemoveSelected.
    list->setCurrentItem(list->topLevelItem(1));
    for (const QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == "&Remove") {
            EXPECT_FALSE(button->isEnabled());
        }
    }
    EXPECT_FALSE(dialog.RemoveSelected());
    list->setCurrentItem(list->topLevelItem(0));
    // Delete on row 0 removes the Christmas rule; the base rule is left, now deciding 26.12 and
    // marked.
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(Rows(dialog), (std::vector<Row>{{kMark, "All years", "Sun, Sat"}}));
    EXPECT_EQ(SavedBytes(), FileBytes({kWeekendAllYears}));
}

TEST_F(HolidayRulesTest, ResetAsksFirst)
{
    Load({kWeekendAllYears, kChristmas2026, kMondays2026});
    HolidayRulesDialog dialog(m_doc, std::nullopt);
    {
        // The inner scope ends the No recorder before the Yes one starts; one question is asked,
        // and refusing leaves all three rules (last index 2).
        const MessageBoxRecorder no(QMessageBox::No);
        EXPECT_FALSE(dialog.Reset());
        ASSERT_EQ(no.Requests().size(), 1u);
    }
    EXPECT_EQ(m_doc.GetRuleTable().lastRuleIndex, 2);
    const MessageBoxRecorder yes(QMessageBox::Yes);
    EXPECT_TRUE(dialog.Reset());
    // No mark, since this dialog was opened without a day; reset leaves only the Sunday base rule.
    EXPECT_EQ(Rows(dialog), (std::vector<Row>{{"", "All years", "Sun"}}));
    EXPECT_EQ(SavedBytes(), FileBytes({tembrik::MakeBaseRule()}));
}

// Add, remove, change the order, undo three times, redo once.
TEST_F(HolidayRulesTest, UndoAndRedo)
{
    // Three steps go into the history: the added Mondays rule, removing Christmas (slot 1), and
    // the date order.
    Load({kWeekendAllYears, kChristmas2026});
    tembrik::HolidayChoice mondays;
    mondays.weekdays = kMondayOnly;
    ASSERT_EQ(m_doc.ApplyHolidayChoice(mondays), tembrik::HolidayChoiceOutcome::kApplied);
    ASSERT_TRUE(m_doc.RemoveRule(1));
    m_doc.SetDateOrder(tembrik::kOrderYearMonthDay);
    // The year is no step of the history.
    m_doc.SetYear(2027);
    m_doc.SetYear(2026);
    EXPECT_EQ(SavedBytes(), FileBytes({kWeekendAllYears, kMondays2026}, tembrik::kOrderYearMonthDay));

    // Undoing date order, removal and addition in reverse returns to the loaded two rules in
    // day.month.year.
    for (int i = 0; i < 3; ++i)
        Trigger("action_EditUndo");
    EXPECT_EQ(SavedBytes(), FileBytes({kWeekendAllYears, kChristmas2026}));
    EXPECT_EQ(Holiday(26, 12), 1);
    EXPECT_EQ(Holiday(28, 12), 1);  // a Monday of Christmas
    EXPECT_EQ(Holiday(7, 12), 0);   // a Monday

    // Redo repeats only the addition, so Christmas stays as rule 1 and Mondays becomes rule 2,
    // hiding 26.12 and making Monday 7.12 a holiday.
    Trigger("action_EditRedo");
    EXPECT_EQ(SavedBytes(), FileBytes({kWeekendAllYears, kChristmas2026, kMondays2026}));
    EXPECT_EQ(Holiday(26, 12), 0);
    EXPECT_EQ(Holiday(7, 12), 1);
    // Neither undo nor redo touches the year.
    EXPECT_EQ(m_doc.GetYear(), 2026);
}

// Undo and redo back to what the file holds leave nothing unsaved; a calendar
// taken while modified stays modified whatever is undone.
TEST_F(HolidayRulesTest, UndoToTheSavedRulesLeavesNothingUnsaved)
{
    Load({kWeekendAllYears, kChristmas2026});
    // Saving the two loaded rules makes them the unmodified state.
    SavedBytes();
    ASSERT_TRUE(m_doc.RemoveRule(1));
    EXPECT_TRUE(m_doc.IsModified());
    Trigger("action_EditUndo");
    EXPECT_FALSE(m_doc.IsModified());
    Trigger("action_EditRedo");
    EXPECT_TRUE(m_doc.IsModified());

    // Saved without the Christmas rule: that is now the state to come back to.
    EXPECT_EQ(SavedBytes(), FileBytes({kWeekendAllYears}));
    // With the one-rule state saved, undoing back to two rules now counts as modified, and redo
    // returns to the saved state.
    Trigger("action_EditUndo");
    EXPECT_TRUE(m_doc.IsModified());
    Trigger("action_EditRedo");
    EXPECT_FALSE(m_doc.IsModified());

    // A calendar loaded while marked modified has no saved state in its history, so undoing the
    // removal still leaves it modified.
    MarkModified();
    Load({kWeekendAllYears, kChristmas2026});
    ASSERT_TRUE(m_doc.RemoveRule(1));
    Trigger("action_EditUndo");
    EXPECT_TRUE(m_doc.IsModified());
}

TEST_F(HolidayRulesTest, DayMenuSettlesOneDayWithOneRule)
{
    Load({kWeekendAllYears, kMondays2026});
    const tembrik::Date monday{2026, 12, 7};
    // Clearing and then setting 7.12 twice leaves a single day rule for it, holding every weekday,
    // as the saved bytes show.
    m_frame.SetSingleDay(monday, false);
    EXPECT_EQ(Holiday(7, 12), 0);
    m_frame.SetSingleDay(monday, true);
    m_frame.SetSingleDay(monday, true);
    EXPECT_EQ(Holiday(7, 12), 1);
    EXPECT_EQ(SavedBytes(), FileBytes({kWeekendAllYears, kMondays2026, Rule(7, 12, 2026, 7, 12, 2026, kAll)}));

    // A day that a newer rule decides: its own rule becomes the newest.
    m_doc.ApplyHolidayChoice({kNone, tembrik::kScopeShownYear, {}, {}});
    ASSERT_EQ(Holiday(7, 12), 0);
    m_frame.SetSingleDay(monday, true);
    EXPECT_EQ(Holiday(7, 12), 1);
    EXPECT_EQ(SavedBytes(), FileBytes({kWeekendAllYears, kMondays2026, Rule(1, 1, 2026, 31, 12, 2026, kNone),
                                       Rule(7, 12, 2026, 7, 12, 2026, kAll)}));
}

TEST_F(HolidayRulesTest, FullTableSaysHowToMakeRoom)
{
    // Slot 0 keeps the base rule, and every other slot up to kLastRuleSlot is filled, so no slot
    // is free.
    EditCalendar([](tembrik::CalendarFile& calendar) {
        for (std::size_t i = 1; i < tembrik::kRuleCount; ++i)
            calendar.table.rules[i] = kMondays2026;
        calendar.table.lastRuleIndex = tembrik::kLastRuleSlot;
    });
    // Setting a day on a full table shows one box pointing to the Holiday Rules dialog and leaves
    // the table's last index unchanged.
    const MessageBoxRecorder boxes;
    m_frame.SetSingleDay({2026, 12, 25}, true);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_TRUE(boxes.Texts()[0].contains("Options > Holiday Rules")) << boxes.Texts()[0].toStdString();
    EXPECT_EQ(m_doc.GetRuleTable().lastRuleIndex, tembrik::kLastRuleSlot);
}
