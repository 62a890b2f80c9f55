// The calendar file's bytes, written and read without any window code.
#include "calendar/CalendarFile.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>

#include "tests/calendar/CalendarFileBytes.h"
#include "tests/calendar/RuleFixture.h"

namespace {

using tembrik::CalendarFile;
using tembrik::CalendarFileError;

// Builds a calendar whose last rule index is 2, so three records are written: slot 0 keeps the
// rule NewCalendar gives, and slots 1 and 2 are set here. Rule 2 holds a day of -5, a month of 13,
// the 32-bit extremes as years and a weekday flag of 7, and the next test reads it back unchanged.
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

// Compares every slot of the rule table, not only those up to the last rule index, so slots a read
// should leave alone are checked too.
void ExpectSame(const CalendarFile& a, const CalendarFile& b)
{
    EXPECT_EQ(a.year, b.year);
    EXPECT_EQ(a.separator, b.separator);
    EXPECT_EQ(a.dateOrder, b.dateOrder);
    EXPECT_EQ(a.table.lastRuleIndex, b.table.lastRuleIndex);
    for (std::size_t i = 0; i < a.table.rules.size(); ++i)
        EXPECT_EQ(a.table.rules[i], b.table.rules[i]) << "rule " << i;
}

// 65 bytes are the 13-byte header (year 4, separator 1, order 4, last rule index 4) plus one
// 52-byte record of thirteen 4-byte integers.
TEST(CalendarFileBytes, NewCalendarIsSixtyFiveKnownBytes)
{
    const std::string expected = CalendarFileBytes(2000, '.', 2, {{1, 1, 1, 31, 12, 2999, {1, 0, 0, 0, 0, 0, 0}}});
    EXPECT_EQ(tembrik::WriteCalendarFile(tembrik::NewCalendar()), expected);
}

TEST(CalendarFileBytes, FieldsKeepTheirPlacesAndReadBack)
{
    const CalendarFile written = ThreeRules();
    const std::string bytes = tembrik::WriteCalendarFile(written);
    // 13 + 3 * 52 = 169 bytes, with no blocks after the rules.
    ASSERT_EQ(bytes.size(), tembrik::kCalendarHeaderSize + 3 * tembrik::kRuleRecordSize);
    // Rule 2 starts day, month, year; the smallest year is 00 00 00 80.
    EXPECT_EQ(bytes.substr(13 + 2 * 52, 12), Int32Bytes(-5) + Int32Bytes(13) + std::string("\0\0\0\x80", 4));

    // Slot 50 is filled before reading so the read can be seen to overwrite only the slots up to
    // the file's last rule index.
    CalendarFile read = tembrik::NewCalendar();
    read.table.rules[50] = tembrik::Rule(7, 7, 7, 7, 7, 7, {1, 1, 1, 1, 1, 1, 1});
    CalendarFile expected = written;
    expected.table.rules[50] = read.table.rules[50];  // rules beyond the file keep theirs
    bool damaged = false;
    // The trailing text cannot be read as a block, yet the read still succeeds and only sets the
    // damaged flag.
    ASSERT_EQ(tembrik::ReadCalendarFile(bytes + "trailing bytes", read, &damaged), CalendarFileError::kNone);
    ExpectSame(read, expected);
    EXPECT_TRUE(damaged);  // bytes after the rules that are no block
}

TEST(CalendarFileBytes, FullTableAndEmptyTable)
{
    CalendarFile full = tembrik::NewCalendar();
    // Each slot carries its own index in its days, so a record read into the wrong slot fails the
    // comparison.
    for (int i = 0; i < tembrik::kRuleCount; ++i)
        full.table.rules[static_cast<std::size_t>(i)] = tembrik::Rule(i, 1, 2000, i, 2, 2000, {i % 2, 0, 0, 0, 0, 0, 1});
    full.table.lastRuleIndex = tembrik::kLastRuleSlot;
    const std::string bytes = tembrik::WriteCalendarFile(full);
    EXPECT_EQ(bytes.size(), tembrik::kLargestRules);
    CalendarFile read = tembrik::NewCalendar();
    ASSERT_EQ(tembrik::ReadCalendarFile(bytes, read), CalendarFileError::kNone);
    ExpectSame(read, full);

    CalendarFile none = tembrik::NewCalendar();
    // An index of -1 writes no records: the file is the 13-byte header alone.
    none.table.lastRuleIndex = -1;
    EXPECT_EQ(tembrik::WriteCalendarFile(none), CalendarHeaderBytes(2000, '.', 2, -1));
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
    // Every prefix of the 169-byte file, from empty up to one byte short, header included, is
    // refused as cut short.
    for (std::size_t size = 0; size < good.size(); ++size)
        cases.push_back({good.substr(0, size), CalendarFileError::kCutShort});
    // Each header carries one value out of range: year 0, 3000 or -1, a NUL or digit separator,
    // order 0 or 4, or a last rule index of -2, 100 or the largest int. The good records follow
    // it, so only that header value is at fault.
    for (const std::string& header :
         {CalendarHeaderBytes(0, '.', 2, 0), CalendarHeaderBytes(3000, '.', 2, 0), CalendarHeaderBytes(-1, '.', 2, 0),
          CalendarHeaderBytes(2000, '\0', 2, 0), CalendarHeaderBytes(2000, '0', 2, 0), CalendarHeaderBytes(2000, '9', 2, 0),
          CalendarHeaderBytes(2000, '.', 0, 0), CalendarHeaderBytes(2000, '.', 4, 0), CalendarHeaderBytes(2000, '.', 2, -2),
          CalendarHeaderBytes(2000, '.', 2, 100), CalendarHeaderBytes(2000, '.', 2, 0x7FFFFFFF)})
        cases.push_back({header + good.substr(13), CalendarFileError::kBadValue});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bytes.size() << " bytes");
        CalendarFile calendar = tembrik::NewCalendar();
        EXPECT_EQ(tembrik::ReadCalendarFile(c.bytes, calendar), c.error);
        // A fresh NewCalendar is the baseline, since every case starts from one.
        ExpectSame(calendar, tembrik::NewCalendar());
    }
}

