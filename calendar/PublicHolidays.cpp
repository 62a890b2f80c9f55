/*
 * Reads a packed binary holiday table and answers one region's named holiday days. A head with a
 * tag and a year range says where the directory ends. The directory gives each region's code,
 * names and the byte range of its part. A part holds a list of names, series of days (each a date
 * rule with year ranges, or days written out) and lists of codes naming the series each uses.
 * ByteReader reads all of it little-endian and keeps failing once a read runs short, so callers
 * check Failed once after a run of reads. RegionHolidays::Read expands the wanted code's series
 * into day numbers in date order, and DaysOf and CountedDays answer from those.
 */
#include "calendar/PublicHolidays.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace tembrik {

const char* const kPublicHolidaySource =
    "Public holidays: date-holidays 3.39.2 by commenthol and contributors; data CC BY-SA 3.0, "
    "code ISC (https://github.com/commenthol/date-holidays)";

namespace {

constexpr std::string_view kMagic = "TBKHOL01";
// Stored as a series' local name, this means the local name is the name itself, as Read resolves
// it.
constexpr std::uint16_t kSameName = 0xFFFF;

struct TypeName {
    std::uint8_t type;
    std::string_view name;
};
// Types are joined with | by ReadHolidayTypes and tested with & elsewhere; this order is the order
// WriteHolidayTypes writes the names in.
constexpr std::array<TypeName, 5> kTypeNames = {{
    {kPublicHoliday, "public"},
    {kBankHoliday, "bank"},
    {kOptionalHoliday, "optional"},
    {kSchoolHoliday, "school"},
    {kObservance, "observance"},
}};

// Reads little-endian fields from the front of the bytes; `Failed` once one
// did not fit.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : m_bytes(bytes) {}

    // The first byte is the lowest: bytes 34 12 with size 2 give 0x12, then 0x1234. Once failed,
    // every read returns 0 and moves past nothing.
    std::uint32_t Number(std::size_t size)
    {
        if (m_failed || m_bytes.size() < size) {
            m_failed = true;
            return 0;
        }
        std::uint32_t value = 0;
        for (std::size_t i = size; i-- > 0;)
            value = (value << 8) | static_cast<unsigned char>(m_bytes[i]);
        m_bytes.remove_prefix(size);
        return value;
    }
    std::uint8_t U8() { return static_cast<std::uint8_t>(Number(1)); }
    std::uint16_t U16() { return static_cast<std::uint16_t>(Number(2)); }
    std::uint32_t U32() { return Number(4); }

    // A text: a byte of its length, then its bytes.
    std::string_view Text() { return Raw(U8()); }

    // The answer views the reader's bytes, so it lives only as long as they do; on failure it is
    // empty.
    std::string_view Raw(std::size_t size)
    {
        if (m_failed || m_bytes.size() < size) {
            m_failed = true;
            return {};
        }
        const std::string_view raw = m_bytes.substr(0, size);
        m_bytes.remove_prefix(size);
        return raw;
    }

    bool Failed() const { return m_failed; }
    void Fail() { m_failed = true; }

private:
    std::string_view m_bytes;
    bool m_failed = false;
};

// Byte by byte without regard to case, so "de" matches "DE"; texts of different lengths never
// match.
bool SameCode(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
    });
}

// How a series of days finds its date in a year.
enum class SeriesRule : std::uint8_t { kNone = 0, kFixed = 1, kEaster = 2, kOrthodoxEaster = 3, kWeekdayOnOrAfter = 4 };

// name and localName index the part's list of names.
struct Series {
    std::uint16_t name = 0;
    std::uint16_t localName = kSameName;
    std::uint8_t type = 0;
    SeriesRule rule = SeriesRule::kNone;
    std::int32_t month = 0;
    std::int32_t day = 0;
    std::int32_t weekday = 0;
    std::int32_t offset = 0;
    std::vector<std::pair<std::int32_t, std::int32_t>> years;  // ranges the rule gives the date in
    std::vector<std::int32_t> otherDays;                        // day numbers written out
};

