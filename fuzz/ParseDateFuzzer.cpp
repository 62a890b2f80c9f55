// Reads arbitrary text as a date. The first byte picks the date order (mostly one
// of the three real ones, sometimes one that only a damaged file brings), the
// second the separator character; the rest is the text.
// Checks: a date order outside 1..3 or more than three fields fail without writing
// the outputs; a successful read gives a valid date, which FormatDate writes and,
// unless the separator is a digit or the null character, ParseDate reads back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>

#include "calendar/Calendar.h"

namespace {

using namespace tembrik;

void Require(bool holds)
{
    if (!holds)
        std::abort();
}

std::int32_t OrderFrom(std::uint8_t byte)
{
    constexpr std::int32_t kOrders[] = {
        kOrderDayMonthYear, kOrderMonthDayYear, kOrderYearMonthDay,
        kOrderDayMonthYear, kOrderMonthDayYear, kOrderYearMonthDay,
        0, 4, -1, std::numeric_limits<std::int32_t>::min(),
    };
    return kOrders[byte % std::size(kOrders)];
}

std::size_t FieldCount(std::string_view text, std::string_view boundaries)
{
    std::size_t count = 1;
    for (const char c : text)
        count += boundaries.find(c) != std::string_view::npos ? 1 : 0;
    return count;
}

bool IsValidDate(std::int32_t day, std::int32_t month, std::int32_t year)
{
    return year >= kFirstYear && year <= kLastYear && month >= 1 && month <= kMonths && day >= 1
           && day <= GetMonthLength(year, month - 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::int32_t order = OrderFrom(data[0]);
    const char separator = static_cast<char>(data[1]);
    const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);
    const std::string boundaries = DateBoundaries(separator);

    constexpr std::int32_t kUnwritten = std::numeric_limits<std::int32_t>::min();
    std::int32_t day = kUnwritten, month = kUnwritten, year = kUnwritten;
    const bool valid = ParseDate(text, day, month, year, order, boundaries);
    const bool knownOrder = order >= kOrderDayMonthYear && order <= kOrderYearMonthDay;
    if (!knownOrder || FieldCount(text, boundaries) > 3) {
        Require(!valid && day == kUnwritten && month == kUnwritten && year == kUnwritten);
        std::string untouched = "untouched";
        Require(knownOrder || (!FormatDate(untouched, 1, 1, 2000, order, separator) && untouched == "untouched"));
        return 0;
    }
    if (!valid)
        return 0;
    Require(IsValidDate(day, month, year));

    std::string written;
    Require(FormatDate(written, day, month, year, order, separator));
    Require(written.size() <= kMaxDateTextLength);
    if (separator == '\0' || (separator >= '0' && separator <= '9'))
        return 0;
    std::int32_t readDay = 0, readMonth = 0, readYear = 0;
    Require(ParseDate(written, readDay, readMonth, readYear, order, boundaries));
    Require(readDay == day && readMonth == month && readYear == year);
    return 0;
}
