#include "calendar/CalendarFile.h"

#include <algorithm>
#include <array>

#include "calendar/Today.h"

namespace tembrik {

namespace {

void PutInt(std::string& out, std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        out += static_cast<char>((bits >> shift) & 0xFF);
}

// Reads fields from the front of the bytes; `cutShort` once a field did not fit.
class FieldReader {
public:
    explicit FieldReader(std::string_view bytes) : m_bytes(bytes) {}

    std::int32_t Int()
    {
        if (m_bytes.size() < 4) {
            m_cutShort = true;
            return 0;
        }
        std::uint32_t bits = 0;
        for (int i = 3; i >= 0; --i)
            bits = (bits << 8) | static_cast<unsigned char>(m_bytes[static_cast<std::size_t>(i)]);
        m_bytes.remove_prefix(4);
        return static_cast<std::int32_t>(bits);
    }

    char Byte()
    {
        if (m_bytes.empty()) {
            m_cutShort = true;
            return 0;
        }
        const char value = m_bytes.front();
        m_bytes.remove_prefix(1);
        return value;
    }

    bool CutShort() const { return m_cutShort; }

private:
    std::string_view m_bytes;
    bool m_cutShort = false;
};

// The file keeps a rule's start date, then its end date, each as day, month, year.
void PutRule(std::string& out, const HolidayRule& rule)
{
    for (std::int32_t field : {rule.startDay, rule.startMonth, rule.startYear, rule.endDay, rule.endMonth, rule.endYear})
        PutInt(out, field);
    for (std::int32_t flag : rule.weekdays)
        PutInt(out, flag);
}

HolidayRule ReadRule(FieldReader& in)
{
    HolidayRule rule;
    rule.startDay = in.Int();
    rule.startMonth = in.Int();
    rule.startYear = in.Int();
    rule.endDay = in.Int();
    rule.endMonth = in.Int();
    rule.endYear = in.Int();
    for (std::int32_t& flag : rule.weekdays)
        flag = in.Int();
    return rule;
}

bool IsUsableSeparator(char separator)
{
    return separator != '\0' && (separator < '0' || separator > '9');
}

bool IsUsableHeader(const CalendarFile& header)
{
    return header.year >= kFirstYear && header.year <= kLastYear && IsUsableSeparator(header.separator) &&
           header.dateOrder >= kOrderDayMonthYear && header.dateOrder <= kOrderYearMonthDay &&
           header.table.lastRuleIndex >= -1 && header.table.lastRuleIndex <= kLastRuleSlot;
}

}  // namespace

CalendarFile NewCalendar()
{
    CalendarFile calendar;
    calendar.year = Today().year;
    calendar.table.rules[0] = MakeBaseRule();
    calendar.table.lastRuleIndex = 0;
    return calendar;
}

std::string WriteCalendarFile(const CalendarFile& calendar)
{
    const std::int32_t last = calendar.table.lastRuleIndex;
    const std::int32_t stored = std::clamp(last + 1, 0, kRuleCount);
    std::string out;
    out.reserve(kCalendarHeaderSize + kRuleRecordSize * static_cast<std::size_t>(stored));
    PutInt(out, calendar.year);
    out += calendar.separator;
    PutInt(out, calendar.dateOrder);
    PutInt(out, last);
    for (std::int32_t i = 0; i < stored; ++i)
        PutRule(out, calendar.table.rules[static_cast<std::size_t>(i)]);
    return out;
}

CalendarFileError ReadCalendarFile(std::string_view bytes, CalendarFile& calendar)
{
    FieldReader in(bytes);
    CalendarFile header;
    header.year = in.Int();
    header.separator = in.Byte();
    header.dateOrder = in.Int();
    header.table.lastRuleIndex = in.Int();
    if (in.CutShort())
        return CalendarFileError::kCutShort;
    if (!IsUsableHeader(header))
        return CalendarFileError::kBadValue;
    const std::int32_t last = header.table.lastRuleIndex;
    std::array<HolidayRule, kRuleCount> rules;
    for (std::int32_t i = 0; i <= last; ++i)
        rules[static_cast<std::size_t>(i)] = ReadRule(in);
    if (in.CutShort())
        return CalendarFileError::kCutShort;

    calendar.year = header.year;
    calendar.separator = header.separator;
    calendar.dateOrder = header.dateOrder;
    calendar.table.lastRuleIndex = last;
    std::copy_n(rules.begin(), last + 1, calendar.table.rules.begin());
    return CalendarFileError::kNone;
}

}  // namespace tembrik
