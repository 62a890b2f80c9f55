// Reads arbitrary text as a date. The first byte picks the date order (mostly one
// of the three real ones, sometimes one that only a damaged file brings), the
// second the separator character; the rest is the text.
// Checks: a date order outside 1..3 fails without writing the outputs, and so do
// more than three fields unless the text is a valid YYYY-MM-DD date, which every
// order reads; a successful read gives a valid date, which FormatDate writes and,
// unless the separator is a digit or the null character, ParseDate reads back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <optional>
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

bool IsRealDate(const Date& date)
{
    return date.year >= kFirstYear && date.year <= kLastYear && date.month >= 1 && date.month <= kMonths &&
           date.day >= 1 && date.day <= GetMonthLength(date.year, date.month - 1);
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
    constexpr Date kUnwrittenDate{kUnwritten, kUnwritten, kUnwritten};
    Date date = kUnwrittenDate;
    const bool valid = ParseDate(text, date, order, boundaries);
    const bool knownOrder = order >= kOrderDayMonthYear && order <= kOrderYearMonthDay;
    const std::optional<Date> iso = ReadIsoDate(text);
    if (knownOrder && iso)
        Require(valid);
    if (!knownOrder || (FieldCount(text, boundaries) > 3 && !iso)) {
        Require(!valid && date == kUnwrittenDate);
        std::string untouched = "untouched";
        Require(knownOrder || (!FormatDate(untouched, {2000, 1, 1}, order, separator) && untouched == "untouched"));
        return 0;
    }
    if (!valid)
        return 0;
    Require(IsRealDate(date));

    std::string written;
    Require(FormatDate(written, date, order, separator));
    Require(written.size() <= kMaxDateTextLength);
    if (separator == '\0' || (separator >= '0' && separator <= '9'))
        return 0;
    Date read;
    Require(ParseDate(written, read, order, boundaries));
    Require(read == date);
    return 0;
}
