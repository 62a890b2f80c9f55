/*
 * Gives today's date, preferring a date named in the environment over the local clock.
 */
#include "calendar/Today.h"

#include <cstdlib>
#include <ctime>
#include <optional>

namespace tembrik {

namespace {

std::optional<Date> DateFromEnvironment()
{
    const char* text = std::getenv(kTodayVariable);
    if (!text)
        return std::nullopt;
    return ReadIsoDate(text);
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
    // value_or takes an evaluated argument, so the clock is read even when the variable supplies
    // the date.
    return DateFromEnvironment().value_or(SystemToday());
}

}  // namespace tembrik