TEST(CalendarFileBytes, AnySeparatorButNulAndDigitsIsTaken)
{
    // Order 1 and a last rule index of -1 make a header-only file that is valid apart from the
    // separator under test.
    for (int byte = 1; byte < 256; ++byte) {
        if (byte >= '0' && byte <= '9')
            continue;
        CalendarFile calendar = tembrik::NewCalendar();
        ASSERT_EQ(tembrik::ReadCalendarFile(CalendarHeaderBytes(2000, static_cast<char>(byte), 1, -1), calendar),
                  CalendarFileError::kNone)
            << byte;
        EXPECT_EQ(calendar.separator, static_cast<char>(byte));
    }
}

// ---- The blocks after the rules ----

std::string Block(std::string_view tag, std::string_view content, std::uint32_t checksum)
{
    // A block is a 4-byte tag, the content's length, the content, then the checksum: 12 bytes plus
    // the content.
    return std::string(tag) + Int32Bytes(static_cast<std::int32_t>(content.size())) + std::string(content) +
           Int32Bytes(static_cast<std::int32_t>(checksum));
}

// Checksums from Python's zlib.crc32 of the tag and the content.
const std::string kRegionBlock = Block("REGN", "\x03"
                                               "DE-BY",
                                       0x9a4288d7);
// 4 + 4 + 5 + 4 = 17 bytes.
const std::string kOtherBlock = Block("XTRA", "hello", 0x7e937a30);

CalendarFile WithRegionAndDays()
{
    CalendarFile calendar = ThreeRules();
    calendar.region = "DE-BY";
    calendar.regionTypes = tembrik::kPublicHoliday | tembrik::kBankHoliday;
    // Two names on the same date check that duplicates of a date and their order survive the round
    // trip.
    calendar.namedDays = {{{2026, 12, 24}, "Betriebsruhe"}, {{2026, 12, 24}, "Heiligabend"}, {{2027, 1, 2}, "Brücke"}};
    return calendar;
}

void ExpectSameBlocks(const CalendarFile& a, const CalendarFile& b)
{
    EXPECT_EQ(a.region, b.region);
    EXPECT_EQ(a.regionTypes, b.regionTypes);
    EXPECT_EQ(a.namedDays, b.namedDays);
    EXPECT_EQ(a.otherBlocks, b.otherBlocks);
}

TEST(CalendarFileBlocks, RegionAndNamedDaysReadBackAfterTheRulesAsTheyWere)
{
    const CalendarFile written = WithRegionAndDays();
    const std::string bytes = tembrik::WriteCalendarFile(written);
    // The header and the rules are the bytes of the same calendar without
    // them, so that a reader of that layout reads the same rules.
    const std::string rulesOnly = tembrik::WriteCalendarFile(ThreeRules());
    // The blocks come after the unchanged rule bytes, the region block first.
    ASSERT_GT(bytes.size(), rulesOnly.size());
    EXPECT_EQ(bytes.substr(0, rulesOnly.size()), rulesOnly);
    EXPECT_EQ(bytes.substr(rulesOnly.size(), kRegionBlock.size()), kRegionBlock);

    CalendarFile read = tembrik::NewCalendar();
    // Starts true so the test shows that a clean read clears the flag.
    bool damaged = true;
    ASSERT_EQ(tembrik::ReadCalendarFile(bytes, read, &damaged), CalendarFileError::kNone);
    EXPECT_FALSE(damaged);
    ExpectSame(read, written);
    ExpectSameBlocks(read, written);
    // Writing what was read gives the same bytes again.
    EXPECT_EQ(tembrik::WriteCalendarFile(read), bytes);
}

