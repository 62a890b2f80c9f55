// Integer helpers shared by the calendar model's sources.
#pragma once

#include <array>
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

// Years 1 to this one, in months 1..12, take GetDayNumber's 32-bit path.
constexpr std::int32_t kLastFastDayNumberYear = 2'900'000;

constexpr bool IsFastDayNumberDate(std::int32_t year, std::int32_t month)
{
    return month >= 1 && month <= 12 && year >= 1 && year <= kLastFastDayNumberYear;
}

// The part of a day number that the month gives, for months 1..12 of a year that
// begins in March (January and February count as months 13 and 14 of the year before).
inline constexpr std::array<std::uint32_t, 12> kDaysBeforeMonth = [] {
    std::array<std::uint32_t, 12> days{};
    for (std::int64_t month = 1; month <= 12; ++month)
        days[static_cast<std::size_t>(month - 1)] =
            static_cast<std::uint32_t>(FloorDiv5(153 * (month + (month < 3 ? 13 : 1))) + 13);
    return days;
}();

// Weekday index 0..6 of a day number; also for the negative numbers that
// unchecked rule dates can give.
constexpr int WeekdayOf(std::int32_t dayNumber)
{
    const int remainder = static_cast<int>(dayNumber % 7);
    return remainder < 0 ? remainder + 7 : remainder;
}

}  // namespace tembrik
