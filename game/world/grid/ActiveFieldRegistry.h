#pragma once

#include "platform/scene/Ref.h"

#include <algorithm>
#include <vector>

/// A list-set in insertion order that refers to its entries without owning them. An entry keeps its identity
/// after its target is destroyed, so the target can still remove itself; dead entries stay until pruned.
template <class T>
class ActiveFieldRegistry {
public:
    int Count() const { return int(items.size()); }

    bool add(T* item) {
        if (!item || contains(item)) return false;
        items.push_back({item, platform::Ref<T>(item)});
        return true;
    }
    bool remove(const T* item) {
        if (!item) return false;
        auto it = std::ranges::find(items, item, &Entry::key);
        if (it == items.end()) return false;
        items.erase(it);
        return true;
    }
    bool contains(const T* item) const { return item && std::ranges::find(items, item, &Entry::key) != items.end(); }
    /// The live entry at `index`, or null when it was destroyed; an index out of range throws.
    T* get(int index) const { return items.at(std::size_t(index)).ref.get(); }
    /// Clears `target` and appends every entry in order; a reused target allocates nothing once it is large enough.
    void snapshotTo(std::vector<platform::Ref<T>>& target) const {
        target.clear();
        for (const auto& entry : items) target.push_back(entry.ref);
    }
    /// Removes, from the last entry to the first, every entry whose target was destroyed.
    void pruneDestroyed() {
        for (std::size_t i = items.size(); i-- > 0;)
            if (!items[i].ref) items.erase(items.begin() + std::ptrdiff_t(i));
    }
    void clear() { items.clear(); }

private:
    struct Entry {
        const T* key;
        platform::Ref<T> ref;
    };
    std::vector<Entry> items;
};
