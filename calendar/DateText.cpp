// Writing and reading dates as short texts of three numbers.
#include "calendar/Calendar.h"

#include <limits>
#include <optional>

namespace tembrik {

namespace {

bool IsValidOrder(std::int32_t dateOrder)
{
    return dateOrder >= kOrderDayMonthYear && dateOrder <= kOrderYearMonthDay;
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Reads a field as a decimal number: leading white space, one optional sign, then
// digits up to the first other character. No digits read as 0. Empty when the
// digits leave the 32-bit range.
std::optional<std::int32_t> ReadNumber(std::string_view field)
{
    std::size_t i = 0;
    while (i < field.size() && IsSpace(field[i]))
        ++i;
    bool negative = false;
    if (i < field.size() && (field[i] == '+' || field[i] == '-')) {
        negative = field[i] == '-';
        ++i;
    }
    const std::int64_t limit = negative ? -static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::min())
                                        : std::numeric_limits<std::int32_t>::max();
    std::int64_t value = 0;
    for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i) {
        value = value * 10 + (field[i] - '0');
        if (value > limit)
            return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

}  // namespace

bool IsValidDate(const Date& date)
{
    if (date.day < 1 || date.month < 1 || date.year < kFirstYear)
        return false;
    if (date.day > 31 || date.month > 12 || date.year > kLastYear)
        return false;
    return date.day <= GetMonthLength(date.year, date.month - 1);
}

bool FormatDate(std::string& out, const Date& date, std::int32_t dateOrder, char separator)
{
    const auto [year, month, day] = date;
    if (year < kFirstYear || year > kLastYear || day < 1 || day > 31 || month < 1 || month > 12)
        return false;
    if (!IsValidOrder(dateOrder))
        return false;
    out = WriteDateFields(date, dateOrder, separator);
    return true;
}

namespace {

// The day, month and year texts in the date order (month.day.year for an
// order outside 1..3), `separator` between them.
std::string JoinInOrder(const std::string& day, const std::string& month, const std::string& year,
                        std::int32_t dateOrder, char separator)
{
    if (dateOrder == kOrderDayMonthYear)
        return day + separator + month + separator + year;
    if (dateOrder == kOrderYearMonthDay)
        return year + separator + month + separator + day;
    return month + separator + day + separator + year;
}

}  // namespace

std::string WriteDateFields(const Date& date, std::int32_t dateOrder, char separator)
{
    return JoinInOrder(std::to_string(date.day), std::to_string(date.month), std::to_string(date.year), dateOrder,
                       separator);
}

std::string DateFormWords(std::int32_t dateOrder, char separator)
{
    return JoinInOrder("day", "month", "year", dateOrder, separator);
}

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads the text in the date order; true for a valid date.
bool ReadInOrder(std::string_view text, Date& date, std::int32_t dateOrder, std::string_view boundaries)
{
    std::array<std::string_view, 3> fields{};
    std::size_t fieldCount = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && boundaries.find(text[i]) == std::string_view::npos)
            continue;
        if (fieldCount == fields.size())
            return false;  // more than three fields
        fields[fieldCount++] = text.substr(start, i - start);
        start = i + 1;
    }

    std::array<std::int32_t, 3> numbers{};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::optional<std::int32_t> number = ReadNumber(fields[i]);
        if (!number)
            return false;
        numbers[i] = *number;
    }

    switch (dateOrder) {
    case kOrderDayMonthYear:
        date = {numbers[2], numbers[1], numbers[0]};
        break;
    case kOrderMonthDayYear:
        date = {numbers[2], numbers[0], numbers[1]};
        break;
    default:
        date = {numbers[0], numbers[1], numbers[2]};
        break;
    }
    return IsValidDate(date);
}

}  // namespace

bool ParseDate(std::string_view text, Date& date, std::int32_t dateOrder, std::string_view boundaries)
{
    if (!IsValidOrder(dateOrder))
        return false;
    if (ReadInOrder(text, date, dateOrder, boundaries))
        return true;
    // Only texts that are no valid date in the order: what read before reads the same.
    const std::optional<Date> iso = ReadIsoDate(text);
    if (!iso)
        return false;
    date = *iso;
    return true;
}

std::optional<Date> ReadIsoDate(std::string_view text)
{
    constexpr std::string_view kIsoForm = "YYYY-MM-DD";
    if (text.size() != kIsoForm.size())
        return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (kIsoForm[i] == '-' ? text[i] != '-' : !IsDigit(text[i]))
            return std::nullopt;
    }
    const auto number = [&](std::size_t from, std::size_t length) {
        std::int32_t value = 0;
        for (std::size_t i = from; i < from + length; ++i)
            value = value * 10 + (text[i] - '0');
        return value;
    };
    const Date date{number(0, 4), number(5, 2), number(8, 2)};
    if (!IsValidDate(date))
        return std::nullopt;
    return date;
}

std::string DateBoundaries(char separator)
{
    std::string boundaries(kSeparatorSet);
    if (separator != '\0' && boundaries.find(separator) == std::string::npos)
        boundaries += separator;
    return boundaries;
}

}  // namespace tembrik
