// Public holidays of countries and their regions, from the table shipped in
// data/public-holidays.bin: its directory of codes ("DE", "DE-BY") and, read
// alone for a chosen code, the part of the table that holds its country.
// Plain C++ on bytes: the caller reads them from the file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/Calendar.h"

namespace tembrik {

// Kinds of named days, as bits of a set: which of them a calendar counts.
enum HolidayType : std::uint8_t {
    kPublicHoliday = 1,
    kBankHoliday = 2,
    kOptionalHoliday = 4,
    kSchoolHoliday = 8,
    kObservance = 16,
};
constexpr std::uint8_t kEveryHolidayType = 31;

// "public", "bank", "optional", "school" or "observance"; "" for a set of
// several types or none.
std::string_view HolidayTypeName(std::uint8_t type);

// A set of types written as names with commas between them ("public,bank");
// nothing when a name is unknown or none is given.
std::optional<std::uint8_t> ReadHolidayTypes(std::string_view names);

// The names of the set's types with commas between them, in the order above.
std::string WriteHolidayTypes(std::uint8_t types);

// A day of a region with its names: in English and in the region's language
// (the same text where the source has no other), and its type.
struct NamedDay {
    Date date;
    std::string name;
    std::string localName;
    std::uint8_t type = kPublicHoliday;
};

// The first bytes of the table: enough to learn how long its directory is.
constexpr std::size_t kHolidayTableHeadSize = 16;

// What the head says: the years the table was made for and the size of the
// head and directory together; nothing when the bytes are not such a head.
struct HolidayTableHead {
    std::int32_t firstYear = 0;
    std::int32_t lastYear = 0;
    std::size_t directoryEnd = 0;
};
std::optional<HolidayTableHead> ReadHolidayTableHead(std::string_view head);

// A code of the directory: a country, or a region of one.
struct HolidayRegion {
    std::string code;       // "DE", "DE-BY", "CH-ZH"
    std::string name;       // in English where the source has it
    std::string localName;  // in the region's language
    std::uint32_t partOffset = 0;  // where its country's part of the table lies
    std::uint32_t partSize = 0;
    std::int32_t firstYear = 0;  // the years it has days in; 0 for none
    std::int32_t lastYear = 0;
};

// The directory, from the table's first `directoryEnd` bytes; nothing when it
// does not hold together (or its parts would lie beyond `tableSize` bytes).
std::optional<std::vector<HolidayRegion>> ReadHolidayDirectory(std::string_view headAndDirectory,
                                                               std::uint64_t tableSize);

// The code of the directory that `code` names, letters of either case; none
// when it names none.
const HolidayRegion* FindHolidayRegion(const std::vector<HolidayRegion>& directory, std::string_view code);

// The days of one code, expanded from its country's part of the table.
class RegionHolidays {
public:
    // Reads the code's days out of its country's part of the table whose head
    // is given; nothing when the part does not hold together or has no such code.
    static std::optional<RegionHolidays> Read(std::string_view part, std::string_view code,
                                              const HolidayTableHead& head);

    // The days of the years first..last, in date order (days of the same date
    // in the order of the table).
    std::vector<NamedDay> DaysOf(std::int32_t firstYear, std::int32_t lastYear) const;

    // The day numbers of the days whose type is in `types`, in order, each once.
    std::vector<std::int32_t> CountedDays(std::uint8_t types) const;

private:
    struct Day {
        std::int32_t dayNumber;
        std::uint16_t name;
        std::uint16_t localName;
        std::uint8_t type;
    };
    std::vector<std::string> m_names;
    std::vector<Day> m_days;  // in date order
};

// Easter Sunday of the Gregorian calendar, and of the Julian calendar given as a
// Gregorian date (the Orthodox Easter), for the years 1..2999.
Date WesternEaster(std::int32_t year);
Date OrthodoxEaster(std::int32_t year);

// Where the table comes from, for the About box's credits and the --regions
// listing.
extern const char* const kPublicHolidaySource;

}  // namespace tembrik
