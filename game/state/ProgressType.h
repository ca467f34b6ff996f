#pragma once

#include <cstddef>
#include <cstdint>

/// Index of a bar in the slot's current and maximum bars.
enum class ProgressType : std::int32_t {
    Life = 0,
    Fuel = 1,
    /// The boss's life over its maximum; not a slot bar.
    Boss = 2,
};

constexpr std::size_t barIndex(ProgressType type) { return static_cast<std::size_t>(type); }
