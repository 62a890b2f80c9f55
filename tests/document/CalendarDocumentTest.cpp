#include "document/CalendarDocument.h"

#include <QTemporaryDir>
#include <functional>
#include <vector>
#include <gtest/gtest.h>

#include "tests/document/DocFixture.h"
#include "tests/support/TestSupport.h"

namespace {

using tembrik::HolidayRule;
using tembrik::Rule;
using tembrik::kSundayOnly;

using CalendarDocumentTest = DocFixture;

constexpr std::array<std::int32_t, 7> kMondayOnly{0, 1, 0, 0, 0, 0, 0};

}  // namespace

TEST_F(CalendarDocumentTest, NewCalendarState)
{
    const CalendarDocument doc;
    EXPECT_EQ(doc.GetYear(), 2000);
    EXPECT_EQ(doc.GetDateOrder(), 2);
    EXPECT_EQ(doc.GetSeparator(), '.');
    EXPECT_EQ(doc.GetRuleTable().lastRuleIndex, 0);
    EXPECT_EQ(doc.GetRuleTable().rules[0], Rule(1, 1, 1, 31, 12, 2999, kSundayOnly));
    EXPECT_FALSE(doc.IsModified());
    // The grid holds 2000: 1 January, a Saturday, at row 0; 2 January, a Sunday, is a holiday.
    EXPECT_EQ(doc.GetYearGrid().DayAt({0, 6, 0}), 1);
    EXPECT_EQ(GridHoliday(doc, 2, 1), 1);
    EXPECT_EQ(GridHoliday(doc, 3, 1), 0);
}

TEST_F(CalendarDocumentTest, DateTextFollowsOrderAndSeparator)
{
    std::string text;
    EXPECT_TRUE(m_doc.FormatDate(text, {2000, 3, 5}));
    EXPECT_EQ(text, "3.5.2000");
    EditCalendar([](tembrik::CalendarFile& calendar) { calendar.separator = ';'; });
    EXPECT_TRUE(m_doc.FormatDate(text, {2000, 3, 5}));
    EXPECT_EQ(text, "3;5;2000");
    for (const char* written : {"3;5;2000", "3/5.2000"}) {
        tembrik::Date date;
        EXPECT_TRUE(m_doc.ParseDate(written, date)) << written;
        EXPECT_EQ(date, (tembrik::Date{2000, 3, 5})) << written;
    }
}

