// Writing dates as text (FormatDate) and reading them back (ParseDate).
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/Calendar.h"

namespace tembrik {
namespace {

struct FormatCase {
    std::int32_t day, month, year, order;
    char separator;
    std::optional<std::string> text;  // empty when FormatDate must fail
};

TEST(FormatDate, WritesOrFailsWithoutWriting)
{
    const FormatCase cases[] = {
        {5, 3, 2000, kOrderDayMonthYear, '.', "5.3.2000"},
        {5, 3, 2000, kOrderMonthDayYear, '.', "3.5.2000"},
        {5, 3, 2000, kOrderYearMonthDay, '.', "2000.3.5"},
        {31, 2, 2000, kOrderDayMonthYear, '.', "31.2.2000"},  // the day is not checked against the month
        {31, 12, 2999, kOrderDayMonthYear, '.', "31.12.2999"},
        {1, 1, 1, kOrderYearMonthDay, '/', "1/1/1"},
        {5, 3, 2000, kOrderDayMonthYear, ';', "5;3;2000"},
        {0, 3, 2000, kOrderDayMonthYear, '.', std::nullopt},  // an empty calendar cell
        {32, 3, 2000, kOrderDayMonthYear, '.', std::nullopt},
        {5, 0, 2000, kOrderDayMonthYear, '.', std::nullopt},
        {5, 13, 2000, kOrderDayMonthYear, '.', std::nullopt},
        {5, 3, 0, kOrderDayMonthYear, '.', std::nullopt},
        {5, 3, 3000, kOrderDayMonthYear, '.', std::nullopt},
        {5, 3, 2000, 0, '.', std::nullopt},  // date orders only a damaged file brings
        {5, 3, 2000, 4, '.', std::nullopt},
        {5, 3, 2000, -1, '.', std::nullopt},
    };
    for (const FormatCase& c : cases) {
        std::string out = "untouched";
        const bool written = FormatDate(out, {c.year, c.month, c.day}, c.order, c.separator);
        EXPECT_EQ(written, c.text.has_value()) << c.day << ' ' << c.month << ' ' << c.year << ' ' << c.order;
        EXPECT_EQ(out, c.text.value_or("untouched")) << c.day << ' ' << c.month << ' ' << c.year << ' ' << c.order;
        EXPECT_LE(out.size(), kMaxDateTextLength);
    }
}

constexpr std::int32_t kBefore = -99;  // what the outputs hold before each read

struct ParseCase {
    std::string text;
    std::int32_t order;
    bool valid;
    std::int32_t day, month, year;  // the outputs afterwards
};

void ExpectParses(std::initializer_list<ParseCase> cases, std::string_view boundaries = kSeparatorSet)
{
    for (const ParseCase& c : cases) {
        Date date{kBefore, kBefore, kBefore};
        EXPECT_EQ(ParseDate(c.text, date, c.order, boundaries), c.valid) << '"' << c.text << '"';
        EXPECT_EQ(date.day, c.day) << '"' << c.text << '"';
        EXPECT_EQ(date.month, c.month) << '"' << c.text << '"';
        EXPECT_EQ(date.year, c.year) << '"' << c.text << '"';
    }
}

TEST(ParseDate, ReadsFieldsInTheDateOrder)
{
    ExpectParses({
        {"1.2.2000", kOrderDayMonthYear, true, 1, 2, 2000},
        {"1.2.2000", kOrderMonthDayYear, true, 2, 1, 2000},
        {"1.2.2000", kOrderYearMonthDay, false, 2000, 2, 1},  // outputs written although invalid
        {"12.31.1999", kOrderMonthDayYear, true, 31, 12, 1999},
        {"2000/2/29", kOrderYearMonthDay, true, 29, 2, 2000},
        {"7/3-2000", kOrderDayMonthYear, true, 7, 3, 2000},
        {"7\\3.2000", kOrderDayMonthYear, true, 7, 3, 2000},
        {"07.03.2000", kOrderDayMonthYear, true, 7, 3, 2000},
        {"+7.+3.+2000", kOrderDayMonthYear, true, 7, 3, 2000},
        {"7.3.2000abc", kOrderDayMonthYear, true, 7, 3, 2000},
        {" 7 . 3 . 2000 ", kOrderDayMonthYear, true, 7, 3, 2000},
        {"\t\n\v\f\r7.3.2000", kOrderDayMonthYear, true, 7, 3, 2000},
        {"1.1.2999", kOrderDayMonthYear, true, 1, 1, 2999},
        {"31.12.2999", kOrderDayMonthYear, true, 31, 12, 2999},
    });
}

TEST(ParseDate, InvalidDatesStillWriteTheOutputs)
{
    ExpectParses({
        {"31/4/2000", kOrderDayMonthYear, false, 31, 4, 2000},
        {"29-2-1900", kOrderDayMonthYear, false, 29, 2, 1900},
        {"29-2-2000", kOrderDayMonthYear, true, 29, 2, 2000},
        {"7.3", kOrderDayMonthYear, false, 7, 3, 0},
        {"7..2000", kOrderDayMonthYear, false, 7, 0, 2000},
        {"", kOrderDayMonthYear, false, 0, 0, 0},
        {"7,3,2000", kOrderDayMonthYear, false, 7, 0, 0},  // one field
        {"x7.3.2000", kOrderDayMonthYear, false, 0, 3, 2000},
        {"+ 7.3.2000", kOrderDayMonthYear, false, 0, 3, 2000},
        {"1.1.3000", kOrderDayMonthYear, false, 1, 1, 3000},
        {"1.1.0", kOrderDayMonthYear, false, 1, 1, 0},
        {"32.1.2000", kOrderDayMonthYear, false, 32, 1, 2000},
        {"1.13.2000", kOrderDayMonthYear, false, 1, 13, 2000},
        {"1.0.2000", kOrderDayMonthYear, false, 1, 0, 2000},
        {"2147483647.1.2000", kOrderDayMonthYear, false, 2147483647, 1, 2000},
    });
}

TEST(ParseDate, LongFieldsAreReadWhole)
{
    const std::string zeros(200, '0');
    const std::string spaces(200, ' ');
    ExpectParses({
        {zeros + "7.3." + zeros + "2000", kOrderDayMonthYear, true, 7, 3, 2000},
        {spaces + "7.3.2000" + std::string(200, 'x'), kOrderDayMonthYear, true, 7, 3, 2000},
        {"7.3." + zeros, kOrderDayMonthYear, false, 7, 3, 0},
    });
}

// These texts fail before anything is written: more than three fields, a
// number beyond the 32-bit range (never wrapped into a valid date), or a date
// order that only a damaged file brings.
TEST(ParseDate, FailsWithoutWriting)
{
    ExpectParses({
        {"7.3.2000.5", kOrderDayMonthYear, false, kBefore, kBefore, kBefore},
        {"....", kOrderDayMonthYear, false, kBefore, kBefore, kBefore},
        {std::string(50, '/'), kOrderDayMonthYear, false, kBefore, kBefore, kBefore},
        {"1.1.1.", kOrderYearMonthDay, false, kBefore, kBefore, kBefore},
        {"2147483648.1.2000", kOrderDayMonthYear, false, kBefore, kBefore, kBefore},
        {"-7.3.2000", kOrderDayMonthYear, false, kBefore, kBefore, kBefore},  // the hyphen ends an empty field
        {"7.3.4294969296", kOrderDayMonthYear, false, kBefore, kBefore, kBefore},  // 2^32 + 2000
        {"7.3." + std::string(60, '9'), kOrderDayMonthYear, false, kBefore, kBefore, kBefore},
        {"7.3.2000", 0, false, kBefore, kBefore, kBefore},
        {"7.3.2000", 4, false, kBefore, kBefore, kBefore},
        {"7.3.2000", -1, false, kBefore, kBefore, kBefore},
    });
}

// The hyphen is always a boundary in the program; with other boundaries a field
// may carry a minus sign, and the 32-bit range holds on that side as well.
TEST(ParseDate, MinusSignWhereTheHyphenIsNoBoundary)
{
    ExpectParses({
        {"-7.3.2000", kOrderDayMonthYear, false, -7, 3, 2000},
        {"-2147483648.1.2000", kOrderDayMonthYear, false, std::numeric_limits<std::int32_t>::min(), 1, 2000},
        {"-2147483649.1.2000", kOrderDayMonthYear, false, kBefore, kBefore, kBefore},
        {"--7.3.2000", kOrderDayMonthYear, false, 0, 3, 2000},
    }, ".");
}

TEST(ParseDate, SeparatorCharacterJoinsTheBoundaries)
{
    ExpectParses({
        {"5;3;2000", kOrderDayMonthYear, true, 5, 3, 2000},
        {"5.3.2000", kOrderDayMonthYear, true, 5, 3, 2000},
        {"5;3.2000", kOrderDayMonthYear, true, 5, 3, 2000},
    }, DateBoundaries(';'));
    ExpectParses({{"5;3;2000", kOrderDayMonthYear, false, 5, 0, 0}});

    EXPECT_EQ(DateBoundaries('.'), kSeparatorSet);
    EXPECT_EQ(DateBoundaries('-'), kSeparatorSet);
    EXPECT_EQ(DateBoundaries('\0'), kSeparatorSet);  // a terminator never splits a text
}

// A date written YYYY-MM-DD reads in every date order and with any separator
// character; texts that were valid dates in the order before keep their reading,
// and a text that is no ISO date fails as before.
TEST(ParseDate, ReadsIsoDatesInEveryOrder)
{
    for (const std::string_view boundaries : {kSeparatorSet, std::string_view(";"), std::string_view("2")}) {
        for (const std::int32_t order : {kOrderDayMonthYear, kOrderMonthDayYear, kOrderYearMonthDay}) {
            ExpectParses({
                {"2026-12-24", order, true, 24, 12, 2026},
                {"2000-02-29", order, true, 29, 2, 2000},
                {"0001-01-01", order, true, 1, 1, 1},
                {"2999-12-31", order, true, 31, 12, 2999},
            }, boundaries);
        }
    }
    ExpectParses({
        // Valid in the order, so read in the order.
        {"0012-03-04", kOrderDayMonthYear, true, 12, 3, 4},
        {"0012-03-04", kOrderMonthDayYear, true, 3, 12, 4},
        {"0012-03-04", kOrderYearMonthDay, true, 4, 3, 12},
        // No valid ISO date: the outputs of the reading in the order.
        {"2026-02-30", kOrderDayMonthYear, false, 2026, 2, 30},
        {"2026-02-30", kOrderMonthDayYear, false, 2, 2026, 30},
        {"1900-02-29", kOrderDayMonthYear, false, 1900, 2, 29},
        {"0000-01-01", kOrderDayMonthYear, false, 0, 1, 1},
        {"3000-01-01", kOrderMonthDayYear, false, 1, 3000, 1},
        // Not in the ISO form: four, two and two digits with hyphens, nothing else.
        {"2026-3-1", kOrderDayMonthYear, false, 2026, 3, 1},
        {"2026/12/24", kOrderDayMonthYear, false, 2026, 12, 24},
        {" 2026-12-24", kOrderDayMonthYear, false, 2026, 12, 24},
        {"2026-12-24 ", kOrderMonthDayYear, false, 12, 2026, 24},
        {"2026-12-2x", kOrderDayMonthYear, false, 2026, 12, 2},
        {"2026-12-24", 4, false, kBefore, kBefore, kBefore},
    });
}

TEST(ReadIsoDate, ValidDatesOfTheFormOnly)
{
    EXPECT_EQ(ReadIsoDate("2026-12-24"), (Date{2026, 12, 24}));
    EXPECT_EQ(ReadIsoDate("0099-01-31"), (Date{99, 1, 31}));
    for (const char* text : {"2026-13-01", "2026-00-10", "2026-04-31", "2026-12-24x", "2026-12-2", "20261-12-24",
                             "2026_12_24", "", "abcd-ef-gh", "२०२६-१२-२४"})
        EXPECT_EQ(ReadIsoDate(text), std::nullopt) << text;
}

// What FormatDate writes for a valid date reads back as that date, in every
// order and with every separator character but a digit or the null character.
// The years are those where the number of digits changes, and all of 2000.
TEST(ParseDate, ReadsBackWhatFormatDateWrites)
{
    std::vector<Date> dates;
    for (const std::int32_t year : {1, 9, 10, 99, 100, 999, 1000, 2999}) {
        dates.push_back({year, 1, 1});
        dates.push_back({year, 12, 31});
    }
    for (std::int32_t month = 1; month <= kMonths; ++month)
        for (std::int32_t day = 1; day <= GetMonthLength(2000, month - 1); ++day)
            dates.push_back({2000, month, day});

    for (int code = 1; code < 256; ++code) {
        const char separator = static_cast<char>(code);
        if (separator >= '0' && separator <= '9')
            continue;
        const std::string boundaries = DateBoundaries(separator);
        for (const std::int32_t order : {kOrderDayMonthYear, kOrderMonthDayYear, kOrderYearMonthDay}) {
            for (const Date& date : dates) {
                std::string text;
                ASSERT_TRUE(FormatDate(text, date, order, separator));
                Date read;
                ASSERT_TRUE(ParseDate(text, read, order, boundaries)) << code << " \"" << text << '"';
                ASSERT_EQ(read, date) << code << " \"" << text << '"';
            }
        }
    }
}

}  // namespace
}  // namespace tembrik
