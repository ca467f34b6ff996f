#pragma once

#include <cstdint>

/// The usable items. The first six have a count in the slot; the metal holder has none.
enum class ActionButtonType : std::int32_t {
    None = -1,
    MedKit = 0,
    Fuel = 1,
    Teleport = 2,
    BombSmall = 3,
    BombHuge = 4,
    WoodHolder = 5,
    MetalHolder = 6,
};