// Each change of the date order is reported, is a change to save and can be
// undone; choosing the order it has changes nothing. No view shows the order.
TEST_F(CalendarDocumentTest, DateOrderEdits)
{
    struct Case {
        std::int32_t order;
        bool modifies;
    };
    const Case cases[] = {{2, false}, {1, true}, {3, true}, {2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        m_doc.MarkSaved();
        m_reportedOrders.clear();
        m_doc.SetDateOrder(c.order);
        EXPECT_EQ(m_doc.GetDateOrder(), c.order);
        EXPECT_EQ(m_reportedOrders, c.modifies ? std::vector{c.order} : std::vector<std::int32_t>{});
        EXPECT_EQ(m_doc.IsModified(), c.modifies);
    }
    m_reportedOrders.clear();
    m_doc.Undo();
    m_doc.Redo();
    EXPECT_EQ(m_reportedOrders, (std::vector<std::int32_t>{3, 2}));
    EXPECT_EQ(m_view.Updates(), 0);
}

// A choice the calendar takes is a change to save; one without a scope only
// redraws; a refused one changes nothing at all.
TEST_F(CalendarDocumentTest, HolidayChoiceOutcomes)
{
    struct Case {
        const char* name;
        tembrik::HolidayChoice choice;
        std::int32_t lastRuleIndex;
        tembrik::HolidayChoiceOutcome outcome;
        bool modifies;
        int updates;
    };
    const Case cases[] = {
        {"shown year", {kMondayOnly, tembrik::kScopeShownYear, {}, {}}, 0, tembrik::HolidayChoiceOutcome::kApplied,
         true, 1},
        {"no scope", {kMondayOnly, tembrik::kScopeNone, {}, {}}, 0, tembrik::HolidayChoiceOutcome::kNoScope, false,
         1},
        {"bad period", {kMondayOnly, tembrik::kScopePeriod, "2.1.2000", "1.1.2000"}, 0,
         tembrik::HolidayChoiceOutcome::kBadPeriod, false, 0},
        {"full table", {kMondayOnly, tembrik::kScopeAllYears, {}, {}}, tembrik::kLastRuleSlot,
         tembrik::HolidayChoiceOutcome::kTableFull, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditCalendar([&](tembrik::CalendarFile& calendar) { calendar.table.lastRuleIndex = c.lastRuleIndex; });
        m_doc.MarkSaved();
        m_view.updates = 0;
        const tembrik::YearGrid grid = m_doc.GetYearGrid();
        EXPECT_EQ(m_doc.ApplyHolidayChoice(c.choice), c.outcome);
        EXPECT_EQ(m_doc.IsModified(), c.modifies);
        EXPECT_EQ(m_view.Updates(), c.updates);
        EXPECT_EQ(m_doc.GetYearGrid() != grid, c.modifies);
    }
}

// The period of a choice is read in the calendar's date order and with its
// separator, whatever byte a calendar file gave as separator.
TEST_F(CalendarDocumentTest, HolidayPeriodReadsTheCalendarsDateText)
{
    EditCalendar([](tembrik::CalendarFile& calendar) {
        calendar.dateOrder = tembrik::kOrderDayMonthYear;
        calendar.separator = '\xFF';
    });
    const tembrik::HolidayChoice choice{kMondayOnly, tembrik::kScopePeriod, "1\xFF" "3\xFF" "2000", "31/3\xFF" "2000"};
    EXPECT_EQ(m_doc.ApplyHolidayChoice(choice), tembrik::HolidayChoiceOutcome::kApplied);
    EXPECT_EQ(m_doc.GetRuleTable().rules[1], Rule(1, 3, 2000, 31, 3, 2000, kMondayOnly));
    EXPECT_EQ(GridHoliday(m_doc, 6, 3), 1);  // a Monday of March
    EXPECT_EQ(GridHoliday(m_doc, 5, 3), 0);  // a Sunday of March
}

// New is a new calendar: the current year, the base rule alone, the default
// date order, no history.
TEST_F(CalendarDocumentTest, NewDocumentShowsThisYear)
{
    const TodayIs today("2026-12-15");
    m_doc.ApplyHolidayChoice({});
    m_doc.SetDateOrder(tembrik::kOrderDayMonthYear);
    m_doc.SetYear(1999);
    const QTemporaryDir folder;
    ASSERT_TRUE(SaveAs(folder.filePath("some-calendar")));

    EXPECT_TRUE(m_files.OpenFile({}));
    EXPECT_EQ(m_files.Title(), "Untitled");
    EXPECT_TRUE(m_files.Path().IsEmpty());
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_EQ(m_doc.GetYear(), 2026);
    EXPECT_EQ(m_doc.GetDateOrder(), tembrik::kOrderMonthDayYear);
    EXPECT_EQ(m_doc.GetRuleTable().lastRuleIndex, 0);
    EXPECT_EQ(m_doc.GetRuleTable().rules[0], tembrik::Rule(1, 1, 1, 31, 12, 2999, tembrik::kSundayOnly));
    EXPECT_FALSE(m_doc.CanUndo());
    // The grid holds 2026: 1 January is a Thursday.
    EXPECT_EQ(m_doc.GetYearGrid().DayAt({0, 4, 0}), 1);
}

// The history's clean state is the one modified flag: undo and redo back to
// the state last saved leave nothing unsaved, and a change the history keeps
// no step of stays unsaved whatever is undone. Each change of the flag is
// reported once.
TEST_F(CalendarDocumentTest, TheHistorysCleanStateIsTheModifiedFlag)
{
    const struct {
        const char* step;
        std::function<void(CalendarDocument&)> act;
        bool modified;
    } steps[] = {
        {"date order", [](CalendarDocument& doc) { doc.SetDateOrder(tembrik::kOrderDayMonthYear); }, true},
        {"undo to the saved state", [](CalendarDocument& doc) { doc.Undo(); }, false},
        {"redo", [](CalendarDocument& doc) { doc.Redo(); }, true},
        {"shown year", [](CalendarDocument& doc) { doc.SetYear(1999); }, true},
        {"saved", [](CalendarDocument& doc) { doc.MarkSaved(); }, false},
        {"undo past the saved state", [](CalendarDocument& doc) { doc.Undo(); }, true},
        {"redo to it", [](CalendarDocument& doc) { doc.Redo(); }, false},
        {"restored copy", [](CalendarDocument& doc) { ASSERT_TRUE(doc.RestoreUnsaved(doc.GetContent())); }, true},
        {"edit and undo", [](CalendarDocument& doc) {
             doc.SetDateOrder(tembrik::kOrderYearMonthDay);
             doc.Undo();
         }, true},
        {"saved again", [](CalendarDocument& doc) { doc.MarkSaved(); }, false},
    };
    std::vector<bool> reported;
    QObject::connect(&m_doc, &CalendarDocument::modifiedChanged, [&](bool modified) { reported.push_back(modified); });
    std::vector<bool> expected;
    bool modified = false;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        s.act(m_doc);
        EXPECT_EQ(m_doc.IsModified(), s.modified);
        if (s.modified != modified)
            expected.push_back(s.modified);
        modified = s.modified;
        EXPECT_EQ(reported, expected);
    }
    EXPECT_FALSE(m_doc.RestoreUnsaved("not a calendar"));
    EXPECT_FALSE(m_doc.IsModified());
}
