/*
 * Turns coordinates into bounded cell numbers and floats into text for the pools.
 */
#include "framework/pools/PoolMath.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace poolMath {

std::int64_t cellOf(double coordinate, double cellSize) {
    const double cell = std::trunc(coordinate / cellSize);
    if (std::isnan(cell)) return 0;
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    // Clamped before the cast, because converting a double outside the integer's range is
    // undefined.
    return cell <= lo ? std::int64_t(lo) : cell >= hi ? std::int64_t(hi) : std::int64_t(cell);
}

std::string text(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminator, so the end pointer sets the length.
    return std::string(buffer, result.ptr);
}

} // namespace poolMath
