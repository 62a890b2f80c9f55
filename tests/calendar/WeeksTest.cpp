// Week numbers and the cells of dates in grids that start on another weekday.
#include <gtest/gtest.h>

#include <cstdint>

#include "calendar/Calendar.h"

namespace tembrik {
namespace {

// The expected week of one date under each numbering, as a {year, week} pair whose year may differ
// from the date's. Iso follows ISO 8601: weeks start on Monday, and week 1 holds the year's first
// Thursday. In the rows below, NorthAmerican weeks start on Sunday and MiddleEastern weeks on
// Saturday, and in both the week holding 1 January is week 1 of the new year. So 30 December 2000,
// a Saturday, is week 52 of 2000 by ISO, still week 53 of 2000 by NorthAmerican, and already week
// 1 of 2001 by MiddleEastern.
struct WeekCase {
    Date date;
    // The first row, 1 January of year 1, is week 1 of year 1 under every numbering. The last, 31
    // December 2999, is week 1 of 3000 under all three, so a week's year can lie past the
    // calendar's last year.
    WeekOfYear iso, northAmerican, middleEastern;
};

// Written by week-number-table.py from Python's isocalendar() and strftime's %U:
// 28 December to 4 January for each weekday of 1 January, leap year or not,
// then the calendar's first and last day.
// clang-format off
constexpr WeekCase kNewYearWeeks[] = {
    {{2000, 12, 28}, {2000, 52}, {2000, 53}, {2000, 52}},
    {{2000, 12, 29}, {2000, 52}, {2000, 53}, {2000, 52}},
    {{2000, 12, 30}, {2000, 52}, {2000, 53}, {2001, 1}},
    {{2000, 12, 31}, {2000, 52}, {2001, 1}, {2001, 1}},
    {{2001, 1, 1}, {2001, 1}, {2001, 1}, {2001, 1}},
    {{2001, 1, 2}, {2001, 1}, {2001, 1}, {2001, 1}},
    {{2001, 1, 3}, {2001, 1}, {2001, 1}, {2001, 1}},
    {{2001, 1, 4}, {2001, 1}, {2001, 1}, {2001, 1}},
    {{2001, 12, 28}, {2001, 52}, {2001, 52}, {2001, 52}},
    {{2001, 12, 29}, {2001, 52}, {2001, 52}, {2002, 1}},
    {{2001, 12, 30}, {2001, 52}, {2002, 1}, {2002, 1}},
    {{2001, 12, 31}, {2002, 1}, {2002, 1}, {2002, 1}},
    {{2002, 1, 1}, {2002, 1}, {2002, 1}, {2002, 1}},
    {{2002, 1, 2}, {2002, 1}, {2002, 1}, {2002, 1}},
    {{2002, 1, 3}, {2002, 1}, {2002, 1}, {2002, 1}},
    {{2002, 1, 4}, {2002, 1}, {2002, 1}, {2002, 1}},
    {{2002, 12, 28}, {2002, 52}, {2002, 52}, {2003, 1}},
    {{2002, 12, 29}, {2002, 52}, {2003, 1}, {2003, 1}},
    {{2002, 12, 30}, {2003, 1}, {2003, 1}, {2003, 1}},
    {{2002, 12, 31}, {2003, 1}, {2003, 1}, {2003, 1}},
    {{2003, 1, 1}, {2003, 1}, {2003, 1}, {2003, 1}},
    {{2003, 1, 2}, {2003, 1}, {2003, 1}, {2003, 1}},
    {{2003, 1, 3}, {2003, 1}, {2003, 1}, {2003, 1}},
    {{2003, 1, 4}, {2003, 1}, {2003, 1}, {2003, 2}},
    {{2003, 12, 28}, {2003, 52}, {2004, 1}, {2004, 1}},
    {{2003, 12, 29}, {2004, 1}, {2004, 1}, {2004, 1}},
    {{2003, 12, 30}, {2004, 1}, {2004, 1}, {2004, 1}},
    {{2003, 12, 31}, {2004, 1}, {2004, 1}, {2004, 1}},
    {{2004, 1, 1}, {2004, 1}, {2004, 1}, {2004, 1}},
    {{2004, 1, 2}, {2004, 1}, {2004, 1}, {2004, 1}},
    {{2004, 1, 3}, {2004, 1}, {2004, 1}, {2004, 2}},
    {{2004, 1, 4}, {2004, 1}, {2004, 2}, {2004, 2}},
    {{2004, 12, 28}, {2004, 53}, {2005, 1}, {2004, 53}},
    {{2004, 12, 29}, {2004, 53}, {2005, 1}, {2004, 53}},
    {{2004, 12, 30}, {2004, 53}, {2005, 1}, {2004, 53}},
    {{2004, 12, 31}, {2004, 53}, {2005, 1}, {2004, 53}},
    {{2005, 1, 1}, {2004, 53}, {2005, 1}, {2005, 1}},
    {{2005, 1, 2}, {2004, 53}, {2005, 2}, {2005, 1}},
    {{2005, 1, 3}, {2005, 1}, {2005, 2}, {2005, 1}},
    {{2005, 1, 4}, {2005, 1}, {2005, 2}, {2005, 1}},
    {{2005, 12, 28}, {2005, 52}, {2005, 53}, {2005, 52}},
    {{2005, 12, 29}, {2005, 52}, {2005, 53}, {2005, 52}},
    {{2005, 12, 30}, {2005, 52}, {2005, 53}, {2005, 52}},
    {{2005, 12, 31}, {2005, 52}, {2005, 53}, {2006, 1}},
    {{2006, 1, 1}, {2005, 52}, {2006, 1}, {2006, 1}},
    {{2006, 1, 2}, {2006, 1}, {2006, 1}, {2006, 1}},
    {{2006, 1, 3}, {2006, 1}, {2006, 1}, {2006, 1}},
    {{2006, 1, 4}, {2006, 1}, {2006, 1}, {2006, 1}},
    {{2006, 12, 28}, {2006, 52}, {2006, 52}, {2006, 52}},
    {{2006, 12, 29}, {2006, 52}, {2006, 52}, {2006, 52}},
    {{2006, 12, 30}, {2006, 52}, {2006, 52}, {2007, 1}},
    {{2006, 12, 31}, {2006, 52}, {2007, 1}, {2007, 1}},
    {{2007, 1, 1}, {2007, 1}, {2007, 1}, {2007, 1}},
    {{2007, 1, 2}, {2007, 1}, {2007, 1}, {2007, 1}},
    {{2007, 1, 3}, {2007, 1}, {2007, 1}, {2007, 1}},
    {{2007, 1, 4}, {2007, 1}, {2007, 1}, {2007, 1}},
    {{2008, 12, 28}, {2008, 52}, {2009, 1}, {2009, 1}},
    {{2008, 12, 29}, {2009, 1}, {2009, 1}, {2009, 1}},
    {{2008, 12, 30}, {2009, 1}, {2009, 1}, {2009, 1}},
    {{2008, 12, 31}, {2009, 1}, {2009, 1}, {2009, 1}},
    {{2009, 1, 1}, {2009, 1}, {2009, 1}, {2009, 1}},
    {{2009, 1, 2}, {2009, 1}, {2009, 1}, {2009, 1}},
    {{2009, 1, 3}, {2009, 1}, {2009, 1}, {2009, 2}},
    {{2009, 1, 4}, {2009, 1}, {2009, 2}, {2009, 2}},
    {{2009, 12, 28}, {2009, 53}, {2010, 1}, {2010, 1}},
    {{2009, 12, 29}, {2009, 53}, {2010, 1}, {2010, 1}},
    {{2009, 12, 30}, {2009, 53}, {2010, 1}, {2010, 1}},
    {{2009, 12, 31}, {2009, 53}, {2010, 1}, {2010, 1}},
    {{2010, 1, 1}, {2009, 53}, {2010, 1}, {2010, 1}},
    {{2010, 1, 2}, {2009, 53}, {2010, 1}, {2010, 2}},
    {{2010, 1, 3}, {2009, 53}, {2010, 2}, {2010, 2}},
    {{2010, 1, 4}, {2010, 1}, {2010, 2}, {2010, 2}},
    {{2010, 12, 28}, {2010, 52}, {2011, 1}, {2010, 53}},
    {{2010, 12, 29}, {2010, 52}, {2011, 1}, {2010, 53}},
    {{2010, 12, 30}, {2010, 52}, {2011, 1}, {2010, 53}},
    {{2010, 12, 31}, {2010, 52}, {2011, 1}, {2010, 53}},
    {{2011, 1, 1}, {2010, 52}, {2011, 1}, {2011, 1}},
    {{2011, 1, 2}, {2010, 52}, {2011, 2}, {2011, 1}},
    {{2011, 1, 3}, {2011, 1}, {2011, 2}, {2011, 1}},
    {{2011, 1, 4}, {2011, 1}, {2011, 2}, {2011, 1}},
    {{2012, 12, 28}, {2012, 52}, {2012, 52}, {2012, 52}},
    {{2012, 12, 29}, {2012, 52}, {2012, 52}, {2013, 1}},
    {{2012, 12, 30}, {2012, 52}, {2013, 1}, {2013, 1}},
    {{2012, 12, 31}, {2013, 1}, {2013, 1}, {2013, 1}},
    {{2013, 1, 1}, {2013, 1}, {2013, 1}, {2013, 1}},
    {{2013, 1, 2}, {2013, 1}, {2013, 1}, {2013, 1}},
    {{2013, 1, 3}, {2013, 1}, {2013, 1}, {2013, 1}},
    {{2013, 1, 4}, {2013, 1}, {2013, 1}, {2013, 1}},
    {{2016, 12, 28}, {2016, 52}, {2016, 53}, {2016, 53}},
    {{2016, 12, 29}, {2016, 52}, {2016, 53}, {2016, 53}},
    {{2016, 12, 30}, {2016, 52}, {2016, 53}, {2016, 53}},
    {{2016, 12, 31}, {2016, 52}, {2016, 53}, {2017, 1}},
    {{2017, 1, 1}, {2016, 52}, {2017, 1}, {2017, 1}},
    {{2017, 1, 2}, {2017, 1}, {2017, 1}, {2017, 1}},
    {{2017, 1, 3}, {2017, 1}, {2017, 1}, {2017, 1}},
    {{2017, 1, 4}, {2017, 1}, {2017, 1}, {2017, 1}},
    {{2020, 12, 28}, {2020, 53}, {2021, 1}, {2021, 1}},
    {{2020, 12, 29}, {2020, 53}, {2021, 1}, {2021, 1}},
    {{2020, 12, 30}, {2020, 53}, {2021, 1}, {2021, 1}},
    {{2020, 12, 31}, {2020, 53}, {2021, 1}, {2021, 1}},
    {{2021, 1, 1}, {2020, 53}, {2021, 1}, {2021, 1}},
    {{2021, 1, 2}, {2020, 53}, {2021, 1}, {2021, 2}},
    {{2021, 1, 3}, {2020, 53}, {2021, 2}, {2021, 2}},
    {{2021, 1, 4}, {2021, 1}, {2021, 2}, {2021, 2}},
    {{2024, 12, 28}, {2024, 52}, {2024, 52}, {2025, 1}},
    {{2024, 12, 29}, {2024, 52}, {2025, 1}, {2025, 1}},
    {{2024, 12, 30}, {2025, 1}, {2025, 1}, {2025, 1}},
    {{2024, 12, 31}, {2025, 1}, {2025, 1}, {2025, 1}},
    {{2025, 1, 1}, {2025, 1}, {2025, 1}, {2025, 1}},
    {{2025, 1, 2}, {2025, 1}, {2025, 1}, {2025, 1}},
    {{2025, 1, 3}, {2025, 1}, {2025, 1}, {2025, 1}},
    {{2025, 1, 4}, {2025, 1}, {2025, 1}, {2025, 2}},
    {{1, 1, 1}, {1, 1}, {1, 1}, {1, 1}},
    {{2999, 12, 31}, {3000, 1}, {3000, 1}, {3000, 1}},
};
// clang-format on

TEST(GetWeekOfYear, AroundNewYearInEveryKindOfYear)
{
    // Each row is checked under all three numberings, and the streamed day.month.year names the
    // failing date.
    for (const WeekCase& c : kNewYearWeeks) {
        const auto& [year, month, day] = c.date;
        EXPECT_EQ(GetWeekOfYear(c.date, WeekNumbering::Iso), c.iso) << day << '.' << month << '.' << year;
        EXPECT_EQ(GetWeekOfYear(c.date, WeekNumbering::NorthAmerican), c.northAmerican)
            << day << '.' << month << '.' << year;
        EXPECT_EQ(GetWeekOfYear(c.date, WeekNumbering::MiddleEastern), c.middleEastern)
            << day << '.' << month << '.' << year;
    }
}

// Within the year the number steps on by one on each first weekday of the
// numbering and nowhere else.
TEST(GetWeekOfYear, StepsOnOnTheNumberingsFirstWeekday)
{
    // The 32 years from 1999 to 2030 hold a whole 28-year cycle with no skipped leap year, so 1
    // January falls on every weekday in both leap and common years.
    for (const WeekNumbering numbering :
         {WeekNumbering::Iso, WeekNumbering::NorthAmerican, WeekNumbering::MiddleEastern}) {
        for (std::int32_t year = 1999; year <= 2030; ++year) {
            // 8 January always lies in a week of its own year: ISO week 1 holds 4 January, and the
            // other two numberings count the week holding 1 January as week 1.
            WeekOfYear previous = GetWeekOfYear({year, 1, 8}, numbering);
            ASSERT_EQ(previous.year, year);
            // The walk stops before 22 December because no week that could hold the next 1 January
            // starts before 26 December. Every date walked therefore stays in its own year's
            // numbering.
            for (Date date{year, 1, 9}; date < Date{year, 12, 22}; date = AddDays(date, 1)) {
                const WeekOfYear week = GetWeekOfYear(date, numbering);
                // A new week begins exactly where the date's weekday is the numbering's first
                // weekday, so the number steps there and stays the same on the other six days.
                const bool starts = GetWeekday(date.year, date.month, date.day) == FirstWeekdayOf(numbering);
                ASSERT_EQ(week, (WeekOfYear{year, previous.week + (starts ? 1 : 0)}))
                    << date.day << '.' << date.month << '.' << year;
                previous = week;
            }
            // By 21 December the count must have reached at least 51. A walk that stepped too
            // rarely would fall short here.
            ASSERT_GE(previous.week, 51);
        }
    }
}

// Where a date sits in a grid of months whose rows start on firstWeekday. monthIndex counts from 0
// for January (9 is October, 11 is December). column is how many days the date's weekday lies
// after firstWeekday. row counts the month's rows from 0, where row 0 holds the 1st.
struct CellCase {
    Date date;
    int firstWeekday;
    GridCell cell;
};

// Checked against `ncal -b` (Sunday first), `ncal -M -b` (Monday first) and the
// same months read from Saturday.
TEST(CellOfDate, KnownDatesForEachFirstWeekday)
{
    // Read from Saturday, January 2000's rows begin on the 1st, 8th, 15th, 22nd and 29th, so
    // Monday 31 January lies in row 4, two columns after Saturday: {0, 2, 4}. Read from Sunday,
    // Saturday the 1st sits alone in row 0 at column 6, which pushes the 31st down to row 5.
    const CellCase cases[] = {
        // 1 January 2000 is a Saturday, 31 January a Monday.
        {{2000, 1, 1}, kSunday, {0, 6, 0}},
        {{2000, 1, 1}, kMonday, {0, 5, 0}},
        {{2000, 1, 1}, kSaturday, {0, 0, 0}},
        {{2000, 1, 2}, kSunday, {0, 0, 1}},
        {{2000, 1, 2}, kMonday, {0, 6, 0}},
        {{2000, 1, 2}, kSaturday, {0, 1, 0}},
        {{2000, 1, 31}, kSunday, {0, 1, 5}},
        {{2000, 1, 31}, kMonday, {0, 0, 5}},
        {{2000, 1, 31}, kSaturday, {0, 2, 4}},
        // October 2000 begins on a Sunday: six rows from Monday, five from Sunday.
        {{2000, 10, 31}, kSunday, {9, 2, 4}},
        {{2000, 10, 31}, kMonday, {9, 1, 5}},
        {{2000, 10, 31}, kSaturday, {9, 3, 4}},
        // 24 December 2026 is a Thursday; December 2026 begins on a Tuesday.
        {{2026, 12, 24}, kSunday, {11, 4, 3}},
        {{2026, 12, 24}, kMonday, {11, 3, 3}},
        {{2026, 12, 24}, kSaturday, {11, 5, 3}},
    };
    for (const CellCase& c : cases) {
        // The message also prints the computed cell, in the same monthIndex, column, row order as
        // the expected braces.
        const GridCell cell = CellOfDate(c.date, c.firstWeekday);
        EXPECT_EQ(cell, c.cell) << c.date.day << '.' << c.date.month << '.' << c.date.year << " from weekday "
                                << c.firstWeekday << ": " << cell.monthIndex << ' ' << cell.column << ' ' << cell.row;
    }
}


// A row's number is that of the week holding most of its seven days; the
// expected numbers were counted so by Python from isocalendar() and Sunday weeks
// holding 1 January, for rows that straddle New Year and a week start.
TEST(WeekNumberOfRow, IsTheWeekOfMostOfTheRowsDays)
{
    // The number of one grid row under a numbering. A row's seven days can spill into the
    // neighbouring months, as January 2027's first row read from Sunday holds 27 to 31 December
    // 2026.
    struct RowCase {
        std::int32_t year;
        int monthIndex, row, firstWeekday;
        std::int32_t iso, northAmerican;
    };
    // Seven days fall into at most two weeks, so one of the two always holds four or more. In
    // January 2027's first row from Sunday, 27 December 2026 is in ISO week 52 and the six days
    // from 28 December are in ISO week 53, so the row is 53. All seven lie in the Sunday week
    // holding 1 January 2027, so its NorthAmerican number is 1.
    const RowCase cases[] = {
        {2027, 0, 0, kSunday, 53, 1},    // 27 Dec 2026 to 2 Jan 2027
        {2027, 0, 1, kSunday, 1, 2},     // 3 to 9 Jan
        {2026, 0, 0, kMonday, 1, 1},     // 29 Dec 2025 to 4 Jan 2026
        {2026, 0, 1, kMonday, 2, 2},     // 5 to 11 Jan: its Sunday starts US week 3
        {2010, 0, 0, kMonday, 53, 1},    // 28 Dec 2009 to 3 Jan 2010
        {2021, 0, 0, kSaturday, 53, 1},  // 26 Dec 2020 to 1 Jan 2021
        {2024, 11, 4, kSunday, 1, 1},    // 29 Dec 2024 to 4 Jan 2025
        {2026, 11, 4, kSaturday, 53, 1}, // 26 Dec 2026 to 1 Jan 2027
        {2026, 2, 2, kSunday, 12, 12},   // 15 to 21 Mar
    };
    // Each row is checked under ISO and NorthAmerican numbering, and only the week number is
    // compared, not its year.
    for (const RowCase& c : cases) {
        EXPECT_EQ(WeekNumberOfRow(c.year, c.monthIndex, c.row, c.firstWeekday, WeekNumbering::Iso), c.iso)
            << c.year << ' ' << c.monthIndex << ' ' << c.row << " from weekday " << c.firstWeekday;
        EXPECT_EQ(WeekNumberOfRow(c.year, c.monthIndex, c.row, c.firstWeekday, WeekNumbering::NorthAmerican),
                  c.northAmerican)
            << c.year << ' ' << c.monthIndex << ' ' << c.row << " from weekday " << c.firstWeekday;
    }
}

}  // namespace
}  // namespace tembrik
