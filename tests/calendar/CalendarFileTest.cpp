// The calendar file's bytes, written and read without any window code.
#include "calendar/CalendarFile.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "tests/calendar/RuleFixture.h"

namespace {

using tembrik::CalendarFile;
using tembrik::CalendarFileError;

std::string Int(std::int32_t value)
{
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>((static_cast<std::uint32_t>(value) >> shift) & 0xFF);
    return bytes;
}

std::string Header(std::int32_t year, char separator, std::int32_t order, std::int32_t last)
{
    return Int(year) + separator + Int(order) + Int(last);
}

CalendarFile ThreeRules()
{
    CalendarFile calendar = tembrik::NewCalendar();
    calendar.year = 2024;
    calendar.separator = '/';
    calendar.dateOrder = tembrik::kOrderDayMonthYear;
    calendar.table.rules[1] = tembrik::Rule(1, 1, 2024, 31, 12, 2024, {1, 0, 0, 0, 0, 0, 1});
    calendar.table.rules[2] = tembrik::Rule(-5, 13, std::numeric_limits<std::int32_t>::min(), 40, 0,
                                            std::numeric_limits<std::int32_t>::max(), {0, 1, 0, 0, 0, 0, 7});
    calendar.table.lastRuleIndex = 2;
    return calendar;
}

void ExpectSame(const CalendarFile& a, const CalendarFile& b)
{
    EXPECT_EQ(a.year, b.year);
    EXPECT_EQ(a.separator, b.separator);
    EXPECT_EQ(a.dateOrder, b.dateOrder);
    EXPECT_EQ(a.table.lastRuleIndex, b.table.lastRuleIndex);
    for (std::size_t i = 0; i < a.table.rules.size(); ++i)
        EXPECT_EQ(a.table.rules[i], b.table.rules[i]) << "rule " << i;
}

TEST(CalendarFileBytes, NewCalendarIsSixtyFiveKnownBytes)
{
    const std::string expected = Header(2000, '.', 2, 0) + Int(1) + Int(1) + Int(1) + Int(31) + Int(12) +
                                 Int(2999) + Int(1) + std::string(24, '\0');
    EXPECT_EQ(tembrik::WriteCalendarFile(tembrik::NewCalendar()), expected);
}

TEST(CalendarFileBytes, FieldsKeepTheirPlacesAndReadBack)
{
    const CalendarFile written = ThreeRules();
    const std::string bytes = tembrik::WriteCalendarFile(written);
    ASSERT_EQ(bytes.size(), tembrik::kCalendarHeaderSize + 3 * tembrik::kRuleRecordSize);
    // Rule 2 starts day, month, year; the smallest year is 00 00 00 80.
    EXPECT_EQ(bytes.substr(13 + 2 * 52, 12), Int(-5) + Int(13) + std::string("\0\0\0\x80", 4));

    CalendarFile read = tembrik::NewCalendar();
    read.table.rules[50] = tembrik::Rule(7, 7, 7, 7, 7, 7, {1, 1, 1, 1, 1, 1, 1});
    CalendarFile expected = written;
    expected.table.rules[50] = read.table.rules[50];  // rules beyond the file keep theirs
    ASSERT_EQ(tembrik::ReadCalendarFile(bytes + "trailing bytes", read), CalendarFileError::kNone);
    ExpectSame(read, expected);
}

TEST(CalendarFileBytes, FullTableAndEmptyTable)
{
    CalendarFile full = tembrik::NewCalendar();
    for (int i = 0; i < tembrik::kRuleCount; ++i)
        full.table.rules[static_cast<std::size_t>(i)] = tembrik::Rule(i, 1, 2000, i, 2, 2000, {i % 2, 0, 0, 0, 0, 0, 1});
    full.table.lastRuleIndex = tembrik::kLastRuleSlot;
    const std::string bytes = tembrik::WriteCalendarFile(full);
    EXPECT_EQ(bytes.size(), tembrik::kLargestCalendarFile);
    CalendarFile read = tembrik::NewCalendar();
    ASSERT_EQ(tembrik::ReadCalendarFile(bytes, read), CalendarFileError::kNone);
    ExpectSame(read, full);

    CalendarFile none = tembrik::NewCalendar();
    none.table.lastRuleIndex = -1;
    EXPECT_EQ(tembrik::WriteCalendarFile(none), Header(2000, '.', 2, -1));
}

// Every refusal leaves the calendar exactly as it was.
TEST(CalendarFileBytes, RefusedFilesChangeNothing)
{
    const std::string good = tembrik::WriteCalendarFile(ThreeRules());
    struct Case {
        std::string bytes;
        CalendarFileError error;
    };
    std::vector<Case> cases;
    for (std::size_t size = 0; size < good.size(); ++size)
        cases.push_back({good.substr(0, size), CalendarFileError::kCutShort});
    for (const std::string& header :
         {Header(0, '.', 2, 0), Header(3000, '.', 2, 0), Header(-1, '.', 2, 0), Header(2000, '\0', 2, 0),
          Header(2000, '0', 2, 0), Header(2000, '9', 2, 0), Header(2000, '.', 0, 0), Header(2000, '.', 4, 0),
          Header(2000, '.', 2, -2), Header(2000, '.', 2, 100), Header(2000, '.', 2, 0x7FFFFFFF)})
        cases.push_back({header + good.substr(13), CalendarFileError::kBadValue});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bytes.size() << " bytes");
        CalendarFile calendar = tembrik::NewCalendar();
        EXPECT_EQ(tembrik::ReadCalendarFile(c.bytes, calendar), c.error);
        ExpectSame(calendar, tembrik::NewCalendar());
    }
}

TEST(CalendarFileBytes, AnySeparatorButNulAndDigitsIsTaken)
{
    for (int byte = 1; byte < 256; ++byte) {
        if (byte >= '0' && byte <= '9')
            continue;
        CalendarFile calendar = tembrik::NewCalendar();
        ASSERT_EQ(tembrik::ReadCalendarFile(Header(2000, static_cast<char>(byte), 1, -1), calendar),
                  CalendarFileError::kNone)
            << byte;
        EXPECT_EQ(calendar.separator, static_cast<char>(byte));
    }
}

}  // namespace
