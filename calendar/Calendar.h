// The calendar model: date arithmetic, holiday rules with the year grid, and date text.
// Plain C++ with no window code; every other part of Tembrik calls into it.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/IntegerMath.h"

namespace tembrik {

// ---- Date arithmetic -------------------------------------------------------

constexpr std::int32_t kFirstYear = 1;
constexpr std::int32_t kLastYear = 2999;

// A calendar date: year, month 1..12 and day of the month. A real date of the
// years 1..2999 unless it comes from a rule, whose dates are never checked.
// Dates compare in calendar order.
struct Date {
    std::int32_t year = 0;
    std::int32_t month = 0;
    std::int32_t day = 0;
    friend auto operator<=>(const Date&, const Date&) = default;
};

// Gregorian leap year, for all years (proleptic).
bool IsLeapYear(std::int32_t year);

constexpr int kMonths = 12;

// The months' names, January first.
inline constexpr std::array<const char*, kMonths> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// Days in a month; monthIndex is 0 (January) to 11 (December).
std::int32_t GetMonthLength(std::int32_t year, std::int32_t monthIndex);

// Serial day count: the proleptic Gregorian ordinal plus 441, so that the number
// modulo 7 is the weekday (0 = Sunday). Checks nothing: any integers give a number.
// Defined here so that the loops over days that call it can inline it.
inline std::int32_t GetDayNumber(std::int32_t year, std::int32_t month, std::int32_t day)
{
    // The year is taken to begin in March, so that the leap day comes last.
    const bool beforeMarch = month < 3;
    if (IsFastDayNumberDate(year, month)) {
        // Real months of years whose day counts fit 32 bits unsigned: the common
        // case, without the 64-bit divisions. Adding the day wraps as below.
        const auto y = static_cast<std::uint32_t>(year) - (beforeMarch ? 1u : 0u);
        const std::uint32_t century = y / 100;
        const std::uint32_t number = 1461 * y / 4 - century + century / 4 +
                                     kDaysBeforeMonth[static_cast<std::size_t>(month - 1)] +
                                     static_cast<std::uint32_t>(day);
        return static_cast<std::int32_t>(number);
    }
    // Rule dates are never checked, so the sums run in 64 bits and only the
    // result is brought back to 32 bits.
    const std::int64_t y = std::int64_t{year} - (beforeMarch ? 1 : 0);
    const std::int64_t m = std::int64_t{month} + (beforeMarch ? 13 : 1);
    const std::int64_t century = y / 100;  // truncates toward zero
    const std::int64_t number = FloorDiv4(1461 * y) + FloorDiv5(153 * m) + 13 - century + FloorDiv4(century) + day;
    return static_cast<std::int32_t>(number);
}

inline std::int32_t GetDayNumber(const Date& date)
{
    return GetDayNumber(date.year, date.month, date.day);
}

// The date of a day number: the inverse of GetDayNumber for the real dates from
// 1 January of year 1 (day number 442) up to the largest day number.
Date GetDateOfDayNumber(std::int32_t dayNumber);

// The date `days` days after `date` (before it when negative): the one way to
// step through days. The date and the result must be real dates of year 1 or later.
Date AddDays(const Date& date, std::int32_t days);

// True for a real date of the years 1..2999.
bool IsValidDate(const Date& date);

// Weekday index 0 (Sunday) to 6 (Saturday) for any real date.
std::int32_t GetWeekday(std::int32_t year, std::int32_t month, std::int32_t day);

// ---- Holiday rules and the year grid --------------------------------------

constexpr int kWeekdays = 7;

// The weekdays' three-letter English names, Sunday first.
inline constexpr std::array<const char*, kWeekdays> kWeekdayShortNames = {"Sun", "Mon", "Tue", "Wed",
                                                                         "Thu", "Fri", "Sat"};

// One holiday rule: a date range (both ends included) with one flag per weekday,
// Sunday first. The six date fields keep this order in memory.
struct HolidayRule {
    std::int32_t startDay = 0;
    std::int32_t endDay = 0;
    std::int32_t startMonth = 0;
    std::int32_t endMonth = 0;
    std::int32_t startYear = 0;
    std::int32_t endYear = 0;
    std::array<std::int32_t, kWeekdays> weekdays{};

