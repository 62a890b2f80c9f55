// The leave planner against a search of every placement on short spans, and
// on calendars whose best plans are known.
#include <gtest/gtest.h>

#include <random>

#include "calendar/LeavePlanner.h"
#include "tests/calendar/RuleFixture.h"

namespace {

using tembrik::Date;
using tembrik::HolidayRule;
using tembrik::LeavePlan;
using tembrik::LeaveRequest;
using tembrik::Rule;
using tembrik::RuleTable;
using tembrik::TableOf;

std::int32_t DayOf(const Date& date)
{
    return tembrik::GetDayNumber(date);
}

// A plan's worth as the planner's header defines it, judged day by day.
struct Worth {
    std::int64_t squares = 0;
    std::int32_t breaks = 0;
    friend bool operator==(const Worth&, const Worth&) = default;
    friend bool operator<(const Worth& a, const Worth& b)
    {
        return a.squares != b.squares ? a.squares < b.squares : a.breaks > b.breaks;
    }
};

// The span's days off with the given leave, and the holidays that join it on
// either side, as runs of day numbers.
std::vector<std::pair<std::int32_t, std::int32_t>> Breaks(const RuleTable& table, const LeaveRequest& request,
                                                          const std::vector<std::int32_t>& leave)
{
    std::int32_t from = DayOf(request.first);
    while (from > DayOf({1, 1, 1}) && tembrik::JudgeHoliday(table, tembrik::GetDateOfDayNumber(from - 1)))
        --from;
    std::int32_t to = DayOf(request.last);
    while (to < DayOf({2999, 12, 31}) && tembrik::JudgeHoliday(table, tembrik::GetDateOfDayNumber(to + 1)))
        ++to;
    std::vector<std::pair<std::int32_t, std::int32_t>> breaks;
    for (std::int32_t day = from; day <= to; ++day) {
        const bool off = tembrik::JudgeHoliday(table, tembrik::GetDateOfDayNumber(day)) ||
                         std::find(leave.begin(), leave.end(), day) != leave.end();
        if (!off)
            continue;
        if (!breaks.empty() && breaks.back().second == day - 1)
            breaks.back().second = day;
        else
            breaks.push_back({day, day});
    }
    return breaks;
}

Worth WorthOf(const RuleTable& table, const LeaveRequest& request, const std::vector<std::int32_t>& leave)
{
    Worth worth;
    for (const auto& [first, last] : Breaks(table, request, leave)) {
        worth.squares += std::int64_t{last - first + 1} * (last - first + 1);
        ++worth.breaks;
    }
    return worth;
}

// The working days of the span that are not kept working.
std::vector<std::int32_t> TakeableDays(const RuleTable& table, const LeaveRequest& request)
{
    std::vector<std::int32_t> days;
    for (std::int32_t day = DayOf(request.first); day <= DayOf(request.last); ++day) {
        const Date date = tembrik::GetDateOfDayNumber(day);
        if (!tembrik::JudgeHoliday(table, date) &&
            std::find(request.keepWorking.begin(), request.keepWorking.end(), date) == request.keepWorking.end())
            days.push_back(day);
    }
    return days;
}

// Every placement, in the order of their leave days: the first of the best is
// the one with the earliest leave days.
std::vector<std::int32_t> BestByTryingAll(const RuleTable& table, const LeaveRequest& request)
{
    const std::vector<std::int32_t> takeable = TakeableDays(table, request);
    const std::size_t n = takeable.size();
    const auto k = static_cast<std::size_t>(request.leaveDays);
    std::vector<std::size_t> chosen(k);
    for (std::size_t i = 0; i < k; ++i)
        chosen[i] = i;
    std::vector<std::int32_t> best;
    Worth bestWorth;
    for (bool first = true;; first = false) {
        std::vector<std::int32_t> leave;
        for (std::size_t i : chosen)
            leave.push_back(takeable[i]);
        const Worth worth = WorthOf(table, request, leave);
        if (first || bestWorth < worth) {
            best = leave;
            bestWorth = worth;
        }
        // The next combination in order.
        std::size_t i = k;
        while (i > 0 && chosen[i - 1] == n - k + i - 1)
            --i;
        if (i == 0)
            return best;
        ++chosen[i - 1];
        for (std::size_t j = i; j < k; ++j)
            chosen[j] = chosen[j - 1] + 1;
    }
}

std::vector<std::int32_t> LeaveOf(const LeavePlan& plan)
{
    std::vector<std::int32_t> leave;
    for (const tembrik::LeaveBreak& leaveBreak : plan.breaks) {
        for (const Date& date : leaveBreak.leave)
            leave.push_back(DayOf(date));
    }
    return leave;
}

// The plan's breaks are the runs of days off that hold its leave days.
void ExpectBreaksOfItsLeave(const RuleTable& table, const LeaveRequest& request, const LeavePlan& plan)
{
    const std::vector<std::int32_t> leave = LeaveOf(plan);
    std::vector<std::pair<std::int32_t, std::int32_t>> withLeave;
    for (const auto& run : Breaks(table, request, leave)) {
        if (std::any_of(leave.begin(), leave.end(), [&](std::int32_t d) { return run.first <= d && d <= run.second; }))
            withLeave.push_back(run);
    }
    ASSERT_EQ(plan.breaks.size(), withLeave.size());
    for (std::size_t i = 0; i < withLeave.size(); ++i) {
        EXPECT_EQ(DayOf(plan.breaks[i].first), withLeave[i].first) << i;
        EXPECT_EQ(DayOf(plan.breaks[i].last), withLeave[i].second) << i;
        EXPECT_EQ(plan.breaks[i].daysOff, withLeave[i].second - withLeave[i].first + 1) << i;
    }
}

TEST(PlanLeave, NoPlacementIsBetterOnShortSpans)
{
    std::mt19937 random(3405);
    auto number = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int round = 0; round < 150; ++round) {
        const Date first = tembrik::AddDays({2026, 1, 1}, number(0, 700));
        const Date last = tembrik::AddDays(first, number(0, 30));
        std::array<std::int32_t, 7> weekdays{};
        for (std::int32_t& flag : weekdays)
            flag = number(0, 3) == 0 ? 1 : 0;
        std::vector<HolidayRule> rules{Rule(1, 1, 1, 31, 12, 2999, weekdays)};
        // Holiday periods and single days in and around the span.
        for (int i = number(0, 6); i > 0; --i) {
            const Date from = tembrik::AddDays(first, number(-10, 35));
            const Date to = tembrik::AddDays(from, number(0, 1) == 0 ? 0 : number(0, 12));
            rules.push_back(Rule(from.day, from.month, from.year, to.day, to.month, to.year,
                                 number(0, 3) == 0 ? tembrik::kNoWeekday : tembrik::kEveryWeekday));
        }
        const RuleTable table = TableOf(rules);
        LeaveRequest request{first, last, number(0, 4), {}};
        for (int i = number(0, 2); i > 0; --i)
            request.keepWorking.push_back(tembrik::AddDays(first, number(0, 30)));
        const std::int32_t takeable = static_cast<std::int32_t>(TakeableDays(table, request).size());
        const LeavePlan plan = tembrik::PlanLeave(tembrik::CounterOf(table), request);
        SCOPED_TRACE("round " + std::to_string(round));
        EXPECT_EQ(plan.takeableDays, takeable);
        if (request.leaveDays > takeable) {
            EXPECT_TRUE(plan.breaks.empty());
            continue;
        }
        const std::vector<std::int32_t> best = BestByTryingAll(table, request);
        EXPECT_EQ(WorthOf(table, request, LeaveOf(plan)), WorthOf(table, request, best));
        EXPECT_EQ(LeaveOf(plan), best);
        ExpectBreaksOfItsLeave(table, request, plan);
    }
}

