// The calendar file: the shown year, the separator byte, the date order and the
// rules in use, as a flat little-endian record with no signature and no padding.
//   offset 0  year (4 bytes)      offset 4  separator (1 byte)
//   offset 5  date order (4)      offset 9  last rule index L (4)
//   offset 13 rules 0..L, 52 bytes each: start day, month, year, end day, month,
//             year, then the weekday flags Sunday to Saturday (4 bytes each)
// After the last rule, where readers of that layout stop, come blocks, each
//   4 bytes tag, 4 bytes length N, N bytes content, 4 bytes CRC-32 of tag and content
// so that a version that does not know a tag skips its block (and keeps it):
//   "REGN" the public-holiday region: 1 byte the counted types, then its code
//   "DAYS" named holidays of the calendar's own: 4 bytes count, then for each
//          4 bytes year, 1 byte month, 1 byte day, 2 bytes length, UTF-8 name
// A calendar without a region or named days has no block: its file is the
// header and the rules alone.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/Calendar.h"
#include "calendar/PublicHolidays.h"

namespace tembrik {

constexpr std::size_t kCalendarHeaderSize = 13;
constexpr std::size_t kRuleRecordSize = 52;
constexpr std::size_t kLargestRules = kCalendarHeaderSize + kRuleRecordSize * kRuleCount;
// Room for the blocks after the rules; any bytes beyond are never read.
constexpr std::size_t kLargestBlocks = 4 * 1024 * 1024;
constexpr std::size_t kLargestCalendarFile = kLargestRules + kLargestBlocks;
// The most named days a calendar holds, and the longest name (in bytes).
constexpr std::size_t kMostNamedDays = 20000;
constexpr std::size_t kLongestDayName = 160;

// A holiday that the calendar names itself (one imported from an iCalendar file).
struct NamedHoliday {
    Date date;
    std::string name;
    friend bool operator==(const NamedHoliday&, const NamedHoliday&) = default;
};

// A block of a tag this version does not read, kept to be written back.
struct FileBlock {
    std::array<char, 4> tag{};
    std::string content;
    friend bool operator==(const FileBlock&, const FileBlock&) = default;
};

// What a calendar file holds.
struct CalendarFile {
    std::int32_t year = 2000;
    char separator = kDefaultSeparator;
    std::int32_t dateOrder = kOrderMonthDayYear;
    RuleTable table;  // rules 0..lastRuleIndex are in the file
    std::string region;  // public holidays of this code ("DE-BY"); none when empty
    std::uint8_t regionTypes = kPublicHoliday;  // the kinds of the region's days that count
    std::vector<NamedHoliday> namedDays;  // in date order
    std::vector<FileBlock> otherBlocks;   // in the order read
};

// The named days of the date among days kept in date order.
std::span<const NamedHoliday> NamedDaysOn(const std::vector<NamedHoliday>& days, const Date& date);

// True for a code a region block can hold: 1 to 16 ASCII letters, digits and '-'.
bool IsRegionCode(std::string_view code);

// A new calendar: this year (Today), month.day.year with ".", and the base rule.
CalendarFile NewCalendar();

// The file's bytes: 13 + 52 * (L + 1) of them, rules 0..L (none when L < 0; at
// most the 100 slots), then a block for the region, one for the named days and
// the other blocks, each only where it holds something.
std::string WriteCalendarFile(const CalendarFile& calendar);

enum class CalendarFileError {
    kNone,
    kCutShort,  // the bytes end before a field
    kBadValue,  // a field holds what no calendar can take
};

// Reads the bytes into `calendar`. A file is refused whole, leaving `calendar` as
// it was, when it is cut short or holds a year outside 1..2999, a NUL or digit
// separator (dates could not be read back), a date order outside 1..3 or a last
// rule index outside -1..99. The rules above the file's last index keep what
// they held. The blocks after the rules are read up to the first that is
// damaged (cut short, a wrong checksum, a content that does not read); that one
// and the bytes after it are dropped, `damagedBlocks` (when given) tells of it,
// and the rules load all the same.
CalendarFileError ReadCalendarFile(std::string_view bytes, CalendarFile& calendar, bool* damagedBlocks = nullptr);

}  // namespace tembrik