// The series' date in the year, by its rule.
std::int32_t RuleDayNumber(const Series& series, std::int32_t year)
{
    // For kWeekdayOnOrAfter, a start on weekday 5 with weekday 1 wanted moves (1 - 5 + 7) % 7 = 3
    // days on. ReadSeries refuses year ranges for kNone, so its 0 is never turned into a day.
    switch (series.rule) {
    case SeriesRule::kFixed:
        return GetDayNumber(year, series.month, series.day);
    case SeriesRule::kEaster:
        return GetDayNumber(WesternEaster(year)) + series.offset;
    case SeriesRule::kOrthodoxEaster:
        return GetDayNumber(OrthodoxEaster(year)) + series.offset;
    case SeriesRule::kWeekdayOnOrAfter: {
        const std::int32_t start = GetDayNumber(year, series.month, series.day);
        return start + (series.weekday - WeekdayOf(start) + kWeekdays) % kWeekdays;
    }
    case SeriesRule::kNone:
        break;
    }
    return 0;
}

// Reads just the parameters the series' rule uses. The Easter offset is read as 16 unsigned bits
// and taken as signed, so 0xFFFF means the day before Easter.
bool ReadRuleParameters(ByteReader& in, Series& series)
{
    switch (series.rule) {
    case SeriesRule::kNone:
        return true;
    case SeriesRule::kFixed:
        series.month = in.U8();
        series.day = in.U8();
        return series.month >= 1 && series.month <= kMonths && series.day >= 1 && series.day <= 31;
    case SeriesRule::kEaster:
    case SeriesRule::kOrthodoxEaster:
        series.offset = static_cast<std::int16_t>(in.U16());
        return true;
    case SeriesRule::kWeekdayOnOrAfter:
        series.weekday = in.U8();
        series.month = in.U8();
        series.day = in.U8();
        return series.weekday < kWeekdays && series.month >= 1 && series.month <= kMonths && series.day >= 1 &&
               series.day <= 31;
    }
    return false;
}

// Reads one series, checked against the part's name count and the table's years. Reads past the
// end give 0 and are caught by the Failed check at the end, so the checks in between need not test
// for failure.
std::optional<Series> ReadSeries(ByteReader& in, std::size_t nameCount, std::int32_t firstYear, std::int32_t lastYear)
{
    Series series;
    series.name = in.U16();
    series.localName = in.U16();
    series.type = in.U8();
    const std::uint8_t rule = in.U8();
    if (rule > static_cast<std::uint8_t>(SeriesRule::kWeekdayOnOrAfter))
        return std::nullopt;
    series.rule = static_cast<SeriesRule>(rule);
    if (!ReadRuleParameters(in, series))
        return std::nullopt;
    const std::uint8_t rangeCount = in.U8();
    for (std::uint8_t i = 0; i < rangeCount; ++i) {
        const std::int32_t first = in.U16();
        const std::int32_t last = in.U16();
        if (first < firstYear || last > lastYear || last < first || series.rule == SeriesRule::kNone)
            return std::nullopt;
        series.years.emplace_back(first, last);
    }
    const std::uint16_t otherCount = in.U16();
    for (std::uint16_t i = 0; i < otherCount; ++i) {
        // Three bytes pack the year, counted from the table's first year, times 512 plus the day
        // of that year. For example 1029 gives firstYear + 2 and day 5, which is January 5th.
        const std::uint32_t packed = in.Number(3);
        const std::int32_t year = firstYear + static_cast<std::int32_t>(packed / 512);
        const std::int32_t dayOfYear = static_cast<std::int32_t>(packed % 512);
        const std::int32_t yearLength = IsLeapYear(year) ? 366 : 365;
        if (year > lastYear || dayOfYear < 1 || dayOfYear > yearLength)
            return std::nullopt;
        series.otherDays.push_back(GetDayNumber(year, 1, 1) + dayOfYear - 1);
    }
    // A local name may be kSameName instead of an index.
    const bool namesKnown = series.name < nameCount && (series.localName == kSameName || series.localName < nameCount);
    const bool typeKnown = std::ranges::any_of(kTypeNames, [&](const TypeName& t) { return t.type == series.type; });
    if (in.Failed() || !namesKnown || !typeKnown)
        return std::nullopt;
    return series;
}

}  // namespace

// The empty text answers a type that has no name.
std::string_view HolidayTypeName(std::uint8_t type)
{
    for (const TypeName& entry : kTypeNames) {
        if (entry.type == type)
            return entry.name;
    }
    return "";
}

