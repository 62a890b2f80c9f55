// The public-holiday table on disk: its directory, and the days of one code,
// each read from its own place in the file so that choosing a region reads
// only the directory and that region's country.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calendar/PublicHolidays.h"
#include "core/FileError.h"

namespace tembrik {

struct HolidayTable {
    std::string path;
    HolidayTableHead head;
    std::vector<HolidayRegion> directory;
};

// Reads the head and the directory of the table at `path` (a regular file);
// BadFormat when they are not those of a table.
FileError LoadHolidayTable(const std::string& path, HolidayTable& table);

// Reads the days of `region`, one of the table's codes; BadFormat when its part
// of the table does not hold together.
FileError LoadRegionHolidays(const HolidayTable& table, const HolidayRegion& region,
                             std::optional<RegionHolidays>& days);

}  // namespace tembrik
