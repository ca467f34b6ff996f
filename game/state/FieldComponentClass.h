#pragma once

#include <cstdint>

/// The timed tile behaviour a cell code gets.
enum class FieldComponentClass : std::int32_t {
    ExplosionComponent,
    SmallExplosionComponent,
    StoneComponent,
    LawaComponent,
    GasComponent,
    WoodenHolderComponent,
    ImmortalBaseComponent,
    WaterComponent,
    ThunderComponent,
};