// Takes comma-separated names, matched exactly and with case. Any unknown or empty piece refuses
// the whole text, as in "public,,bank", a trailing comma or an empty text. A name given twice only
// sets its bit again.
std::optional<std::uint8_t> ReadHolidayTypes(std::string_view names)
{
    std::uint8_t types = 0;
    while (true) {
        const std::size_t comma = names.find(',');
        const std::string_view name = names.substr(0, comma);
        const auto found = std::ranges::find(kTypeNames, name, &TypeName::name);
        if (found == kTypeNames.end())
            return std::nullopt;
        types |= found->type;
        if (comma == std::string_view::npos)
            return types;
        names.remove_prefix(comma + 1);
    }
}

// Unnamed bits are dropped, and 0 gives the empty text.
std::string WriteHolidayTypes(std::uint8_t types)
{
    std::string names;
    for (const TypeName& entry : kTypeNames) {
        if ((types & entry.type) == 0)
            continue;
        if (!names.empty())
            names += ',';
        names += entry.name;
    }
    return names;
}

// The directory length is stored counting from the head's end; adding the head size makes
// directoryEnd count from the table's start.
std::optional<HolidayTableHead> ReadHolidayTableHead(std::string_view head)
{
    ByteReader in(head);
    if (in.Raw(kMagic.size()) != kMagic)
        return std::nullopt;
    HolidayTableHead result;
    result.firstYear = in.U16();
    result.lastYear = in.U16();
    result.directoryEnd = kHolidayTableHeadSize + in.U32();
    if (in.Failed() || result.firstYear < kFirstYear || result.lastYear > kLastYear ||
        result.lastYear < result.firstYear)
        return std::nullopt;
    return result;
}

// The bytes must be exactly the head and directory. One bad entry makes Fail stop the loop, and
// the whole directory is refused. A part must lie after the directory and inside tableSize; the
// sum is taken in 64 bits so that offset plus size cannot wrap. A firstYear of 0 skips the year
// checks.
std::optional<std::vector<HolidayRegion>> ReadHolidayDirectory(std::string_view headAndDirectory,
                                                               std::uint64_t tableSize)
{
    const std::optional<HolidayTableHead> head = ReadHolidayTableHead(headAndDirectory);
    if (!head || headAndDirectory.size() != head->directoryEnd)
        return std::nullopt;
    ByteReader in(headAndDirectory.substr(kHolidayTableHeadSize));
    const std::uint16_t count = in.U16();
    std::vector<HolidayRegion> directory;
    directory.reserve(count);
    for (std::uint16_t i = 0; i < count && !in.Failed(); ++i) {
        HolidayRegion region;
        region.code = in.Text();
        region.name = in.Text();
        region.localName = in.Text();
        region.partOffset = in.U32();
        region.partSize = in.U32();
        region.firstYear = in.U16();
        region.lastYear = in.U16();
        const bool yearsFit = region.firstYear == 0 || (region.firstYear >= head->firstYear &&
                                                        region.lastYear <= head->lastYear &&
                                                        region.firstYear <= region.lastYear);
        if (region.code.empty() || region.partOffset < head->directoryEnd ||
            std::uint64_t{region.partOffset} + region.partSize > tableSize || !yearsFit)
            in.Fail();
        directory.push_back(std::move(region));
    }
    if (in.Failed())
        return std::nullopt;
    return directory;
}

// Answers the first region whose code matches without regard to case. The pointer points into the
// vector and stays valid only while the vector is not changed.
const HolidayRegion* FindHolidayRegion(const std::vector<HolidayRegion>& directory, std::string_view code)
{
    const auto found =
        std::ranges::find_if(directory, [&](const HolidayRegion& region) { return SameCode(region.code, code); });
    return found == directory.end() ? nullptr : &*found;
}

