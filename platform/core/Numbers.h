#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace platform {

/// The one float-to-integer conversion: truncates toward zero, maps NaN to 0 and clamps overflow
/// to the target's range, so that no balance formula has undefined behaviour.
template <class Int = std::int32_t>
constexpr Int truncTo(float value) {
    if (value != value) return 0; // NaN
    constexpr auto lo = std::numeric_limits<Int>::min();
    constexpr auto hi = std::numeric_limits<Int>::max();
    if (value <= static_cast<float>(lo)) return lo;
    if (value >= static_cast<float>(hi)) return hi;
    return static_cast<Int>(value);
}

constexpr std::int32_t truncToInt(float value) { return truncTo<std::int32_t>(value); }
constexpr std::int64_t truncToLong(float value) { return truncTo<std::int64_t>(value); }

} // namespace platform
