#pragma once

#include <cstdint>

/// The twelve upgradable parts of the Mulver. Only parts 0 to 9 keep a bought level in the slot.
enum class UpgradePartItem : std::int32_t {
    PART_ARMOR = 0,
    PART_FUEL = 1,
    PART_ENGINE = 2,
    PART_DRILL = 3,
    PART_CAPACITY = 4,
    PART_MAX_LIFE = 5,
    PART_EXPLOSION_POWER = 6,
    PART_LAWA_RESISTANCE = 7,
    PART_GAS_RESISTANCE = 8,
    PART_WAITING_TIME = 9,
    PART_LOWER_PRICES = 10,
    PART_HIGH_SELL_PRICES = 11,
};
