// The rule table as a list a person reads and mends: each rule's dates, scope
// and holiday weekdays in words, the rule that decides a date, and the edits
// that remove a rule, start again from the base rule, settle one day or make
// stretches of days holidays.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calendar/Calendar.h"

namespace tembrik {

// The holiday weekdays' three-letter names, Sunday first, with `separator`
// between them ("Sat,Sun" is written "Sun,Sat"); "-" when the rule has none.
std::string HolidayWeekdayNames(const HolidayRule& rule, std::string_view separator);

// Where the rule applies, in words: "All years" for the range of the base rule,
// "Year 2026" for one whole year, the date alone for one day, else
// "24.12.2026 – 1.1.2027", dates in the date order with the separator.
std::string DescribeRuleScope(const HolidayRule& rule, std::int32_t dateOrder, char separator);

// The index of the rule that decides the date (the newest whose range holds
// it), or -1 when none does.
std::int32_t DecidingRuleIndex(const RuleTable& table, const Date& date);

// The index of the rule that decides every day of `year` (the newest whose
// range holds the whole year), or -1 when none does.
std::int32_t YearRuleIndex(const RuleTable& table, std::int32_t year);

// Removes rule `index`, one of 1..last rule index: the newer rules move down a
// place and the last rule index follows. The base rule (index 0) and indexes
// outside the table are refused, leaving the table as it was.
bool RemoveRule(RuleTable& table, std::int32_t index);

// Back to the rules of a new calendar: the base rule alone.
void ResetRules(RuleTable& table);

// A rule for the one date with all seven weekdays set (a holiday) or cleared (a
// working day).
HolidayRule MakeSingleDayRule(const Date& date, bool holiday);

enum class SingleDayOutcome {
    kApplied,    // the date's own rule is the newest
    kTableFull,  // every slot is in use: the table is as it was
};

// Settles the date as a holiday or a working day with its single-day rule, the
// newest rule, so that it decides whatever the other rules say. A single-day
// rule the date already has is replaced rather than a second one added.
SingleDayOutcome SetSingleDay(RuleTable& table, const Date& date, bool holiday);

// How many more rules the table has room for.
std::int32_t FreeRuleSlots(const RuleTable& table);

// Makes every day of each stretch (its first and last date, both included) a
// holiday with a new rule of its own, all seven weekdays set, added as the
// newest rules in the order given. Refused, with the table as it was, when
// the table has no room for them all.
bool AddHolidayStretches(RuleTable& table, const std::vector<std::pair<Date, Date>>& stretches);

}  // namespace tembrik