    Date Start() const { return {startYear, startMonth, startDay}; }
    Date End() const { return {endYear, endMonth, endDay}; }
};

constexpr int kRuleCount = 100;
constexpr std::int32_t kLastRuleSlot = kRuleCount - 1;

// Up to 100 rules; rules 0..lastRuleIndex are in use, rule 0 is the base rule.
// The newest rule whose range holds a date decides for it.
struct RuleTable {
    std::array<HolidayRule, kRuleCount> rules{};
    std::int32_t lastRuleIndex = 0;
};

// A rule for the dates from the start date to the end date, both included, with
// no weekday flagged.
HolidayRule MakeRangeRule(const Date& start, const Date& end);

// The base rule of a new calendar: every Sunday of every year is a holiday.
HolidayRule MakeBaseRule();

// 1 when the date is a holiday under the table, else 0. A last rule index below 0
// makes every date a working day; one above 99 is read as 99.
std::int32_t IsHoliday(const RuleTable& table, const Date& date);

// The year's holidays under the table, in date order: every date IsHoliday
// answers 1 for.
std::vector<Date> HolidaysOfYear(const RuleTable& table, std::int32_t year);

// Holidays and working days among the day numbers first..last, both included
// (none when last < first): for every day the answer IsHoliday gives. The cost
// grows with the number of rules, not with the number of days.
struct DayCounts {
    std::int64_t holidays = 0;
    std::int64_t workingDays = 0;
};
DayCounts CountDays(const RuleTable& table, std::int32_t first, std::int32_t last);

constexpr int kWeekRows = 6;
constexpr int kCellsPerMonth = kWeekdays * kWeekRows;
constexpr int kMonthBlock = 2 * kCellsPerMonth;

// Weekday indexes, as GetWeekday gives them, that a week may be laid out from.
constexpr int kSunday = 0;
constexpr int kMonday = 1;
constexpr int kSaturday = 6;

// The column of a weekday (0..6) in a grid whose weeks start on firstWeekday
// (0..6), and the weekday that stands in a column.
constexpr int WeekdayColumn(int weekday, int firstWeekday)
{
    return (weekday - firstWeekday + kWeekdays) % kWeekdays;
}
constexpr int WeekdayAtColumn(int column, int firstWeekday)
{
    return (firstWeekday + column) % kWeekdays;
}

// A day cell of the year grid: the month's box, the weekday column (0 for the
// grid's first weekday, Sunday unless it was built otherwise) and the week row
// (0 for the week of the 1st).
struct GridCell {
    int monthIndex = 0;  // 0 (January) to 11
    int column = 0;      // 0 to 6
    int row = 0;         // 0 to 5
    friend bool operator==(const GridCell&, const GridCell&) = default;
};

// The cell of a real date in a year grid whose weeks start on firstWeekday
// (0..6): whatever the first weekday, a month fills at most six rows.
GridCell CellOfDate(const Date& date, int firstWeekday = kSunday);

// The shown year laid out by weekday and week, each day with its holiday flag.
struct YearGrid {
    // Twelve month blocks of 84 integers: 42 day cells (0 where no day falls),
    // then 42 holiday flags. Cell index = weekday column * 6 + week row.
    std::array<std::int32_t, kMonths * kMonthBlock> values{};

    // The day of the month in the cell, 0 where no day falls.
    std::int32_t DayAt(const GridCell& cell) const { return values[DayIndex(cell)]; }
    // The holiday flag of the cell: nonzero for a holiday.
    std::int32_t HolidayAt(const GridCell& cell) const { return values[HolidayIndex(cell)]; }
    // The cell of day `day` of month `monthIndex` (0..11); none where the month
    // has no such day.
    std::optional<GridCell> CellOf(int monthIndex, std::int32_t day) const;
    void SetCell(const GridCell& cell, std::int32_t day, std::int32_t holiday)
    {
        values[DayIndex(cell)] = day;
        values[HolidayIndex(cell)] = holiday;
    }

