/*
 * Checks the rule-list operations on fixed-size rule tables: how a rule's scope and weekdays are
 * worded, which rule decides a date, and removing, resetting, setting single days and adding
 * holiday stretches. Tables come from TableOf and are read back through InUse. Throughout, the
 * newest rule whose range holds a date decides it, even where that rule's flag for the date's
 * weekday is zero.
 */
#include "calendar/RuleList.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/calendar/RuleFixture.h"

namespace {

using tembrik::Date;
using tembrik::HolidayRule;
using tembrik::Rule;
using tembrik::RuleTable;
using tembrik::TableOf;

using tembrik::kMondayOnly;
using tembrik::kWeekend;
constexpr auto kAll = tembrik::kEveryWeekday;
constexpr auto kNone = tembrik::kNoWeekday;

using tembrik::kChristmas2026;
using tembrik::kMondays2026;
using tembrik::kWeekendAllYears;

// The rules in slots 0 to lastRuleIndex, so a lastRuleIndex of -1 gives an empty list. Slots past
// the end keep whatever they held, and comparing through this ignores them.
std::vector<HolidayRule> InUse(const RuleTable& table)
{
    return {table.rules.begin(), table.rules.begin() + table.lastRuleIndex + 1};
}

}  // namespace

// Order 1 writes day.month.year, 2 writes month/day/year and 3 writes year-month-day, with the
// given separator and no zero padding; a range's two ends are joined by an en dash. One year from
// 1 January to 31 December reads "Year 2026". Ending on 30 December or spanning two years gives a
// range, and equal ends give one date, even when every field is zero.
TEST(RuleList, ScopeInWords)
{
    struct Case {
        HolidayRule rule;
        std::int32_t order;
        char separator;
        const char* words;
    };
    const Case cases[] = {
        {tembrik::MakeBaseRule(), 1, '.', "All years"},
        {kMondays2026, 2, '/', "Year 2026"},
        {kChristmas2026, 1, '.', "24.12.2026 \u2013 1.1.2027"},
        {kChristmas2026, 2, '/', "12/24/2026 \u2013 1/1/2027"},
        {kChristmas2026, 3, '-', "2026-12-24 \u2013 2027-1-1"},
        {Rule(1, 1, 2026, 30, 12, 2026, kAll), 1, '.', "1.1.2026 \u2013 30.12.2026"},  // not the whole year
        {Rule(1, 1, 2026, 31, 12, 2027, kAll), 1, '.', "1.1.2026 \u2013 31.12.2027"},  // two years
        {Rule(5, 3, 2026, 5, 3, 2026, kAll), 1, '.', "5.3.2026"},                      // one day
        {Rule(0, 0, 0, 0, 0, 0, kAll), 1, '.', "0.0.0"},                               // unchecked dates
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        EXPECT_EQ(tembrik::DescribeRuleScope(c.rule, c.order, c.separator), c.words);
    }
}

// Flags run from Sunday at index 0 to Saturday at index 6, and names follow that order, so
// {1,0,0,0,0,0,1} gives "Sun,Sat". Any nonzero flag counts as set (7 at index 3 gives "Wed"), the
// separator goes only between names, and no set flag gives "-".
TEST(RuleList, WeekdayNamesSundayFirst)
{
    EXPECT_EQ(tembrik::HolidayWeekdayNames(kWeekendAllYears, ","), "Sun,Sat");
    EXPECT_EQ(tembrik::HolidayWeekdayNames(kChristmas2026, ", "), "Sun, Mon, Tue, Wed, Thu, Fri, Sat");
    EXPECT_EQ(tembrik::HolidayWeekdayNames(Rule(1, 1, 1, 1, 1, 1, {0, 0, 0, 7, 0, 0, 0}), ","), "Wed");
    EXPECT_EQ(tembrik::HolidayWeekdayNames(Rule(1, 1, 1, 1, 1, 1, kNone), ","), "-");
}

