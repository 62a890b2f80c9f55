/*
 * Reads and edits a RuleTable whose rules 0..lastRuleIndex are in use, newest last, with rule 0
 * the base rule. Lookups scan from the newest rule down, so a later rule overrides earlier ones
 * for the dates it covers. The edits keep that order: they remove in place and append at the end.
 * Every count goes through InUseCount, so a stray last index never reaches past the slots.
 */
#include "calendar/RuleList.h"

#include <algorithm>

namespace tembrik {

namespace {

// UTF-8 of the en dash between the two dates of a period.
constexpr std::string_view kDash = " \u2013 ";

bool HasRange(const HolidayRule& rule, const Date& first, const Date& last)
{
    // Both ends must match exactly, so a wider range that holds the dates does not count.
    return rule.Start() == first && rule.End() == last;
}

// A rule for one date whose seven weekday flags agree: what SetSingleDay makes.
bool IsSingleDayRuleOf(const HolidayRule& rule, const Date& date)
{
    const bool allSet = std::all_of(rule.weekdays.begin(), rule.weekdays.end(), [](std::int32_t f) { return f != 0; });
    const bool allClear = std::all_of(rule.weekdays.begin(), rule.weekdays.end(), [](std::int32_t f) { return f == 0; });
    // A rule with a mixed set of weekdays is not a single-day rule, so SetSingleDay leaves it in
    // place.
    return HasRange(rule, date, date) && (allSet || allClear);
}

std::int32_t InUseCount(const RuleTable& table)
{
    // A last index of -1 gives 0 rules in use, and one beyond kLastRuleSlot is held to
    // kLastRuleSlot + 1.
    return std::clamp(table.lastRuleIndex, -1, kLastRuleSlot) + 1;
}

}  // namespace

std::string HolidayWeekdayNames(const HolidayRule& rule, std::string_view separator)
{
    std::string names;
    for (std::size_t weekday = 0; weekday < rule.weekdays.size(); ++weekday) {
        if (rule.weekdays[weekday] == 0)
            continue;
        if (!names.empty())
            names += separator;
        names += kWeekdayShortNames[weekday];
    }
    return names.empty() ? "-" : names;
}

std::string DescribeRuleScope(const HolidayRule& rule, std::int32_t dateOrder, char separator)
{
    const HolidayRule base = MakeBaseRule();
    // This is checked before the one-year case, so the base range always reads "All years".
    if (HasRange(rule, base.Start(), base.End()))
        return "All years";
    const Date first = rule.Start();
    const Date last = rule.End();
    if (HasRange(rule, {first.year, 1, 1}, {first.year, 12, 31}))
        return "Year " + std::to_string(first.year);
    if (first == last)
        return WriteDateFields(first, dateOrder, separator);
    return WriteDateFields(first, dateOrder, separator) + std::string(kDash) +
           WriteDateFields(last, dateOrder, separator);
}

std::int32_t DecidingRuleIndex(const RuleTable& table, const Date& date)
{
    const std::int32_t day = GetDayNumber(date);
    // Newest first, so the first rule found overrides all earlier ones; both ends of a range are
    // included.
    for (std::int32_t i = InUseCount(table) - 1; i >= 0; --i) {
        const HolidayRule& rule = table.rules[static_cast<std::size_t>(i)];
        if (GetDayNumber(rule.Start()) <= day && day <= GetDayNumber(rule.End()))
            return i;
    }
    return -1;
}

std::int32_t YearRuleIndex(const RuleTable& table, std::int32_t year)
{
    const std::int32_t first = GetDayNumber(year, 1, 1);
    const std::int32_t last = GetDayNumber(year, kMonths, 31);
    for (std::int32_t i = InUseCount(table) - 1; i >= 0; --i) {
        const HolidayRule& rule = table.rules[static_cast<std::size_t>(i)];
        // The whole year must lie inside the range, so a rule covering only part of it is passed
        // over.
        if (GetDayNumber(rule.Start()) <= first && last <= GetDayNumber(rule.End()))
            return i;
    }
    return -1;
}

bool RemoveRule(RuleTable& table, std::int32_t index)
{
    const std::int32_t count = InUseCount(table);
    if (index < 1 || index >= count)
        return false;
    const auto at = table.rules.begin() + index;
    // For example, with count 5 and index 2, rules 3 and 4 move to slots 2 and 3 and the last
    // index becomes 3. Slot 4 keeps its old content but is no longer in use.
    std::move(at + 1, table.rules.begin() + count, at);
    table.lastRuleIndex = count - 2;
    return true;
}

void ResetRules(RuleTable& table)
{
    table.rules[0] = MakeBaseRule();
    table.lastRuleIndex = 0;
}

HolidayRule MakeSingleDayRule(const Date& date, bool holiday)
{
    HolidayRule rule = MakeRangeRule(date, date);
    rule.weekdays.fill(holiday ? 1 : 0);
    return rule;
}

SingleDayOutcome SetSingleDay(RuleTable& table, const Date& date, bool holiday)
{
    // The date's earlier single-day rule makes room for the new one.
    std::int32_t earlier = -1;
    // The search stops at the newest match and never looks at rule 0, so the base rule is never
    // taken as the date's own.
    for (std::int32_t i = InUseCount(table) - 1; i >= 1 && earlier < 0; --i) {
        if (IsSingleDayRuleOf(table.rules[static_cast<std::size_t>(i)], date))
            earlier = i;
    }
    // When an earlier rule is found, removing it frees a slot, so a full table still accepts the
    // date.
    if (earlier < 0 && table.lastRuleIndex >= kLastRuleSlot)
        return SingleDayOutcome::kTableFull;
    if (earlier > 0)
        RemoveRule(table, earlier);
    // After any removal, InUseCount is one past the last rule, which is the slot the new rule
    // takes.
    table.lastRuleIndex = InUseCount(table);
    table.rules[static_cast<std::size_t>(table.lastRuleIndex)] = MakeSingleDayRule(date, holiday);
    return SingleDayOutcome::kApplied;
}

std::int32_t FreeRuleSlots(const RuleTable& table)
{
    return kRuleCount - InUseCount(table);
}

bool AddHolidayStretches(RuleTable& table, const std::vector<std::pair<Date, Date>>& stretches)
{
    if (stretches.size() > static_cast<std::size_t>(FreeRuleSlots(table)))
        return false;
    // The last index is set first so that appending starts right after the rules in use; an empty
    // list still does this and returns true.
    table.lastRuleIndex = InUseCount(table) - 1;
    for (const auto& [first, last] : stretches) {
        HolidayRule rule = MakeRangeRule(first, last);
        rule.weekdays.fill(1);
        table.rules[static_cast<std::size_t>(++table.lastRuleIndex)] = rule;
    }
    return true;
}

}  // namespace tembrik
