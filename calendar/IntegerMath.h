// Integer helpers shared by the calendar model's sources.
#pragma once

#include <cstdint>

namespace tembrik {

// Divisions rounding toward minus infinity, for any value a 32-bit argument
// can give after a multiplication by a small factor (|a| below 2^50).
constexpr std::int64_t FloorDiv4(std::int64_t a)
{
    return a >> 2;  // an arithmetic shift rounds down
}

constexpr std::int64_t FloorDiv5(std::int64_t a)
{
    // Shifted by a multiple of 5 to a positive value, where division rounds down.
    constexpr std::int64_t kShift = std::int64_t{5} << 50;
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a + kShift) / 5) - kShift / 5;
}

// Weekday index 0..6 of a day number; also for the negative numbers that
// unchecked rule dates can give.
constexpr int WeekdayOf(std::int32_t dayNumber)
{
    return static_cast<int>(((dayNumber % 7) + 7) % 7);
}

}  // namespace tembrik