// The rule that decides a date is the newest whose range holds it.
TEST(RuleList, DecidingRule)
{
    // In journey the Monday rule is newest and hides Christmas within 2026. periodInsideYear swaps
    // the two, so Christmas decides 24 December 2026 while the Monday rule still decides 1 January
    // 2026. An index of -1 means that no rule's range holds the date, or that the table is empty.
    const RuleTable journey = TableOf({kWeekendAllYears, kChristmas2026, kMondays2026});
    const RuleTable periodInsideYear = TableOf({kWeekendAllYears, kMondays2026, kChristmas2026});
    struct Case {
        const char* name;
        RuleTable table;
        Date date;
        std::int32_t index;
    };
    const Case cases[] = {
        {"base only", TableOf({tembrik::MakeBaseRule()}), {2026, 5, 5}, 0},
        {"year rule hides the period", journey, {2026, 12, 25}, 2},
        {"period past the year", journey, {2027, 1, 1}, 1},
        {"other year", journey, {2025, 12, 25}, 0},
        {"period inside the year", periodInsideYear, {2026, 12, 24}, 2},
        {"first day of the year rule", periodInsideYear, {2026, 1, 1}, 1},
        {"no rule", TableOf({}), {2026, 5, 5}, -1},
        {"no rule holds it", TableOf({kMondays2026}), {2027, 5, 5}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tembrik::DecidingRuleIndex(c.table, c.date), c.index);
    }
}

TEST(RuleList, RemoveClosesTheGap)
{
    // Removing index 1 shifts each later rule down one slot and lowers lastRuleIndex by one, so
    // {weekend, Christmas, Mondays} becomes {weekend, Mondays} and then {weekend}.
    RuleTable table = TableOf({kWeekendAllYears, kChristmas2026, kMondays2026});
    ASSERT_TRUE(tembrik::RemoveRule(table, 1));
    EXPECT_EQ(InUse(table), (std::vector<HolidayRule>{kWeekendAllYears, kMondays2026}));
    ASSERT_TRUE(tembrik::RemoveRule(table, 1));
    EXPECT_EQ(InUse(table), (std::vector<HolidayRule>{kWeekendAllYears}));
    // 26 December 2026 is a Saturday: the weekend rule decides it again.
    EXPECT_EQ(tembrik::IsHoliday(table, {2026, 12, 26}), 1);
}

TEST(RuleList, RemoveRefusesTheBaseRuleAndIndexesOutsideTheTable)
{
    const RuleTable table = TableOf({kWeekendAllYears, kChristmas2026});
    // Slot 0 holds the base rule and is refused. -1, 2 (just past lastRuleIndex 1), 99 and 100 all
    // lie outside the rules in use.
    for (const std::int32_t index : {0, -1, 2, 99, 100}) {
        SCOPED_TRACE(index);
        RuleTable changed = table;
        EXPECT_FALSE(tembrik::RemoveRule(changed, index));
        EXPECT_EQ(InUse(changed), InUse(table));
        // Every slot is compared, so a refused removal writes nothing past the end either.
        EXPECT_EQ(changed.rules, table.rules);
    }
}

TEST(RuleList, RemoveFromAFullTable)
{
    RuleTable table = TableOf({tembrik::MakeBaseRule()});
    for (std::int32_t i = 1; i <= tembrik::kLastRuleSlot; ++i)
        table.rules[static_cast<std::size_t>(i)] = Rule(1, 1, 2000 + i, 31, 12, 2000 + i, kAll);
    table.lastRuleIndex = tembrik::kLastRuleSlot;
    ASSERT_TRUE(tembrik::RemoveRule(table, tembrik::kLastRuleSlot));
    EXPECT_EQ(table.lastRuleIndex, tembrik::kLastRuleSlot - 1);
    // Slot i was filled with a one-year rule for 2000 + i. Removing the last slot only lowered
    // lastRuleIndex. Removing slot 1 now shifts the rest down, so slot 1 gets the 2002 rule from
    // slot 2 and slot 97 gets the 2098 rule from slot 98.
    ASSERT_TRUE(tembrik::RemoveRule(table, 1));
    EXPECT_EQ(table.lastRuleIndex, tembrik::kLastRuleSlot - 2);
    EXPECT_EQ(table.rules[1], Rule(1, 1, 2002, 31, 12, 2002, kAll));
    EXPECT_EQ(table.rules[97], Rule(1, 1, 2098, 31, 12, 2098, kAll));
}