TEST(CalendarFileBlocks, CalendarWithoutRegionOrDaysIsTheRulesAlone)
{
    CalendarFile calendar = ThreeRules();
    // Only the header and the three records remain: 169 bytes.
    calendar.regionTypes = tembrik::kEveryHolidayType;  // no region: the types are not written
    EXPECT_EQ(tembrik::WriteCalendarFile(calendar).size(), 13 + 3 * 52);
}

TEST(CalendarFileBlocks, BlocksOfOtherTagsAreKeptThroughReadAndWrite)
{
    // The unknown block comes before the region block here; writing puts the region block first
    // and the kept block after it.
    const std::string bytes = tembrik::WriteCalendarFile(ThreeRules()) + kOtherBlock + kRegionBlock;
    CalendarFile read = tembrik::NewCalendar();
    bool damaged = true;
    ASSERT_EQ(tembrik::ReadCalendarFile(bytes, read, &damaged), CalendarFileError::kNone);
    EXPECT_FALSE(damaged);
    EXPECT_EQ(read.region, "DE-BY");
    ASSERT_EQ(read.otherBlocks.size(), 1u);
    // Written back after the blocks this version knows.
    EXPECT_EQ(tembrik::WriteCalendarFile(read), tembrik::WriteCalendarFile(ThreeRules()) + kRegionBlock + kOtherBlock);
}

// A damaged block and everything after it are dropped and told of; the rules,
// and the blocks before it, load all the same.
TEST(CalendarFileBlocks, DamagedBlockIsReportedAndTheRulesStillLoad)
{
    const std::string rules = tembrik::WriteCalendarFile(ThreeRules());
    std::string badChecksum = kOtherBlock;
    // Byte 10 lies in the content "hello" (tag at 0–3, length at 4–7), so the stored checksum no
    // longer matches.
    badChecksum[10] ^= 1;
    std::string longerThanTheFile = kOtherBlock;
    // The low byte of the length goes from 5 to 100, more than the bytes left in the file.
    longerThanTheFile[4] = 100;
    struct Case {
        const char* name;
        std::string after;
        std::string region;  // what is left of the blocks
        std::size_t otherBlocks;
    };
    // The region and the count of kept blocks are what remains after the damaged block. A second
    // region block counts as damage, and the first one stays.
    const Case cases[] = {
        {"cut short", kOtherBlock.substr(0, kOtherBlock.size() - 1), "", 0},
        {"shorter than a frame", std::string(7, '\xFF'), "", 0},
        {"wrong checksum", badChecksum, "", 0},
        {"length beyond the file", longerThanTheFile, "", 0},
        {"region block of a bad code", Block("REGN", "\x01"
                                                    "DE BY",
                                             0xdf52ba8f),
         "", 0},
        {"second region block", kRegionBlock + kRegionBlock, "DE-BY", 0},
        {"damage after good blocks", kRegionBlock + kOtherBlock + badChecksum, "DE-BY", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CalendarFile read = tembrik::NewCalendar();
        bool damaged = false;
        ASSERT_EQ(tembrik::ReadCalendarFile(rules + c.after, read, &damaged), CalendarFileError::kNone);
        EXPECT_TRUE(damaged);
        // In every case the header and the three rules load as written.
        ExpectSame(read, ThreeRules());
        EXPECT_EQ(read.region, c.region);
        EXPECT_EQ(read.otherBlocks.size(), c.otherBlocks);
        EXPECT_TRUE(read.namedDays.empty());
    }
}

TEST(CalendarFileBlocks, NamedDaysBlockRefusesWhatNoCalendarHolds)
{
    const auto daysBlock = [](const tembrik::NamedHoliday& day) {
        CalendarFile calendar = ThreeRules();
        calendar.namedDays = {day};
        // Cuts off the 169 bytes of header and rules, leaving only the named-days block, since
        // this calendar has no region.
        return tembrik::WriteCalendarFile(calendar).substr(13 + 3 * 52);
    };
    // Written by this version, then checked on reading: a date no calendar has.
    for (const tembrik::Date& date : {tembrik::Date{2026, 2, 29}, tembrik::Date{3000, 1, 1}, tembrik::Date{2026, 13, 1}}) {
        CalendarFile read = tembrik::NewCalendar();
        bool damaged = false;
        ASSERT_EQ(tembrik::ReadCalendarFile(tembrik::WriteCalendarFile(ThreeRules()) + daysBlock({date, "x"}), read,
                                            &damaged),
                  CalendarFileError::kNone);
        EXPECT_TRUE(damaged) << date.year << "-" << date.month << "-" << date.day;
        EXPECT_TRUE(read.namedDays.empty());
    }
}

}  // namespace
