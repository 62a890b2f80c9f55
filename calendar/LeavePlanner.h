// The leave planner: where to take a number of leave days within a span so
// that the days off in a row come out as long as possible.
//
// A plan takes as leave working days of the span that are not to stay
// working. A break is a run of days off in a row: holidays and leave days,
// with the holidays just outside the span that join it. A plan is better than
// another when the sum over all breaks of the break's length squared is
// larger; when the sums are equal, when it has fewer breaks; when those are
// equal too, when its leave days come earlier (the first leave day where the
// two differ is the earlier one). Every leave day adds to the sum, so a plan
// uses all its leave days.
#pragma once

#include <cstdint>
#include <vector>

#include "calendar/Calendar.h"
#include "calendar/WorkingDays.h"

namespace tembrik {

// The longest span and the most leave days a plan takes (a few tenths of a
// second at both limits).
constexpr std::int32_t kMaxLeaveSpanDays = 3660;
constexpr std::int32_t kMaxLeaveDays = 366;

struct LeaveRequest {
    Date first;                      // the span: first..last, both included, at most kMaxLeaveSpanDays
    Date last;
    std::int32_t leaveDays = 0;      // 0 to kMaxLeaveDays
    std::vector<Date> keepWorking;   // days of the span that are not to be taken
};

// A break that holds leave days.
struct LeaveBreak {
    Date first;                // its first day off, maybe a holiday before the span
    Date last;                 // its last day off, maybe a holiday after the span
    std::int32_t daysOff = 0;  // first..last, both included
    std::vector<Date> leave;   // its leave days, in date order
};

struct LeavePlan {
    // The working days of the span that may be taken: those not kept working.
    std::int32_t takeableDays = 0;
    // The breaks that hold the leave days, in date order; none when the leave
    // days are more than the takeable days.
    std::vector<LeaveBreak> breaks;
};

// The best plan for the request, as the header describes it. Time grows with
// the span's working days times the square of the leave days; memory with
// their product.
LeavePlan PlanLeave(const DayCounter& count, const LeaveRequest& request);

}  // namespace tembrik
