/*
 * Gives each tutorial a fixed 32-bit code, with -1 for none.
 */
#pragma once

#include <cstdint>

enum class TutorialType : std::int32_t {
    TUTORIAL_NONE = -1,
    TUTORIAL_START = 0,
    TUTORIAL_SELL_MINERALS = 1,
    TUTORIAL_LOW_LIFE = 2,
    TUTORIAL_LOW_FUEL = 3,
};
