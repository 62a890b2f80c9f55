// The bytes of calendar files, written from the file's layout alone: the
// answer the tests compare the program's files with, and the files, good or
// damaged, they hand it. Every number is a little-endian 4-byte integer.
//
// The header: year, separator byte, date order, index of the last rule in use.
// Then one record per rule: start day, month, year, end day, month, year, and
// the weekday flags Sunday to Saturday.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "calendar/Calendar.h"

inline std::string Int32Bytes(std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>((bits >> shift) & 0xFF);
    return bytes;
}

// The last rule index is given apart from the records, so that a file may
// promise more or fewer rules than follow.
inline std::string CalendarHeaderBytes(std::int32_t year, char separator, std::int32_t order, std::int32_t lastRule)
{
    return Int32Bytes(year) + separator + Int32Bytes(order) + Int32Bytes(lastRule);
}

// One rule record, its fields in the file's order.
struct FileRule {
    std::int32_t startDay, startMonth, startYear, endDay, endMonth, endYear;
    std::array<std::int32_t, tembrik::kWeekdays> weekdays;
};

// The record of one of the program's rules, field by field by name.
inline FileRule FileRuleOf(const tembrik::HolidayRule& rule)
{
    return {rule.startDay, rule.startMonth, rule.startYear, rule.endDay, rule.endMonth, rule.endYear, rule.weekdays};
}

inline std::string RuleRecordBytes(const FileRule& rule)
{
    std::string bytes;
    for (std::int32_t field :
         {rule.startDay, rule.startMonth, rule.startYear, rule.endDay, rule.endMonth, rule.endYear})
        bytes += Int32Bytes(field);
    for (std::int32_t flag : rule.weekdays)
        bytes += Int32Bytes(flag);
    return bytes;
}

// A whole file whose last rule index is that of the last of `rules`.
inline std::string CalendarFileBytes(std::int32_t year, char separator, std::int32_t order,
                                     const std::vector<FileRule>& rules)
{
    std::string bytes = CalendarHeaderBytes(year, separator, order, static_cast<std::int32_t>(rules.size()) - 1);
    for (const FileRule& rule : rules)
        bytes += RuleRecordBytes(rule);
    return bytes;
}
