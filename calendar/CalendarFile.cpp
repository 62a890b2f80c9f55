/*
 * Turns a CalendarFile into bytes and back. The layout is a fixed header, then rule records, then
 * tagged blocks, all with little-endian integers. Writing appends in that order through PutInt,
 * PutRule and PutBlock. Reading runs a FieldReader over the header and the rules, and a block is
 * kept only after its length and checksum check out and its content reads. The reader fills a
 * local header and rule array first and copies them into the caller's calendar only once the
 * header and every rule have been read.
 */
#include "calendar/CalendarFile.h"

#include <algorithm>
#include <array>

#include "calendar/Today.h"

namespace tembrik {

namespace {

void PutInt(std::string& out, std::int32_t value)
{
    // The value goes through unsigned so the shifts are well defined for negative values, and its
    // lowest byte comes first: 258 gives bytes 02 01 00 00.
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
        // A short read returns 0 and sets the flag, not an error, so a caller can read a run of
        // fields and check CutShort once at the end.
        if (m_bytes.size() < 4) {
            m_cutShort = true;
            return 0;
        }
        std::uint32_t bits = 0;
        // Goes from byte 3 down to byte 0, so byte 0 ends in the lowest bits and PutInt's output
        // reads back unchanged.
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

    std::string Bytes(std::size_t size)
    {
        if (m_bytes.size() < size) {
            m_cutShort = true;
            return {};
        }
        std::string value(m_bytes.substr(0, size));
        m_bytes.remove_prefix(size);
        return value;
    }

    bool CutShort() const { return m_cutShort; }
    bool AtEnd() const { return m_bytes.empty(); }
    std::string_view Rest() const { return m_bytes; }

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

// Reads fields in the same order that PutRule writes them; if the bytes run out, the fields read
// as 0 and the reader's flag is set.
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

// ---- Blocks after the rules ----

constexpr std::array<char, 4> kRegionTag = {'R', 'E', 'G', 'N'};
constexpr std::array<char, 4> kNamedDaysTag = {'D', 'A', 'Y', 'S'};
constexpr std::size_t kBlockFrame = 12;  // tag, length and checksum

// Built at compile time with one entry per byte value, so the checksum loop needs one lookup per
// byte.
constexpr std::array<std::uint32_t, 256> kCrcTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}();

// CRC-32 (as zlib and PNG compute it) of the tag and the content.
std::uint32_t BlockChecksum(const std::array<char, 4>& tag, std::string_view content)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    const auto add = [&crc](std::string_view bytes) {
        for (const char c : bytes)
            crc = kCrcTable[(crc ^ static_cast<unsigned char>(c)) & 0xFF] ^ (crc >> 8);
    };
    // The tag is part of the checksum, so a block whose tag bytes change fails its check just like
    // one whose content changes.
    add(std::string_view(tag.data(), tag.size()));
    add(content);
    return crc ^ 0xFFFFFFFFu;
}

void PutBlock(std::string& out, const std::array<char, 4>& tag, std::string_view content)
{
    out.append(tag.data(), tag.size());
    // The length covers only the content, not the tag, the length field or the checksum; the 12
    // framing bytes are counted apart as kBlockFrame.
    PutInt(out, static_cast<std::int32_t>(content.size()));
    out += content;
    PutInt(out, static_cast<std::int32_t>(BlockChecksum(tag, content)));
}

std::string RegionContent(const CalendarFile& calendar)
{
    // The content is the type mask as one byte followed by the code: mask 1 with "DE-BY" gives 6
    // bytes.
    return static_cast<char>(calendar.regionTypes) + calendar.region;
}

std::string NamedDaysContent(const std::vector<NamedHoliday>& days)
{
    std::string out;
    PutInt(out, static_cast<std::int32_t>(days.size()));
    for (const NamedHoliday& day : days) {
        PutInt(out, day.date.year);
        out += static_cast<char>(day.date.month);
        out += static_cast<char>(day.date.day);
        // A longer name is cut to kLongestDayName bytes, so the reader's length limit accepts
        // everything written here.
        const std::size_t length = std::min(day.name.size(), kLongestDayName);
        out += static_cast<char>(length & 0xFF);
        out += static_cast<char>(length >> 8);
        out.append(day.name, 0, length);
    }
    return out;
}

bool ReadRegion(std::string_view content, CalendarFile& calendar)
{
    if (content.empty())
        return false;
    const auto types = static_cast<std::uint8_t>(content.front());
    const std::string_view code = content.substr(1);
    // A mask of 0, or one with bits outside kEveryHolidayType, is refused, as is any code that
    // IsRegionCode rejects.
    if (types == 0 || (types & ~kEveryHolidayType) != 0 || !IsRegionCode(code))
        return false;
    calendar.regionTypes = types;
    calendar.region = code;
    return true;
}

bool ReadNamedDays(std::string_view content, std::vector<NamedHoliday>& days)
{
    FieldReader in(content);
    const std::int32_t count = in.Int();
    // The count is bounded before reserve, so a damaged count cannot ask for a huge allocation.
    if (in.CutShort() || count < 0 || static_cast<std::size_t>(count) > kMostNamedDays)
        return false;
    std::vector<NamedHoliday> read;
    read.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        NamedHoliday day;
        day.date.year = in.Int();
        day.date.month = static_cast<unsigned char>(in.Byte());
        day.date.day = static_cast<unsigned char>(in.Byte());
        const std::size_t length = static_cast<unsigned char>(in.Byte()) | (static_cast<unsigned char>(in.Byte()) << 8);
        day.name = in.Bytes(length);
        // Each date must be on or after the one before it, and equal dates may repeat, which keeps
        // the sorted order that NamedDaysOn searches.
        if (in.CutShort() || !IsValidDate(day.date) || length > kLongestDayName ||
            (!read.empty() && day.date < read.back().date))
            return false;
        read.push_back(std::move(day));
    }
    // Bytes left over after the counted days make the block count as damaged.
    if (!in.AtEnd())
        return false;
    // The caller's list is replaced only after the whole block has read, so a failure leaves it as
    // it was.
    days = std::move(read);
    return true;
}

