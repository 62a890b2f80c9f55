// Integer helpers shared by the calendar model's sources.
#pragma once

#include <cstdint>

namespace tembrik {

// Division rounding toward minus infinity.
constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    const std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// Weekday index 0..6 of a day number; also for the negative numbers that
// unchecked rule dates can give.
constexpr int WeekdayOf(std::int32_t dayNumber)
{
    return static_cast<int>(((dayNumber % 7) + 7) % 7);
}

}  // namespace tembrik