struct KnownBreak {
    Date first;
    Date last;
    std::int32_t daysOff;
    std::vector<Date> leave;
};

void ExpectPlan(const RuleTable& table, const LeaveRequest& request, const std::vector<KnownBreak>& expected)
{
    const LeavePlan plan = tembrik::PlanLeave(tembrik::CounterOf(table), request);
    ASSERT_EQ(plan.breaks.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(plan.breaks[i].first, expected[i].first) << i;
        EXPECT_EQ(plan.breaks[i].last, expected[i].last) << i;
        EXPECT_EQ(plan.breaks[i].daysOff, expected[i].daysOff) << i;
        EXPECT_EQ(plan.breaks[i].leave, expected[i].leave) << i;
    }
}

// Weekends off, and Thursday 14 May 2026 a holiday.
const RuleTable kHolidayThursday =
    TableOf({tembrik::kWeekendAllYears, Rule(14, 5, 2026, 14, 5, 2026, tembrik::kEveryWeekday)});
const Date kMay1{2026, 5, 1};
const Date kMay31{2026, 5, 31};

TEST(PlanLeave, BridgeDay)
{
    ExpectPlan(kHolidayThursday, {kMay1, kMay31, 1, {}}, {{{2026, 5, 14}, {2026, 5, 17}, 4, {{2026, 5, 15}}}});
}

// Four days join two weekends round the holiday into nine days off.
TEST(PlanLeave, WeekRoundTheHoliday)
{
    ExpectPlan(kHolidayThursday, {kMay1, kMay31, 4, {}},
               {{{2026, 5, 9}, {2026, 5, 17}, 9, {{2026, 5, 11}, {2026, 5, 12}, {2026, 5, 13}, {2026, 5, 15}}}});
}

// With the bridge day kept working, every Monday and Friday by a weekend is as
// good as any other: the earliest is taken.
TEST(PlanLeave, KeptWorkingDayAndEarliestOfEqualPlans)
{
    ExpectPlan(kHolidayThursday, {kMay1, kMay31, 1, {{2026, 5, 15}}}, {{kMay1, {2026, 5, 3}, 3, {kMay1}}});
}

// A break counts the holidays just after the span: the last Friday of July
// joins nine days of holidays from Saturday 1 August.
TEST(PlanLeave, BreakReachesPastTheSpan)
{
    const RuleTable table =
        TableOf({tembrik::kWeekendAllYears, Rule(1, 8, 2026, 9, 8, 2026, tembrik::kEveryWeekday)});
    ExpectPlan(table, {{2026, 7, 1}, {2026, 7, 31}, 1, {}}, {{{2026, 7, 31}, {2026, 8, 9}, 10, {{2026, 7, 31}}}});
}

TEST(PlanLeave, MoreLeaveThanWorkingDays)
{
    // Monday 4 to Sunday 10 May: five working days, one of them kept.
    const LeaveRequest request{{2026, 5, 4}, {2026, 5, 10}, 5, {{2026, 5, 6}}};
    const LeavePlan plan = tembrik::PlanLeave(tembrik::CounterOf(kHolidayThursday), request);
    EXPECT_EQ(plan.takeableDays, 4);
    EXPECT_TRUE(plan.breaks.empty());
    ExpectPlan(kHolidayThursday, {{2026, 5, 4}, {2026, 5, 10}, 0, {}}, {});
}

}  // namespace