// Reads the blocks after the rules into `calendar` up to the first damaged
// one; false when there was one.
bool ReadBlocks(std::string_view bytes, CalendarFile& calendar)
{
    bool regionSeen = false;
    bool daysSeen = false;
    while (!bytes.empty()) {
        // Fewer than 12 bytes cannot hold a tag, a length and a checksum, so the tail is damaged.
        if (bytes.size() < kBlockFrame)
            return false;
        FieldReader frame(bytes.substr(4));
        std::array<char, 4> tag;
        std::copy_n(bytes.begin(), 4, tag.begin());
        const auto length = static_cast<std::uint32_t>(frame.Int());
        // Because at least 12 bytes remain, the subtraction cannot wrap. With 20 bytes left, a
        // length of at most 8 fits, along with the checksum after it.
        if (length > bytes.size() - kBlockFrame)
            return false;
        const std::string_view content = bytes.substr(8, length);
        FieldReader sum(bytes.substr(8 + length));
        if (static_cast<std::uint32_t>(sum.Int()) != BlockChecksum(tag, content))
            return false;
        // The content view points into the underlying bytes rather than into this view, so it
        // stays valid after the prefix is dropped.
        bytes.remove_prefix(kBlockFrame + length);
        if (tag == kRegionTag) {
            // A second block with the same tag counts as damage.
            if (regionSeen || !ReadRegion(content, calendar))
                return false;
            regionSeen = true;
        } else if (tag == kNamedDaysTag) {
            if (daysSeen || !ReadNamedDays(content, calendar.namedDays))
                return false;
            daysSeen = true;
        } else {
            // A block with an unknown tag is kept verbatim, so WriteCalendarFile can write it back
            // in the order it was read.
            calendar.otherBlocks.push_back({tag, std::string(content)});
        }
    }
    return true;
}

