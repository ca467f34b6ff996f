#pragma once

#include <cstdint>

/// The kind of a HUD message, which picks its colour.
enum class ActionTextType : std::int32_t {
    ACTION_NORMAL = 0,
    ACTION_ERROR = 1,
    ACTION_INFO = 2,
    ACTION_MINERAL = 3,
};
