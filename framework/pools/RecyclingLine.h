#pragma once

#include "framework/pools/IReplacebleObject.h"
#include "framework/pools/PoolMath.h"
#include "framework/pools/RecyclingLineHooks.h"

#include <cstdint>
#include <vector>

/// The list of a one-dimensional pool: its ring links, its searches, the watched cell and the shifts it still
/// owes.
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
    /// The watched cell as last seen, and the object standing for it.
    std::int64_t previous = poolMath::kUnsetPosition;
    platform::Ref<IReplacebleObject> standing;

    /// Starts following at `position` with nothing owed.
    void restart(std::int64_t position) {
        outstanding = 0;
        previous = position;
    }
    /// Object i of the list goes to `first` + i and is updated.
    void layOut(RecyclingLineHooks& hooks, std::int64_t first);
    /// The watched transform is in cell `now`. When it has moved, `owed(previous, now)` shifts are added and
    /// the hooks hear where it was and where it went. Answers 1 for a move to a higher cell, -1 for a lower one
    /// and 0 when it stayed.
    template <class Owed>
    int follow(RecyclingLineHooks& hooks, std::int64_t now, Owed&& owed) {
        if (now == previous) {
            hooks.updateItemWherePlayerIs(standingFor(now), int(now));
            return 0;
        }
        outstanding += owed(previous, now);
        return moveTo(hooks, now);
    }
    /// Moves one owed shift's object to the far side and updates it.
    void catchUpOne(RecyclingLineHooks& hooks);

private:
    int moveTo(RecyclingLineHooks& hooks, std::int64_t now);

    std::vector<platform::Ref<IReplacebleObject>> objects_;
};
