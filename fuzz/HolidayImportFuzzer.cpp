// Reads arbitrary text as an iCalendar file of holidays, and arbitrary bytes as
// a part of the public-holiday table.
// Checks: the holidays read are real dates in order, each date and name once,
// with names no longer than a calendar keeps and no more days than it holds;
// written into a calendar file they read back the same. A part of the table
// that is read gives days in order within the table's years.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "calendar/CalendarFile.h"
#include "calendar/HolidayImport.h"
#include "calendar/PublicHolidays.h"

namespace {

using namespace tembrik;

void Require(bool holds)
{
    if (!holds)
        std::abort();
}

void CheckImport(std::string_view text)
{
    std::string failure;
    const std::optional<ICalendarImport> read = ReadICalendarHolidays(text, 2026, failure);
    if (!read) {
        Require(!failure.empty());
        return;
    }
    Require(read->days.size() <= kMostNamedDays);
    for (std::size_t i = 0; i < read->days.size(); ++i) {
        const NamedHoliday& day = read->days[i];
        Require(IsValidDate(day.date) && !day.name.empty() && day.name.size() <= kLongestDayName);
        Require(i == 0 || read->days[i - 1].date < day.date ||
                (read->days[i - 1].date == day.date && read->days[i - 1].name < day.name));
    }
    CalendarFile calendar = NewCalendar();
    Require(AddNamedHolidays(calendar.namedDays, read->days).has_value());
    CalendarFile back = NewCalendar();
    bool damaged = true;
    Require(ReadCalendarFile(WriteCalendarFile(calendar), back, &damaged) == CalendarFileError::kNone && !damaged);
    Require(back.namedDays == calendar.namedDays);
}

void CheckTablePart(std::string_view bytes)
{
    const HolidayTableHead head{1900, 2200, kHolidayTableHeadSize};
    for (std::string_view code : {"DE", "DE-BY"}) {
        const std::optional<RegionHolidays> region = RegionHolidays::Read(bytes, code, head);
        if (!region)
            continue;
        const std::vector<std::int32_t> days = region->CountedDays(kEveryHolidayType);
        for (std::size_t i = 1; i < days.size(); ++i)
            Require(days[i - 1] < days[i]);
        for (const NamedDay& day : region->DaysOf(1900, 2200))
            Require(day.date.year >= head.firstYear && day.date.year <= head.lastYear);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckImport(bytes);
    CheckTablePart(bytes);
    return 0;
}
