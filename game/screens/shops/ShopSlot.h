#pragma once

#include "game/state/Nullable.h"
#include "game/state/ProgressType.h"

#include <cstddef>
#include <cstdint>
#include <string>

class GameSaveData;

/// The active slot as the shop screens read it: counts indexed with a bounds test, and the world's minerals.
namespace shop_slot {

GameSaveData* slot();
/// 0 grass, 1 ice, 2 cloud; 0 without a slot.
int world();
std::int64_t money();
/// An amount of money as shown, never below 0.
std::string moneyText(std::int64_t value);

/// The entry, or 0 for a missing array or an index outside it.
template <class T>
T countAt(const NullableArray<T>& counts, int index) {
    return counts && index >= 0 && std::size_t(index) < counts->size() ? (*counts)[std::size_t(index)] : T{};
}
/// The entry to write, or null outside the array.
template <class T>
T* slotAt(NullableArray<T>& counts, int index) {
    return counts && index >= 0 && std::size_t(index) < counts->size() ? &(*counts)[std::size_t(index)] : nullptr;
}

/// A bar of the slot to refill: its value to write (null without a slot) and its capacity.
struct Bar {
    float* active = nullptr;
    float max = 0;
};
Bar barOf(ProgressType type);

/// Whether the encyclopedia has the mineral or treasure in the slot's world.
bool mineralFound(int type);
std::string mineralName(int type);
/// The world's base sale price.
float mineralValue(int type);
/// The mineral kinds of the slot's world.
int mineralsInWorld();

} // namespace shop_slot