bool IsUsableSeparator(char separator)
{
    // Rejects NUL and digits, since neither could separate the numbers of a written date.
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
    // A last index of -1 stores no rules, and an index past the table is capped at kRuleCount
    // records.
    const std::int32_t stored = std::clamp(last + 1, 0, kRuleCount);
    std::string out;
    out.reserve(kCalendarHeaderSize + kRuleRecordSize * static_cast<std::size_t>(stored));
    PutInt(out, calendar.year);
    out += calendar.separator;
    PutInt(out, calendar.dateOrder);
    PutInt(out, last);
    for (std::int32_t i = 0; i < stored; ++i)
        PutRule(out, calendar.table.rules[static_cast<std::size_t>(i)]);
    // An empty region or an empty list of named days writes no block, so such a file is just the
    // header and the rules.
    if (!calendar.region.empty())
        PutBlock(out, kRegionTag, RegionContent(calendar));
    if (!calendar.namedDays.empty())
        PutBlock(out, kNamedDaysTag, NamedDaysContent(calendar.namedDays));
    for (const FileBlock& block : calendar.otherBlocks)
        PutBlock(out, block.tag, block.content);
    return out;
}

std::span<const NamedHoliday> NamedDaysOn(const std::vector<NamedHoliday>& days, const Date& date)
{
    // Binary search over days, which must be sorted by date. It finds the first day not before
    // `date`, then the walk covers the run of equal dates; with no match the span is empty.
    const auto first = std::lower_bound(days.begin(), days.end(), date,
                                        [](const NamedHoliday& day, const Date& d) { return day.date < d; });
    auto last = first;
    while (last != days.end() && last->date == date)
        ++last;
    return {first, last};
}

bool IsRegionCode(std::string_view code)
{
    // The code must be 1 to 16 characters, each an ASCII letter, a digit or '-'.
    return !code.empty() && code.size() <= 16 && std::ranges::all_of(code, [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    });
}

CalendarFileError ReadCalendarFile(std::string_view bytes, CalendarFile& calendar, bool* damagedBlocks)
{
    FieldReader in(bytes);
    CalendarFile header;
    header.year = in.Int();
    header.separator = in.Byte();
    header.dateOrder = in.Int();
    header.table.lastRuleIndex = in.Int();
    // One check after all four header fields is enough, because a short read leaves the flag set.
    if (in.CutShort())
        return CalendarFileError::kCutShort;
    if (!IsUsableHeader(header))
        return CalendarFileError::kBadValue;
    const std::int32_t last = header.table.lastRuleIndex;
    std::array<HolidayRule, kRuleCount> rules;
    // IsUsableHeader has already bounded last to -1..kLastRuleSlot, so the indexes stay inside the
    // array; when last is -1, no rules are read.
    for (std::int32_t i = 0; i <= last; ++i)
        rules[static_cast<std::size_t>(i)] = ReadRule(in);
    if (in.CutShort())
        return CalendarFileError::kCutShort;
    // Blocks before the damaged one are already in the header and are kept; the damage only shows
    // through damagedBlocks.
    const bool blocksRead = ReadBlocks(in.Rest(), header);
    if (damagedBlocks)
        *damagedBlocks = !blocksRead;

    calendar.year = header.year;
    calendar.separator = header.separator;
    calendar.dateOrder = header.dateOrder;
    calendar.table.lastRuleIndex = last;
    // Copies only slots 0..last (none when last is -1), so the slots after them keep what the
    // caller's calendar held.
    std::copy_n(rules.begin(), last + 1, calendar.table.rules.begin());
    calendar.region = std::move(header.region);
    calendar.regionTypes = header.regionTypes;
    calendar.namedDays = std::move(header.namedDays);
    calendar.otherBlocks = std::move(header.otherBlocks);
    return CalendarFileError::kNone;
}

}  // namespace tembrik
