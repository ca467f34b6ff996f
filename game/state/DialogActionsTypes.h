#pragma once

#include <cstdint>

/// One-time messages of a slot; the id indexes the slot's dialog marks.
enum class DialogActionsTypes : std::int32_t {
    DIALOG_GIFT_MINUS_500 = 1,
    DIALOG_BUILD_BASE_FAILED = 3,
    DIALOG_BUILD_BASE_FAILED_NOT_ENOUGHT_RESOURCES = 4,
};