    friend bool operator==(const YearGrid&, const YearGrid&) = default;

private:
    static std::size_t CellIndex(const GridCell& cell)
    {
        return static_cast<std::size_t>(cell.monthIndex * kMonthBlock + cell.column * kWeekRows + cell.row);
    }
    static std::size_t DayIndex(const GridCell& cell) { return CellIndex(cell); }
    static std::size_t HolidayIndex(const GridCell& cell) { return CellIndex(cell) + kCellsPerMonth; }
};

// Rewrites the whole grid for the year under the rule table, its weeks starting
// on firstWeekday (0..6).
void BuildYearGrid(const RuleTable& table, std::int32_t year, YearGrid& grid, int firstWeekday = kSunday);

// ---- Week numbers ----------------------------------------------------------

enum class WeekNumbering {
    Iso,            // ISO 8601: weeks from Monday; week 1 holds the year's first Thursday
    NorthAmerican,  // weeks from Sunday; week 1 holds 1 January
    MiddleEastern,  // weeks from Saturday; week 1 holds 1 January
};

// The weekday (0..6) that a numbering's weeks start on.
int FirstWeekdayOf(WeekNumbering numbering);

// A week's number, 1 to 53, and the year it is counted in: around New Year a
// day may belong to a week of the year before or after its own.
struct WeekOfYear {
    std::int32_t year = 0;
    std::int32_t week = 0;
    friend bool operator==(const WeekOfYear&, const WeekOfYear&) = default;
};

// The week that a real date of the years 1..2999 falls in.
WeekOfYear GetWeekOfYear(const Date& date, WeekNumbering numbering);

// The number of week row `row` (0..5) of month `monthIndex` of `year` in a grid
// whose weeks start on firstWeekday, where the row's first day need not be the
// numbering's: the number of the week that holds most of the row's seven days,
// which is the week of the row's middle day (its fourth column). For ISO weeks
// that is always the week of the row's Thursday; a Monday-first row of North
// American weeks takes the number of its Monday to Saturday.
std::int32_t WeekNumberOfRow(std::int32_t year, int monthIndex, int row, int firstWeekday, WeekNumbering numbering);

// ---- Date text -------------------------------------------------------------

// Date orders: which field of a date text holds what.
constexpr std::int32_t kOrderDayMonthYear = 1;
constexpr std::int32_t kOrderMonthDayYear = 2;
constexpr std::int32_t kOrderYearMonthDay = 3;

// Characters that always end a field when a date text is read.
constexpr std::string_view kSeparatorSet = ".\\/-";
constexpr char kDefaultSeparator = '.';
constexpr std::size_t kMaxDateTextLength = 10;

// Writes the date as three numbers in the date order with the separator between
// them ("5.3.2000"). Fails, leaving out untouched, unless year is 1..2999, month
// 1..12 and day 1..31 (the day is not checked against the month) and the order is
// 1..3.
bool FormatDate(std::string& out, const Date& date, std::int32_t dateOrder, char separator);

// The three numbers of the date in the date order (month.day.year for an order
// outside 1..3) with the separator between them, whatever the numbers are: the
// way to show a rule's dates, which are never checked.
std::string WriteDateFields(const Date& date, std::int32_t dateOrder, char separator);

// The form of a date text in words, for messages: "day.month.year" for
// kOrderDayMonthYear with '.', month.day.year for an order outside 1..3.
std::string DateFormWords(std::int32_t dateOrder, char separator);

// Reads a date text whose fields end at any character of `boundaries`. With at most
// three fields the date is written, valid or not; with more it keeps its value.
// True only for a valid date of the years 1..2999. A text of the form YYYY-MM-DD
// that is no valid date in the date order is read as year, month and day (ISO
// 8601), whatever the order. A date order outside 1..3, or a field whose digits
// leave the 32-bit range, fails without writing. The text itself is never changed.
bool ParseDate(std::string_view text, Date& date, std::int32_t dateOrder, std::string_view boundaries);

// The valid date of the years 1..2999 that a text of exactly YYYY-MM-DD (four,
// two and two digits with hyphens between them) names, or nothing.
std::optional<Date> ReadIsoDate(std::string_view text);

// The boundaries a calendar reads with: the separator set plus its separator character.
std::string DateBoundaries(char separator);

// How a locale writes short dates: the date order and the separator.
struct DateTextFormat {
    std::int32_t order = kOrderMonthDayYear;
    char separator = kDefaultSeparator;
    friend bool operator==(const DateTextFormat&, const DateTextFormat&) = default;
};

// The date order and separator of a short date pattern in the toolkit's form, as
// its locale gives it ("dd.MM.yyyy", "M/d/yy", "yyyy-MM-dd"; text in quotes is
// literal): the order of the day, month and year fields, and the character
// between the first two. Nothing when a field is missing or the fields stand in
// an order that no date order has. Spaces and direction marks around the
// separator are left out; where no single punctuation character remains (a
// month name, a letter, a space), the separator is the default ".".
std::optional<DateTextFormat> DateFormatOfPattern(std::string_view pattern);

// The same for a pattern of the C library's strftime, as nl_langinfo(D_FMT)
// gives it ("%d.%m.%Y", "%m/%d/%y", "%-d.%-m.%Y", "%F").
std::optional<DateTextFormat> DateFormatOfStrftime(std::string_view pattern);

}  // namespace tembrik
