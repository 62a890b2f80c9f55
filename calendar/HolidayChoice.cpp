/*
 * Turns the Holidays dialog's choice into rule-table edits, and a year's rules back into a choice.
 * ChoiceOfYear reads the rule that decides a year and writes a period's dates as text. SameChoice
 * compares two choices. ApplyHolidayChoice adds or rewrites a rule and reads a period's texts with
 * ParseDate. Slot 0 of table.rules holds the base rule for all years, and new rules go into the
 * slot after lastRuleIndex, so the table needs room before any change.
 */
#include "calendar/HolidayChoice.h"

#include <algorithm>

#include "calendar/RuleList.h"

namespace tembrik {

namespace {

// The From and To texts as the range of a rule; false unless both are valid
// dates and To is not before From.
bool ReadPeriod(const HolidayChoice& choice, std::int32_t dateOrder, std::string_view boundaries,
                HolidayRule& period)
{
    Date from;
    Date to;
    // Both texts must parse, in the order or as ISO. To may equal From, which gives a range of one
    // day.
    if (!ParseDate(choice.from, from, dateOrder, boundaries) || !ParseDate(choice.to, to, dateOrder, boundaries) ||
        to < from)
        return false;
    period = MakeRangeRule(from, to);
    return true;
}

void AddRule(RuleTable& table, const HolidayRule& rule)
{
    // lastRuleIndex is the last slot in use. ApplyHolidayChoice refuses before it reaches this
    // point when lastRuleIndex is already kLastRuleSlot or more, so the new index is at most
    // kLastRuleSlot.
    ++table.lastRuleIndex;
    table.rules[static_cast<std::size_t>(table.lastRuleIndex)] = rule;
}

}  // namespace

HolidayChoice ChoiceOfYear(const RuleTable& table, std::int32_t year, std::int32_t dateOrder, char separator)
{
    HolidayChoice choice;
    choice.scope = kScopeAllYears;
    const std::int32_t index = YearRuleIndex(table, year);
    if (index < 0) {
        choice.weekdays.fill(0);
        return choice;
    }
    const HolidayRule& rule = table.rules[static_cast<std::size_t>(index)];
    choice.weekdays = rule.weekdays;
    // Index 0 is the base rule, so the scope stays all years.
    if (index == 0)
        return choice;
    // Only a rule that covers exactly 1 January to 31 December of year shows as the shown year.
    // Any other range, even a whole different year, is a period.
    if (rule.Start() == Date{year, 1, 1} && rule.End() == Date{year, kMonths, 31}) {
        choice.scope = kScopeShownYear;
        return choice;
    }
    choice.scope = kScopePeriod;
    // The dates are written in the given order and separator, so ApplyHolidayChoice with the
    // matching order and boundaries reads them back to the same dates.
    choice.from = WriteDateFields(rule.Start(), dateOrder, separator);
    choice.to = WriteDateFields(rule.End(), dateOrder, separator);
    return choice;
}

bool SameChoice(const HolidayChoice& a, const HolidayChoice& b)
{
    if (a.weekdays != b.weekdays || a.scope != b.scope)
        return false;
    // From and To are compared only for a period. Texts left over in other scopes do not make two
    // choices differ.
    return a.scope != kScopePeriod || (a.from == b.from && a.to == b.to);
}

HolidayChoiceOutcome ApplyHolidayChoice(RuleTable& table, const HolidayChoice& choice, std::int32_t shownYear,
                                        std::int32_t dateOrder, std::string_view boundaries)
{
    // This check comes before the scope, so a full table refuses even all years, which needs no
    // new slot.
    if (table.lastRuleIndex >= kLastRuleSlot)
        return HolidayChoiceOutcome::kTableFull;
    HolidayRule rule;
    switch (choice.scope) {
    case kScopeShownYear:
        rule = MakeRangeRule({shownYear, 1, 1}, {shownYear, 12, 31});
        rule.weekdays = choice.weekdays;
        AddRule(table, rule);
        return HolidayChoiceOutcome::kApplied;
    case kScopeAllYears:
        rule = MakeBaseRule();
        rule.weekdays = choice.weekdays;
        // All years replaces slot 0 in place and uses no new slot.
        table.rules[0] = rule;
        // A calendar file may hold no rule at all: the base rule then comes into use.
        table.lastRuleIndex = std::max(table.lastRuleIndex, 0);
        return HolidayChoiceOutcome::kApplied;
    case kScopePeriod:
        // A bad period returns before AddRule, so the table is unchanged.
        if (!ReadPeriod(choice, dateOrder, boundaries, rule))
            return HolidayChoiceOutcome::kBadPeriod;
        rule.weekdays = choice.weekdays;
        AddRule(table, rule);
        return HolidayChoiceOutcome::kApplied;
    default:
        // kScopeNone, or any other value, leaves the table unchanged.
        return HolidayChoiceOutcome::kNoScope;
    }
}

}  // namespace tembrik
