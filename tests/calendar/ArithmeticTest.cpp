// Leap years, month lengths, day numbers and weekdays, checked against std::chrono.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>

#include "calendar/Calendar.h"

namespace tembrik {
namespace {

namespace chr = std::chrono;

// std::chrono counts days from 1 January 1970, whose proleptic ordinal is 719163.
constexpr std::int32_t kChronoToDayNumber = 719163 + 441;

TEST(IsLeapYear, AgreesWithChronoAlsoForYearZeroAndBelow)
{
    for (std::int32_t year = -3000; year <= 3000; ++year)
        ASSERT_EQ(IsLeapYear(year), chr::year{year}.is_leap()) << year;
}

// Every date of the supported years: the day number is std::chrono's day count
// plus a constant, the weekday is std::chrono's, month lengths agree,
// consecutive dates differ by exactly 1 (also across month and year ends), and
// the number leads back to its date.
TEST(GetDayNumber, MatchesChronoForEveryDateOfTheSupportedYears)
{
    std::int32_t previous = GetDayNumber(kFirstYear, 1, 1) - 1;
    for (std::int32_t year = kFirstYear; year <= kLastYear; ++year) {
        for (std::int32_t month = 1; month <= kMonths; ++month) {
            const auto ym = chr::year{year} / chr::month{static_cast<unsigned>(month)};
            const auto length = static_cast<std::int32_t>(static_cast<unsigned>((ym / chr::last).day()));
            ASSERT_EQ(GetMonthLength(year, month - 1), length) << year << '-' << month;
            for (std::int32_t day = 1; day <= length; ++day) {
                const chr::sys_days date{ym / chr::day{static_cast<unsigned>(day)}};
                const std::int32_t number = GetDayNumber(year, month, day);
                ASSERT_EQ(number, date.time_since_epoch().count() + kChronoToDayNumber)
                    << year << '-' << month << '-' << day;
                ASSERT_EQ(GetWeekday(year, month, day), static_cast<std::int32_t>(chr::weekday{date}.c_encoding()))
                    << year << '-' << month << '-' << day;
                ASSERT_EQ(number, previous + 1) << year << '-' << month << '-' << day;
                ASSERT_EQ(GetDateOfDayNumber(number), (Date{year, month, day})) << number;
                previous = number;
            }
        }
    }
}

struct DayNumberCase {
    std::int32_t year, month, day;
    std::int32_t number;
};

// Fixed points of the day count, including dates that no calendar has: rule
// dates are never checked, and they must still give these numbers.
TEST(GetDayNumber, KnownAndUncheckedDates)
{
    const DayNumberCase cases[] = {
        {1, 1, 1, 442},          {1, 12, 31, 806},        {2, 1, 1, 807},
        {1999, 1, 1, 730196},    {2000, 1, 1, 730561},    {2001, 1, 1, 730927},
        {2000, 2, 29, 730620},   {2000, 3, 1, 730621},    {1900, 2, 28, 694095},
        {1900, 3, 1, 694096},    {2100, 2, 28, 767144},   {2100, 3, 1, 767145},
        {1582, 10, 4, 578166},   {1582, 10, 15, 578177},  {2999, 12, 31, 1095803},
        {2000, 2, 30, 730621},   // a day past the month's end is not corrected
        {0, 0, 0, 44},           // the all-zero rule date
        {2000, 1, 0, 730560},    // day 0 is the day before the 1st
        {2000, 13, 1, 730927},   // month 13 is January of the next year
    };
    for (const DayNumberCase& c : cases)
        EXPECT_EQ(GetDayNumber(c.year, c.month, c.day), c.number) << c.year << '-' << c.month << '-' << c.day;
}

// Months outside 1..12 and years past the common range take a second way of
// counting; both ways must give one count without a seam between them.
TEST(GetDayNumber, NoSeamBetweenCommonAndUncheckedDates)
{
    for (const std::int32_t year : {-1, 0, 1, 2, 1999, 2000, 2999, kLastFastDayNumberYear - 1,
                                    kLastFastDayNumberYear, kLastFastDayNumberYear + 1}) {
        for (std::int32_t month = 1; month <= kMonths; ++month)
            ASSERT_EQ(GetDayNumber(year, month, 0), GetDayNumber(year, month, 1) - 1) << year << '-' << month;
        // Month 0 is December of the year before; months 13 and 14 are January and February of the next.
        ASSERT_EQ(GetDayNumber(year, 0, 1), GetDayNumber(year - 1, 12, 1)) << year;
        ASSERT_EQ(GetDayNumber(year, 13, 1), GetDayNumber(year + 1, 1, 1)) << year;
        ASSERT_EQ(GetDayNumber(year, 14, 1), GetDayNumber(year + 1, 2, 1)) << year;
        ASSERT_EQ(GetDayNumber(year, 12, 31) + 1, GetDayNumber(year + 1, 1, 1)) << year;
        ASSERT_EQ(GetDayNumber(year + 1, 1, 1) - GetDayNumber(year, 1, 1), IsLeapYear(year) ? 366 : 365) << year;
    }
}

// Any integers give a number without overflow (the sanitizer build checks it),
// and the day still counts one by one, modulo 2^32.
TEST(GetDayNumber, ExtremeArgumentsStayLinearInTheDay)
{
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    const std::int32_t values[] = {kMin, kMin + 1, -1, 0, 1, 13, kMax - 1};
    for (const std::int32_t year : values) {
        for (const std::int32_t month : values) {
            for (const std::int32_t day : values) {
                const auto here = static_cast<std::uint32_t>(GetDayNumber(year, month, day));
                const auto next = static_cast<std::uint32_t>(GetDayNumber(year, month, day + 1));
                ASSERT_EQ(next - here, 1u) << year << ' ' << month << ' ' << day;
            }
        }
    }
}

// Beyond the supported years the inverse still gives a real date with that
// number, up to the largest number, across the seam between the 32-bit and the
// 64-bit way of counting.
TEST(GetDateOfDayNumber, InvertsGetDayNumberUpToTheLargestNumber)
{
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    const auto expectRealDateWithThatNumber = [](std::int32_t number) {
        const Date date = GetDateOfDayNumber(number);
        ASSERT_GE(date.month, 1) << number;
        ASSERT_LE(date.month, kMonths) << number;
        ASSERT_GE(date.day, 1) << number;
        ASSERT_LE(date.day, GetMonthLength(date.year, date.month - 1)) << number;
        ASSERT_EQ(GetDayNumber(date), number) << number;
    };
    for (std::int64_t number = 442; number <= kMax; number += 999'983)
        expectRealDateWithThatNumber(static_cast<std::int32_t>(number));
    const std::int32_t seam = GetDayNumber(kLastFastDayNumberYear + 1, 1, 1);
    for (std::int32_t number = seam - 800; number <= seam + 800; ++number)
        expectRealDateWithThatNumber(number);
    for (std::int32_t number = kMax - 800; number < kMax; ++number)
        expectRealDateWithThatNumber(number);
    expectRealDateWithThatNumber(kMax);
    EXPECT_EQ(GetDateOfDayNumber(442), (Date{1, 1, 1}));
}

TEST(AddDays, StepsAcrossMonthsYearsAndLeapDays)
{
    struct Case {
        Date from;
        std::int32_t days;
        Date to;
    };
    const Case cases[] = {
        {{2000, 1, 1}, 0, {2000, 1, 1}},      {{2000, 1, 31}, 1, {2000, 2, 1}},
        {{2000, 2, 28}, 1, {2000, 2, 29}},    {{2000, 2, 29}, 1, {2000, 3, 1}},
        {{1900, 2, 28}, 1, {1900, 3, 1}},     {{2000, 3, 1}, -1, {2000, 2, 29}},
        {{1999, 12, 31}, 1, {2000, 1, 1}},    {{2000, 1, 3}, -7, {1999, 12, 27}},
        {{2000, 1, 1}, 366, {2001, 1, 1}},    {{2001, 1, 1}, -365, {2000, 1, 2}},
        {{1, 1, 2}, -1, {1, 1, 1}},           {{2999, 12, 25}, 7, {3000, 1, 1}},
    };
    for (const Case& c : cases) {
        const Date to = AddDays(c.from, c.days);
        EXPECT_EQ(to, c.to) << c.from.year << '-' << c.from.month << '-' << c.from.day << " + " << c.days << " = "
                            << to.year << '-' << to.month << '-' << to.day;
    }
}

TEST(Date, ComparesInCalendarOrder)
{
    EXPECT_LT((Date{1999, 12, 31}), (Date{2000, 1, 1}));
    EXPECT_LT((Date{2000, 1, 31}), (Date{2000, 2, 1}));
    EXPECT_LT((Date{2000, 2, 1}), (Date{2000, 2, 2}));
    EXPECT_EQ((Date{2000, 2, 2}), (Date{2000, 2, 2}));
}

}  // namespace
}  // namespace tembrik
