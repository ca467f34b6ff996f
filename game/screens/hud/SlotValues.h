#pragma once

#include "game/state/Nullable.h"

#include <cstddef>

/// The entry `index` of a slot array that a stored record may leave out or leave short; null when absent.
template <class T>
T* slotValue(NullableArray<T>& values, int index) {
    if (!values || index < 0 || std::size_t(index) >= values->size()) return nullptr;
    return &(*values)[std::size_t(index)];
}

/// The same for the flag arrays, which have no addressable entries.
inline bool slotFlag(const NullableArray<bool>& values, int index) {
    return values && index >= 0 && std::size_t(index) < values->size() && (*values)[std::size_t(index)];
}
