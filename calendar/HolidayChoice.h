// The Holidays dialog's choice, applied to a rule table: which weekdays are
// holidays, and for which dates.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "calendar/Calendar.h"

namespace tembrik {

// Which dates a holiday choice is for.
constexpr std::int32_t kScopeNone = -1;
constexpr std::int32_t kScopeShownYear = 0;
constexpr std::int32_t kScopeAllYears = 1;
constexpr std::int32_t kScopePeriod = 2;

// A new choice is the one the dialog opens with: Sunday alone, for the shown year.
struct HolidayChoice {
    std::array<std::int32_t, kWeekdays> weekdays{1, 0, 0, 0, 0, 0, 0};  // Sunday first
    std::int32_t scope = kScopeShownYear;
    std::string from;  // the period's first and last dates, as typed
    std::string to;
};

// The choice the rules hold for `year`: the weekdays and scope of the rule
// that decides the whole year (YearRuleIndex). The base rule (index 0) is all
// years, a rule of exactly that year is the shown year, and any other rule a
// period with its dates written in `dateOrder` with `separator`. All years
// with no weekday when no rule decides the whole year.
HolidayChoice ChoiceOfYear(const RuleTable& table, std::int32_t year, std::int32_t dateOrder, char separator);

// The same weekdays and scope, and for a period the same two texts.
bool SameChoice(const HolidayChoice& a, const HolidayChoice& b);

enum class HolidayChoiceOutcome {
    kApplied,    // the table has the chosen rule
    kNoScope,    // no scope was chosen: the table is as it was
    kTableFull,  // every slot is in use: refused, whatever the scope
    kBadPeriod,  // the period is not two valid dates in order: refused
};

// Applies the choice to the table. The shown year gets a new rule for the whole
// of `shownYear`; all years rewrites the base rule, and puts it in use when the
// table held no rule; a period gets a new rule for its dates, read in
// `dateOrder` with fields ending at any of `boundaries`. A refused choice
// leaves the table as it was.
HolidayChoiceOutcome ApplyHolidayChoice(RuleTable& table, const HolidayChoice& choice, std::int32_t shownYear,
                                        std::int32_t dateOrder, std::string_view boundaries);

}  // namespace tembrik
