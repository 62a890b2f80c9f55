/*
 * Tests how ApplyHolidayChoice writes a user's holiday choice (weekday flags, a scope and, for a
 * period, two date texts) into a rule table. Each test starts from a new calendar's table, applies
 * one choice through Apply, and checks the outcome, lastRuleIndex and the rule slots. A shown-year
 * or period choice goes into the slot after the last one in use, while an all-years choice
 * overwrites slot 0. Every refused choice leaves the index and all rules as they were. The period
 * cases show date texts accepted with '.', '/' or '-' between their fields.
 */
#include "calendar/HolidayChoice.h"

#include <gtest/gtest.h>

#include "tests/calendar/RuleFixture.h"

namespace {

using tembrik::HolidayChoice;
using tembrik::HolidayChoiceOutcome;
using tembrik::RuleTable;
using tembrik::Rule;

using tembrik::kMondayOnly;
using tembrik::kWeekend;

// Brace order matches HolidayChoice: weekdays first, then scope, then the from and to texts, which
// default to empty for the scopes that take no period.
HolidayChoice Choice(std::int32_t scope, std::array<std::int32_t, 7> weekdays, std::string from = {},
                     std::string to = {})
{
    return {weekdays, scope, std::move(from), std::move(to)};
}

// The table of a new calendar.
RuleTable NewTable()
{
    // Only the base rule sits in slot 0, so a rule added after it lands in slot 1, as
    // EachScopeWritesItsRule expects.
    return tembrik::TableOf({tembrik::MakeBaseRule()});
}

HolidayChoiceOutcome Apply(RuleTable& table, const HolidayChoice& choice)
{
    // The shown year is fixed at 2000, which is why a shown-year choice expects the rule 1.1.2000
    // to 31.12.2000. Date texts are read day, month, year.
    return tembrik::ApplyHolidayChoice(table, choice, 2000, tembrik::kOrderDayMonthYear, tembrik::DateBoundaries('.'));
}

}  // namespace

TEST(HolidayChoice, NewChoiceIsSundayForTheShownYear)
{
    const HolidayChoice choice;
    EXPECT_EQ(choice.weekdays, tembrik::kSundayOnly);
    EXPECT_EQ(choice.scope, tembrik::kScopeShownYear);
}

TEST(HolidayChoice, EachScopeWritesItsRule)
{
    struct Case {
        const char* name;
        HolidayChoice choice;
        int slot;
        tembrik::HolidayRule rule;
    };
    const Case cases[] = {
        {"shown year", Choice(tembrik::kScopeShownYear, kMondayOnly), 1, Rule(1, 1, 2000, 31, 12, 2000, kMondayOnly)},
        {"all years", Choice(tembrik::kScopeAllYears, kWeekend), 0, Rule(1, 1, 1, 31, 12, 2999, kWeekend)},
        {"period", Choice(tembrik::kScopePeriod, kMondayOnly, "1.3.2000", "31/3/2000"), 1,
         Rule(1, 3, 2000, 31, 3, 2000, kMondayOnly)},
        {"one-day period", Choice(tembrik::kScopePeriod, kWeekend, "29-2-2000", "29.2.2000"), 1,
         Rule(29, 2, 2000, 29, 2, 2000, kWeekend)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RuleTable table = NewTable();
        EXPECT_EQ(Apply(table, c.choice), HolidayChoiceOutcome::kApplied);
        // An all-years choice replaces slot 0 and leaves the index at 0. Every other scope
        // appends, which raises it to 1.
        EXPECT_EQ(table.lastRuleIndex, c.slot == 0 ? 0 : 1);
        EXPECT_EQ(table.rules[static_cast<std::size_t>(c.slot)], c.rule);
    }
}

TEST(HolidayChoice, AllYearsPutTheBaseRuleInUseOnlyWhenNoneWas)
{
    // A value of -1 means no rule is in use, and the all-years rule raises it to 0. With 0 or 5
    // the index stays put, hence std::max.
    for (const std::int32_t lastIndex : {-1, 0, 5}) {
        SCOPED_TRACE(lastIndex);
        RuleTable table = NewTable();
        table.lastRuleIndex = lastIndex;
        EXPECT_EQ(Apply(table, Choice(tembrik::kScopeAllYears, kWeekend)), HolidayChoiceOutcome::kApplied);
        EXPECT_EQ(table.lastRuleIndex, std::max(lastIndex, 0));
        EXPECT_EQ(table.rules[0], Rule(1, 1, 1, 31, 12, 2999, kWeekend));
    }
}

TEST(HolidayChoice, RefusedChoicesLeaveTheTableAsItWas)
{
    RuleTable full = NewTable();
    full.lastRuleIndex = tembrik::kLastRuleSlot;
    struct Case {
        const char* name;
        RuleTable table;
        HolidayChoice choice;
        HolidayChoiceOutcome outcome;
    };
    // "invalid to" names a day February lacks, "extra field" has a fourth field, and "reversed"
    // ends before it starts; each must give kBadPeriod.
    const Case cases[] = {
        {"full, shown year", full, Choice(tembrik::kScopeShownYear, kMondayOnly), HolidayChoiceOutcome::kTableFull},
        {"full, all years", full, Choice(tembrik::kScopeAllYears, kMondayOnly), HolidayChoiceOutcome::kTableFull},
        {"full, period", full, Choice(tembrik::kScopePeriod, kMondayOnly, "1.1.2000", "2.1.2000"),
         HolidayChoiceOutcome::kTableFull},
        {"no from", NewTable(), Choice(tembrik::kScopePeriod, kMondayOnly, "", "31.12.2000"),
         HolidayChoiceOutcome::kBadPeriod},
        {"invalid to", NewTable(), Choice(tembrik::kScopePeriod, kMondayOnly, "1.1.2000", "30.2.2000"),
         HolidayChoiceOutcome::kBadPeriod},
        {"extra field", NewTable(), Choice(tembrik::kScopePeriod, kMondayOnly, "1.1.2000", "1.1.2000.1"),
         HolidayChoiceOutcome::kBadPeriod},
        {"reversed", NewTable(), Choice(tembrik::kScopePeriod, kMondayOnly, "2.1.2000", "1.1.2000"),
         HolidayChoiceOutcome::kBadPeriod},
        {"no scope", NewTable(), Choice(tembrik::kScopeNone, kMondayOnly), HolidayChoiceOutcome::kNoScope},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The apply works on a copy, so c.table stays the baseline for the two checks below.
        RuleTable table = c.table;
        EXPECT_EQ(Apply(table, c.choice), c.outcome);
        EXPECT_EQ(table.lastRuleIndex, c.table.lastRuleIndex);
        EXPECT_EQ(table.rules, c.table.rules);
    }
}

// The last free slot still takes a rule; the table is full after it.
TEST(HolidayChoice, LastFreeSlotTakesTheRule)
{
    RuleTable table = NewTable();
    // One below the last slot, so exactly one more rule fits.
    table.lastRuleIndex = tembrik::kLastRuleSlot - 1;
    EXPECT_EQ(Apply(table, Choice(tembrik::kScopeShownYear, kMondayOnly)), HolidayChoiceOutcome::kApplied);
    EXPECT_EQ(table.lastRuleIndex, tembrik::kLastRuleSlot);
    EXPECT_EQ(table.rules[tembrik::kLastRuleSlot], Rule(1, 1, 2000, 31, 12, 2000, kMondayOnly));
    // With lastRuleIndex at kLastRuleSlot, the same choice is now refused.
    EXPECT_EQ(Apply(table, Choice(tembrik::kScopeShownYear, kMondayOnly)), HolidayChoiceOutcome::kTableFull);
}
