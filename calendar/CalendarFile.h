// The calendar file: the shown year, the separator byte, the date order and the
// rules in use, as a flat little-endian record with no signature and no padding.
//   offset 0  year (4 bytes)      offset 4  separator (1 byte)
//   offset 5  date order (4)      offset 9  last rule index L (4)
//   offset 13 rules 0..L, 52 bytes each: start day, month, year, end day, month,
//             year, then the weekday flags Sunday to Saturday (4 bytes each)
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calendar/Calendar.h"

namespace tembrik {

constexpr std::size_t kCalendarHeaderSize = 13;
constexpr std::size_t kRuleRecordSize = 52;
// Everything a calendar file can hold; any bytes after that are never read.
constexpr std::size_t kLargestCalendarFile = kCalendarHeaderSize + kRuleRecordSize * kRuleCount;

// What a calendar file holds.
struct CalendarFile {
    std::int32_t year = 2000;
    char separator = kDefaultSeparator;
    std::int32_t dateOrder = kOrderMonthDayYear;
    RuleTable table;  // rules 0..lastRuleIndex are in the file
};

// A new calendar: this year (Today), month.day.year with ".", and the base rule.
CalendarFile NewCalendar();

// The file's bytes: 13 + 52 * (L + 1) of them, rules 0..L (none when L < 0; at
// most the 100 slots).
std::string WriteCalendarFile(const CalendarFile& calendar);

enum class CalendarFileError {
    kNone,
    kCutShort,  // the bytes end before a field
    kBadValue,  // a field holds what no calendar can take
};

// Reads the bytes into `calendar`; bytes after the last rule are ignored. A file is
// refused whole, leaving `calendar` as it was, when it is cut short or holds a year
// outside 1..2999, a NUL or digit separator (dates could not be read back), a date
// order outside 1..3 or a last rule index outside -1..99. The rules above the
// file's last index keep what they held.
CalendarFileError ReadCalendarFile(std::string_view bytes, CalendarFile& calendar);

}  // namespace tembrik
