#pragma once

#include "framework/pools/IReplacebleObject.h"

#include <cstdint>
#include <vector>

/// The list of a one-dimensional pool: its ring links, its searches and the shifts it still owes.
class RecyclingLine {
public:
    void add(IReplacebleObject& object);
    /// Links every object to its neighbours, the last to the first. Answers how many entries were gone.
    int link();
    bool empty() const { return objects_.empty(); }
    int size() const { return int(objects_.size()); }
    IReplacebleObject* at(std::size_t index) const { return index < objects_.size() ? objects_[index].get() : nullptr; }

    /// The first active and enabled object standing for `position`.
    IReplacebleObject* standingFor(std::int64_t position) const;
    /// Object 0 whatever its state, or a later active and enabled one with a lower (higher) cell.
    IReplacebleObject* lowest() const;
    IReplacebleObject* highest() const;

    /// Shifts still owed to the watched transform: positive towards higher cells.
    std::int64_t outstanding = 0;

    /// Moves one owed shift's object to the far side: `place(object, newPosition)`.
    template <class Place>
    void catchUpOne(Place&& place) {
        if (outstanding == 0) return;
        const bool up = outstanding > 0;
        IReplacebleObject* moved = up ? lowest() : highest();
        if (!moved) {
            outstanding = 0;
            return;
        }
        outstanding += up ? -1 : 1;
        place(*moved, moved->objectPosition + (up ? size() : -size()));
    }

private:
    std::vector<platform::Ref<IReplacebleObject>> objects_;
};