// Every code list's indexes are checked, even those of codes not wanted. The region is answered as
// soon as the wanted code's list has been read, and the bytes after it stay unread. Nothing is
// answered when no code matches.
std::optional<RegionHolidays> RegionHolidays::Read(std::string_view part, std::string_view code,
                                                   const HolidayTableHead& head)
{
    ByteReader in(part);
    RegionHolidays region;
    const std::uint16_t nameCount = in.U16();
    for (std::uint16_t i = 0; i < nameCount && !in.Failed(); ++i)
        region.m_names.emplace_back(in.Text());
    const std::uint16_t seriesCount = in.U16();
    std::vector<Series> series;
    for (std::uint16_t i = 0; i < seriesCount && !in.Failed(); ++i) {
        std::optional<Series> read = ReadSeries(in, region.m_names.size(), head.firstYear, head.lastYear);
        if (!read)
            return std::nullopt;
        series.push_back(std::move(*read));
    }
    const std::uint16_t codeCount = in.U16();
    for (std::uint16_t i = 0; i < codeCount && !in.Failed(); ++i) {
        const std::string_view thisCode = in.Text();
        const std::uint16_t count = in.U16();
        const bool wanted = SameCode(thisCode, code);
        for (std::uint16_t k = 0; k < count && !in.Failed(); ++k) {
            const std::uint16_t index = in.U16();
            if (index >= series.size())
                return std::nullopt;
            if (!wanted)
                continue;
            const Series& s = series[index];
            // A template day whose day number is 0; each use gives its own number.
            const Day day{0, s.name, s.localName == kSameName ? s.name : s.localName, s.type};
            for (const auto& [first, last] : s.years) {
                for (std::int32_t year = first; year <= last; ++year) {
                    const std::int32_t dayNumber = RuleDayNumber(s, year);
                    // A rule gives a day of the year it is for.
                    if (dayNumber < GetDayNumber(year, 1, 1) || dayNumber > GetDayNumber(year, 12, 31))
                        return std::nullopt;
                    region.m_days.push_back({dayNumber, day.name, day.localName, day.type});
                }
            }
            for (const std::int32_t dayNumber : s.otherDays)
                region.m_days.push_back({dayNumber, day.name, day.localName, day.type});
        }
        if (wanted && !in.Failed()) {
            // Several series may give the same date; the stable sort keeps them in the order they
            // were read.
            std::ranges::stable_sort(region.m_days, {}, &Day::dayNumber);
            return region;
        }
    }
    return std::nullopt;
}

// Both years are taken whole. lower_bound needs m_days in date order, which Read leaves it in.
std::vector<NamedDay> RegionHolidays::DaysOf(std::int32_t firstYear, std::int32_t lastYear) const
{
    const std::int32_t first = GetDayNumber(firstYear, 1, 1);
    const std::int32_t last = GetDayNumber(lastYear, 12, 31);
    const auto begin = std::ranges::lower_bound(m_days, first, {}, &Day::dayNumber);
    std::vector<NamedDay> days;
    for (auto day = begin; day != m_days.end() && day->dayNumber <= last; ++day)
        days.push_back({GetDateOfDayNumber(day->dayNumber), m_names[day->name], m_names[day->localName], day->type});
    return days;
}

// Because m_days is in date order, comparing with the last day kept is enough to give each date
// once; two holidays on one date count once.
std::vector<std::int32_t> RegionHolidays::CountedDays(std::uint8_t types) const
{
    std::vector<std::int32_t> days;
    for (const Day& day : m_days) {
        if ((day.type & types) != 0 && (days.empty() || days.back() != day.dayNumber))
            days.push_back(day.dayNumber);
    }
    return days;
}

Date WesternEaster(std::int32_t year)
{
    // The anonymous Gregorian algorithm (Meeus, Astronomical Algorithms).
    const std::int32_t a = year % 19, b = year / 100, c = year % 100;
    const std::int32_t d = b / 4, e = b % 4, f = (b + 8) / 25, g = (b - f + 1) / 3;
    const std::int32_t h = (19 * a + b - d - g + 15) % 30, i = c / 4, k = c % 4;
    const std::int32_t l = (32 + 2 * e + 2 * i - h - k) % 7, m = (a + 11 * h + 22 * l) / 451;
    const std::int32_t n = h + l - 7 * m + 114;
    // n is month × 31 + day − 1: the smallest value, 114, gives month 3 and day 114 % 31 + 1 = 22,
    // March 22nd.
    return {year, n / 31, n % 31 + 1};
}

Date OrthodoxEaster(std::int32_t year)
{
    // The Julian computus (Meeus); the Julian date then moves to the Gregorian
    // calendar, which in March and April is (century - century / 4 - 2) days ahead.
    const std::int32_t a = year % 4, b = year % 7, c = year % 19;
    const std::int32_t d = (19 * c + 15) % 30, e = (2 * a + 4 * b - d + 34) % 7;
    const std::int32_t n = d + e + 114;
    const std::int32_t century = year / 100;
    // For 2024 the century is 20, and 20 − 5 − 2 = 13 days are added.
    return AddDays({year, n / 31, n % 31 + 1}, century - century / 4 - 2);
}

}  // namespace tembrik
