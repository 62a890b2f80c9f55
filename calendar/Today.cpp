#include "calendar/Today.h"

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string_view>

namespace tembrik {

namespace {

// Exactly four digits, "-", two digits, "-", two digits.
bool IsIsoDateText(std::string_view text)
{
    constexpr std::string_view kForm = "dddd-dd-dd";
    if (text.size() != kForm.size())
        return false;
    for (std::size_t i = 0; i < kForm.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (kForm[i] == 'd' ? !digit : text[i] != kForm[i])
            return false;
    }
    return true;
}

std::optional<Date> DateFromEnvironment()
{
    const char* text = std::getenv(kTodayVariable);
    Date date;
    if (!text || !IsIsoDateText(text) || !ParseDate(text, date, kOrderYearMonthDay, "-"))
        return std::nullopt;
    return date;
}

Date SystemToday()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace

Date Today()
{
    return DateFromEnvironment().value_or(SystemToday());
}

}  // namespace tembrik
