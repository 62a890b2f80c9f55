// Holiday rules: the one reading of a rule table (the newest rule whose range
// holds a day decides it), and the year grid and day counts built on it.
#include "calendar/Calendar.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <span>

#include "calendar/IntegerMath.h"

namespace tembrik {

namespace {

// Day numbers first..last, both included.
struct DaySpan {
    std::int32_t first;
    std::int32_t last;
};

using WeekdayFlags = std::array<std::int32_t, kWeekdays>;

// Moves count spans by the given number of places.
void MoveSpans(DaySpan* spans, std::size_t count, std::ptrdiff_t by)
{
    if (count > 0 && by != 0)
        std::memmove(spans + by, spans, count * sizeof(DaySpan));
}

// Calls decide(span, weekdays) once for each stretch of the wanted days that a rule
// decides, going from the newest rule to the oldest: each day reaches decide at most
// once, with the flags of the newest rule that holds it. Days no rule holds are
// working days and never reach it. `wanted` holds at most two spans, sorted and
// apart. The cost grows with the rules and stretches, not with the days.
template <class Decide>
void ForEachDecidedStretch(const RuleTable& table, std::span<const DaySpan> wanted, Decide&& decide)
{
    // The days still undecided: sorted spans in open[begin..end). Each rule adds at
    // most one span, and the room on both sides lets it move whichever side of the
    // place it changes is shorter.
    std::array<DaySpan, 2 * kRuleCount + 2> open;
    std::size_t begin = kRuleCount;
    std::size_t end = begin + std::min(wanted.size(), std::size_t{2});
    std::copy(wanted.begin(), wanted.begin() + static_cast<std::ptrdiff_t>(end - begin), open.begin() + kRuleCount);
    for (int i = std::min(table.lastRuleIndex, kLastRuleSlot); i >= 0 && begin < end; --i) {
        const HolidayRule& rule = table.rules[static_cast<std::size_t>(i)];
        const std::int32_t ruleFirst = GetDayNumber(rule.Start());
        const std::int32_t ruleLast = GetDayNumber(rule.End());
        if (ruleLast < ruleFirst || ruleLast < open[begin].first || open[end - 1].last < ruleFirst)
            continue;  // the range holds no day, or none of those still open
        // The open spans the rule meets are open[met..pastMet).
        const DaySpan* const firstMet = std::partition_point(open.data() + begin, open.data() + end,
                                                             [&](const DaySpan& s) { return s.last < ruleFirst; });
        std::size_t met = static_cast<std::size_t>(firstMet - open.data());
        std::size_t pastMet = met;
        for (; pastMet < end && open[pastMet].first <= ruleLast; ++pastMet)
            decide(DaySpan{std::max(open[pastMet].first, ruleFirst), std::min(open[pastMet].last, ruleLast)},
                   rule.weekdays);
        if (met == pastMet)
            continue;
        // What the rule leaves of those spans: the days before its range and after it.
        const DaySpan firstMetSpan = open[met];
        const DaySpan lastMetSpan = open[pastMet - 1];
        const bool keepsBefore = firstMetSpan.first < ruleFirst;
        const bool keepsAfter = lastMetSpan.last > ruleLast;
        // Make room for them in place of the met spans, moving the shorter side.
        const std::ptrdiff_t grow = std::ptrdiff_t{keepsBefore} + keepsAfter - static_cast<std::ptrdiff_t>(pastMet - met);
        if (met - begin < end - pastMet) {
            MoveSpans(open.data() + begin, met - begin, -grow);
            begin -= static_cast<std::size_t>(grow);
            met -= static_cast<std::size_t>(grow);
        } else {
            MoveSpans(open.data() + pastMet, end - pastMet, grow);
            end += static_cast<std::size_t>(grow);
        }
        if (keepsBefore)
            open[met++] = {firstMetSpan.first, ruleFirst - 1};
        if (keepsAfter)
            open[met] = {ruleLast + 1, lastMetSpan.last};
    }
}

bool IsFlagged(const WeekdayFlags& flags, std::int32_t dayNumber)
{
    return flags[static_cast<std::size_t>(WeekdayOf(dayNumber))] != 0;
}

// Days of the span whose weekday has a nonzero flag. Whole weeks hold each
// weekday once; the days left over have the weekdays of the span's first days.
std::int64_t CountFlaggedDays(const DaySpan& span, const WeekdayFlags& flags)
{
    const std::int64_t length = std::int64_t{span.last} - span.first + 1;
    const auto flagged = std::count_if(flags.begin(), flags.end(), [](std::int32_t flag) { return flag != 0; });
    std::int64_t count = (length / kWeekdays) * flagged;
    int weekday = WeekdayOf(span.first);
    for (std::int64_t k = 0; k < length % kWeekdays; ++k, weekday = (weekday + 1) % kWeekdays)
        count += flags[static_cast<std::size_t>(weekday)] != 0 ? 1 : 0;
    return count;
}

}  // namespace

HolidayRule MakeRangeRule(const Date& start, const Date& end)
{
    HolidayRule rule;
    rule.startDay = start.day;
    rule.startMonth = start.month;
    rule.startYear = start.year;
    rule.endDay = end.day;
    rule.endMonth = end.month;
    rule.endYear = end.year;
    return rule;
}

HolidayRule MakeBaseRule()
{
    HolidayRule rule = MakeRangeRule({kFirstYear, 1, 1}, {kLastYear, 12, 31});
    rule.weekdays[0] = 1;
    return rule;
}

std::int32_t IsHoliday(const RuleTable& table, const Date& date)
{
    const std::int32_t dayNumber = GetDayNumber(date);
    const DaySpan wanted[] = {{dayNumber, dayNumber}};
    std::int32_t holiday = 0;
    ForEachDecidedStretch(table, wanted,
                          [&](const DaySpan&, const WeekdayFlags& flags) { holiday = IsFlagged(flags, dayNumber); });
    return holiday;
}

std::vector<Date> HolidaysOfYear(const RuleTable& table, std::int32_t year)
{
    std::vector<Date> holidays;
    for (std::int32_t month = 1; month <= kMonths; ++month) {
        const std::int32_t length = GetMonthLength(year, month - 1);
        for (std::int32_t day = 1; day <= length; ++day) {
            if (IsHoliday(table, {year, month, day}))
                holidays.push_back({year, month, day});
        }
    }
    return holidays;
}

DayCounts CountDays(const RuleTable& table, std::int32_t first, std::int32_t last)
{
    DayCounts counts;
    if (last < first)
        return counts;
    const DaySpan wanted[] = {{first, last}};
    ForEachDecidedStretch(table, wanted, [&](const DaySpan& span, const WeekdayFlags& flags) {
        counts.holidays += CountFlaggedDays(span, flags);
    });
    counts.workingDays = std::int64_t{last} - first + 1 - counts.holidays;
    return counts;
}

std::optional<GridCell> YearGrid::CellOf(int monthIndex, std::int32_t day) const
{
    if (day < 1)
        return std::nullopt;
    for (int column = 0; column < kWeekdays; ++column) {
        for (int row = 0; row < kWeekRows; ++row) {
            const GridCell cell{monthIndex, column, row};
            if (DayAt(cell) == day)
                return cell;
        }
    }
    return std::nullopt;
}

void BuildYearGrid(const RuleTable& table, std::int32_t year, YearGrid& grid, int firstWeekday)
{
    // Day numbers are 32-bit: in years millions away from any real date (only a
    // damaged file brings one) they wrap around within the year, which then runs
    // up to the largest number and on from the smallest. Each day is decided as
    // IsHoliday decides it, on its 32-bit number.
    const std::int32_t yearFirst = GetDayNumber(year, 1, 1);
    const std::int32_t yearLast = GetDayNumber(year, 12, 31);
    constexpr std::int64_t kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kHighest = std::numeric_limits<std::int32_t>::max();
    const DaySpan whole[] = {{yearFirst, yearLast}};
    const DaySpan wrapped[] = {{kLowest, yearLast}, {yearFirst, kHighest}};
    const std::span<const DaySpan> wanted = yearLast < yearFirst ? std::span<const DaySpan>(wrapped) : whole;

    // Holiday flags by the day's place in the year, 0 for January 1st. Within a
    // stretch the numbers do not wrap, so the weekday simply steps on.
    std::array<std::int32_t, 366> holidays{};
    ForEachDecidedStretch(table, wanted, [&](const DaySpan& span, const WeekdayFlags& flags) {
        const std::uint32_t first = static_cast<std::uint32_t>(span.first) - static_cast<std::uint32_t>(yearFirst);
        const std::uint32_t last = static_cast<std::uint32_t>(span.last) - static_cast<std::uint32_t>(yearFirst);
        int weekday = WeekdayOf(span.first);
        for (std::uint32_t place = first; place <= last; ++place) {
            holidays[place] = flags[static_cast<std::size_t>(weekday)] != 0 ? 1 : 0;
            weekday = weekday == kWeekdays - 1 ? 0 : weekday + 1;
        }
    });

    grid.values.fill(0);
    std::size_t place = 0;
    std::int32_t dayNumber = yearFirst;
    int column = WeekdayColumn(WeekdayOf(dayNumber), firstWeekday);
    for (int month = 0; month < kMonths; ++month) {
        const std::int32_t length = GetMonthLength(year, month);
        int weekRow = 0;
        for (std::int32_t day = 1; day <= length; ++day, ++place) {
            grid.SetCell({month, column, weekRow}, day, holidays[place]);
            if (column == kWeekdays - 1)
                ++weekRow;
            // The next day's column; where the numbers wrap it is that of the smallest one.
            if (dayNumber == kHighest) {
                dayNumber = static_cast<std::int32_t>(kLowest);
                column = WeekdayColumn(WeekdayOf(dayNumber), firstWeekday);
            } else {
                ++dayNumber;
                column = column == kWeekdays - 1 ? 0 : column + 1;
            }
        }
    }
}

}  // namespace tembrik
