// The leave planner as a dynamic programme over the span's working days.
//
// A plan keeps some working days and takes the others as leave; the breaks are
// the gaps between neighbouring kept days, so the worth of a plan is the sum
// of what each gap adds. Going back from the span's end, best[a][j] is the
// best worth of the days after kept working day a with at most j leave days:
// the next kept day b takes the b - a - 1 working days between them as leave.
// The days kept working and the span's two ends (with the holidays beyond
// them) are always kept.
#include "calendar/LeavePlanner.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace tembrik {

namespace {

// What a plan, or the part of it after a kept day, is worth: the sum of the
// squared lengths of its breaks, then the fewer breaks the better, as one
// number that one comparison orders: the sum times kBreakScale less the
// breaks. A span has fewer breaks than kBreakScale, and no break is longer
// than the calendar's days, so the number fits.
using Worth = std::int64_t;
constexpr Worth kBreakScale = 4096;
static_assert(kMaxLeaveSpanDays + 2 < kBreakScale);

// The working days of the span as the planner sees them.
struct WorkingDaysOfSpan {
    // Day numbers of the kept ends and the working days between them: entry 0
    // is the last holiday-free place before the span (the day before the
    // holidays that join it), entries 1..n the span's working days, entry n + 1
    // the first such place after it.
    std::vector<std::int32_t> days;
    // For each entry, the first entry at or after it that must be kept.
    std::vector<std::size_t> nextKept;
};

WorkingDaysOfSpan ReadSpan(const DayCounter& count, const LeaveRequest& request)
{
    const std::int32_t first = GetDayNumber(request.first);
    const std::int32_t last = GetDayNumber(request.last);
    std::vector<std::int32_t> kept;
    for (const Date& date : request.keepWorking)
        kept.push_back(GetDayNumber(date));
    std::sort(kept.begin(), kept.end());

    WorkingDaysOfSpan span;
    std::vector<bool> mustKeep;
    span.days.push_back(first - 1 - HolidaysInARow(count, first, false));
    mustKeep.push_back(true);
    for (std::int32_t day = first; day <= last; ++day) {
        if (count(day, day).workingDays == 0)
            continue;
        span.days.push_back(day);
        mustKeep.push_back(std::binary_search(kept.begin(), kept.end(), day));
    }
    span.days.push_back(last + 1 + HolidaysInARow(count, last, true));
    mustKeep.push_back(true);

    span.nextKept.resize(span.days.size());
    for (std::size_t i = span.days.size(); i-- > 0;)
        span.nextKept[i] = mustKeep[i] || i + 1 == span.days.size() ? i : span.nextKept[i + 1];
    return span;
}

// What the gap between kept days a and b adds.
Worth GapWorth(const WorkingDaysOfSpan& span, std::size_t a, std::size_t b)
{
    const std::int64_t length = std::int64_t{span.days[b]} - span.days[a] - 1;
    return length * length * kBreakScale - (length > 0 ? 1 : 0);
}

// best[a][j] for every kept entry a and budget j, as the file's head says.
class BestPlans {
public:
    BestPlans(const WorkingDaysOfSpan& span, std::int32_t leaveDays)
        : m_span(span), m_budgets(static_cast<std::size_t>(leaveDays) + 1),
          m_best(span.days.size() * m_budgets)
    {
        // Row by row from the end; within a row, each next kept day b in turn
        // offers its whole row, shifted by the leave days it takes.
        for (std::size_t a = span.days.size() - 1; a-- > 0;) {
            const std::size_t farthest = std::min(a + m_budgets, span.nextKept[a + 1]);
            for (std::size_t b = a + 1; b <= farthest; ++b) {
                const Worth gap = GapWorth(span, a, b);
                const std::size_t taken = b - a - 1;
                for (std::size_t j = taken; j < m_budgets; ++j)
                    At(a, j) = b == a + 1 ? gap + At(b, j) : std::max(At(a, j), gap + At(b, j - taken));
            }
        }
    }

    // The next kept entry after a with budget j in the best plan: among the
    // best choices the farthest, which takes the earliest leave days.
    std::size_t Next(std::size_t a, std::size_t j) const
    {
        std::size_t next = a + 1;
        Worth best = 0;
        const std::size_t farthest = std::min(a + 1 + j, m_span.nextKept[a + 1]);
        for (std::size_t b = a + 1; b <= farthest; ++b) {
            const Worth worth = GapWorth(m_span, a, b) + At(b, j - (b - a - 1));
            if (b == a + 1 || worth >= best) {
                next = b;
                best = worth;
            }
        }
        return next;
    }

private:
    Worth& At(std::size_t a, std::size_t j) { return m_best[a * m_budgets + j]; }
    const Worth& At(std::size_t a, std::size_t j) const { return m_best[a * m_budgets + j]; }

    const WorkingDaysOfSpan& m_span;
    std::size_t m_budgets;
    std::vector<Worth> m_best;  // the last entry's row stays 0: nothing follows it
};

}  // namespace

LeavePlan PlanLeave(const DayCounter& count, const LeaveRequest& request)
{
    const WorkingDaysOfSpan span = ReadSpan(count, request);
    LeavePlan plan;
    for (std::size_t i = 1; i + 1 < span.days.size(); ++i)
        plan.takeableDays += span.nextKept[i] == i ? 0 : 1;
    if (request.leaveDays > plan.takeableDays)
        return plan;

    const BestPlans best(span, request.leaveDays);
    std::size_t budget = static_cast<std::size_t>(request.leaveDays);
    for (std::size_t a = 0; a + 1 < span.days.size();) {
        const std::size_t b = best.Next(a, budget);
        if (b > a + 1) {
            LeaveBreak leaveBreak;
            leaveBreak.first = GetDateOfDayNumber(span.days[a] + 1);
            leaveBreak.last = GetDateOfDayNumber(span.days[b] - 1);
            leaveBreak.daysOff = span.days[b] - span.days[a] - 1;
            for (std::size_t i = a + 1; i < b; ++i)
                leaveBreak.leave.push_back(GetDateOfDayNumber(span.days[i]));
            plan.breaks.push_back(std::move(leaveBreak));
            budget -= b - a - 1;
        }
        a = b;
    }
    return plan;
}

}  // namespace tembrik