TEST(RuleList, ResetLeavesTheBaseRule)
{
    // Whatever lastRuleIndex was, -1 included, the reset leaves only the base rule in slot 0,
    // replacing the weekend rule that sat there.
    for (const std::int32_t last : {-1, 0, 2}) {
        RuleTable table = TableOf({kWeekendAllYears, kChristmas2026, kMondays2026});
        table.lastRuleIndex = last;
        tembrik::ResetRules(table);
        EXPECT_EQ(InUse(table), (std::vector<HolidayRule>{tembrik::MakeBaseRule()}));
    }
}

TEST(RuleList, SingleDay)
{
    const Date christmas{2026, 12, 25};
    const HolidayRule holiday = Rule(25, 12, 2026, 25, 12, 2026, kAll);
    const HolidayRule workingDay = Rule(25, 12, 2026, 25, 12, 2026, kNone);
    const HolidayRule otherDay = Rule(26, 12, 2026, 26, 12, 2026, kAll);
    struct Case {
        const char* name;
        std::vector<HolidayRule> rules;
        bool holiday;
        std::vector<HolidayRule> after;
    };
    // As the cases show, SetSingleDay first drops a one-day rule for the date whose flags are all
    // set or all clear, shifting later rules down. It then appends a one-day rule with every flag
    // set for a holiday, or none for a working day. A one-day rule with only some flags set stays
    // in place.
    const Case cases[] = {
        {"holiday", {kWeekendAllYears}, true, {kWeekendAllYears, holiday}},
        {"working day", {kWeekendAllYears}, false, {kWeekendAllYears, workingDay}},
        {"the same again", {kWeekendAllYears, holiday}, true, {kWeekendAllYears, holiday}},
        {"the other way", {kWeekendAllYears, holiday}, false, {kWeekendAllYears, workingDay}},
        // Moves to the top, past a newer rule that decided the day.
        {"under a newer rule", {kWeekendAllYears, holiday, kMondays2026, otherDay}, false,
         {kWeekendAllYears, kMondays2026, otherDay, workingDay}},
        // A period of one day with some weekdays is a rule of its own and stays.
        {"a one-day period", {kWeekendAllYears, Rule(25, 12, 2026, 25, 12, 2026, kWeekend)}, true,
         {kWeekendAllYears, Rule(25, 12, 2026, 25, 12, 2026, kWeekend), holiday}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RuleTable table = TableOf(c.rules);
        EXPECT_EQ(tembrik::SetSingleDay(table, christmas, c.holiday), tembrik::SingleDayOutcome::kApplied);
        EXPECT_EQ(InUse(table), c.after);
        EXPECT_EQ(tembrik::IsHoliday(table, {2026, 12, 25}), c.holiday ? 1 : 0);
        // The appended rule is the newest whose range holds 25 December, so it is the rule that
        // decides that day.
        EXPECT_EQ(tembrik::DecidingRuleIndex(table, christmas), table.lastRuleIndex);
    }
}

TEST(RuleList, SingleDayInAFullTable)
{
    const Date christmas{2026, 12, 25};
    RuleTable table = TableOf({kWeekendAllYears});
    for (std::int32_t i = 1; i <= tembrik::kLastRuleSlot; ++i)
        table.rules[static_cast<std::size_t>(i)] = kMondays2026;
    table.lastRuleIndex = tembrik::kLastRuleSlot;
    const RuleTable full = table;
    // No slot is free and none holds a one-day rule for the date, so the call reports kTableFull
    // and changes nothing.
    EXPECT_EQ(tembrik::SetSingleDay(table, christmas, true), tembrik::SingleDayOutcome::kTableFull);
    EXPECT_EQ(table.rules, full.rules);
    EXPECT_EQ(table.lastRuleIndex, full.lastRuleIndex);
    // The date's own rule makes room for its replacement.
    table.rules[50] = Rule(25, 12, 2026, 25, 12, 2026, kAll);
    // Removing slot 50's one-day rule shifts slots 51 onward down by one. The working-day rule
    // therefore lands in the last slot, lastRuleIndex stays the same, and slot 50 holds the Monday
    // rule from slot 51.
    EXPECT_EQ(tembrik::SetSingleDay(table, christmas, false), tembrik::SingleDayOutcome::kApplied);
    EXPECT_EQ(table.lastRuleIndex, tembrik::kLastRuleSlot);
    EXPECT_EQ(table.rules[tembrik::kLastRuleSlot], Rule(25, 12, 2026, 25, 12, 2026, kNone));
    EXPECT_EQ(table.rules[50], kMondays2026);
}

TEST(RuleList, HolidayStretchesAreNewestRulesOfEveryWeekday)
{
    RuleTable table = TableOf({kWeekendAllYears, kMondays2026});
    // Each (first, last) pair becomes one all-weekday rule, appended in the given order, and a
    // pair with equal dates gives a one-day rule. 29 December 2026 is a Tuesday, a working day
    // under the Monday rule, but the stretch rule in slot 3 is newer and makes it a holiday.
    ASSERT_TRUE(tembrik::AddHolidayStretches(table, {{{2026, 5, 15}, {2026, 5, 15}}, {{2026, 12, 28}, {2027, 1, 4}}}));
    EXPECT_EQ(InUse(table),
              (std::vector<HolidayRule>{kWeekendAllYears, kMondays2026, Rule(15, 5, 2026, 15, 5, 2026, kAll),
                                        Rule(28, 12, 2026, 4, 1, 2027, kAll)}));
    // The new rules decide over the older ones.
    EXPECT_EQ(tembrik::IsHoliday(table, {2026, 12, 29}), 1);
}

// Where the table lacks room for every stretch it is left as it was; a table
// whose last index lies beyond its slots counts as full.
TEST(RuleList, HolidayStretchesNeedRoomForAll)
{
    const std::vector<std::pair<Date, Date>> two = {{{2026, 5, 15}, {2026, 5, 15}}, {{2026, 6, 1}, {2026, 6, 2}}};
    const struct {
        std::int32_t lastRuleIndex;
        std::size_t stretches;
        bool added;
    } cases[] = {
        {tembrik::kLastRuleSlot - 2, 2, true},  {tembrik::kLastRuleSlot - 1, 2, false},
        {tembrik::kLastRuleSlot - 1, 1, true},  {tembrik::kLastRuleSlot, 1, false},
        {tembrik::kLastRuleSlot + 5, 1, false},
    };
    // The free slots number kLastRuleSlot minus lastRuleIndex. At kLastRuleSlot - 2 two stretches
    // fit exactly, at kLastRuleSlot - 1 only one fits, and a lastRuleIndex past kLastRuleSlot
    // leaves no room.
    for (const auto& c : cases) {
        RuleTable table = TableOf({kWeekendAllYears});
        for (std::int32_t i = 1; i <= tembrik::kLastRuleSlot; ++i)
            table.rules[static_cast<std::size_t>(i)] = kMondays2026;
        table.lastRuleIndex = c.lastRuleIndex;
        const RuleTable before = table;
        const std::vector<std::pair<Date, Date>> stretches(two.begin(), two.begin() + static_cast<long>(c.stretches));
        EXPECT_EQ(tembrik::AddHolidayStretches(table, stretches), c.added) << c.lastRuleIndex;
        if (c.added) {
            EXPECT_EQ(table.lastRuleIndex, c.lastRuleIndex + static_cast<std::int32_t>(c.stretches));
            const auto& [first, last] = stretches.back();
            EXPECT_EQ(table.rules[static_cast<std::size_t>(table.lastRuleIndex)],
                      Rule(first.day, first.month, first.year, last.day, last.month, last.year, kAll));
        } else {
            EXPECT_EQ(table.lastRuleIndex, before.lastRuleIndex);
            // The whole array is compared, so a refusal leaves no stretch written, not even the
            // first of two.
            EXPECT_EQ(table.rules, before.rules);
        }
    }
}
