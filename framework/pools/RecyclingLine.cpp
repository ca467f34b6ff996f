/*
 * Holds the objects of a one-dimensional pool and moves them in two stages. follow records a
 * change of the watched cell and adds to the owed shifts, and catchUpOne later pays off one shift
 * per call by carrying the outermost object across the line. Positions and notifications go
 * through the hooks, so the axis and cell size stay with the pool. Linking belongs after the last
 * add, since a later object would be left out of the ring.
 */
#include "framework/pools/RecyclingLine.h"

void RecyclingLine::add(IReplacebleObject& object) {
    object.objectID = size();
    objects_.emplace_back(&object);
}

int RecyclingLine::link() {
    int missing = 0;
    const std::size_t n = objects_.size();
    for (std::size_t i = 0; i < n; ++i) {
        IReplacebleObject* object = at(i);
        if (!object) {
            ++missing;
            continue;
        }
        // The ends wrap around, so a single object becomes its own neighbour on both sides.
        object->prevEight = objects_[i == 0 ? n - 1 : i - 1];
        object->nextEight = objects_[i == n - 1 ? 0 : i + 1];
    }
    return missing;
}

IReplacebleObject* RecyclingLine::standingFor(std::int64_t position) const {
    for (auto& ref : objects_)
        if (IReplacebleObject* object = ref.get();
            object && object->isActiveAndEnabled() && object->objectPosition == position)
            return object;
    return nullptr;
}

IReplacebleObject* RecyclingLine::lowest() const {
    IReplacebleObject* found = at(0);
    for (std::size_t i = 1; i < objects_.size(); ++i)
        if (IReplacebleObject* object = at(i);
            object && object->isActiveAndEnabled() && (!found || object->objectPosition < found->objectPosition))
            found = object;
    return found;
}

IReplacebleObject* RecyclingLine::highest() const {
    IReplacebleObject* found = at(0);
    for (std::size_t i = 1; i < objects_.size(); ++i)
        if (IReplacebleObject* object = at(i);
            object && object->isActiveAndEnabled() && (!found || object->objectPosition > found->objectPosition))
            found = object;
    return found;
}

void RecyclingLine::layOut(RecyclingLineHooks& hooks, std::int64_t first) {
    for (int i = 0; i < size(); ++i) {
        IReplacebleObject* object = at(std::size_t(i));
        if (!object) continue;
        // Based on the list index, so an entry that is gone leaves its cell empty and the others
        // do not close up.
        const int position = int(first + i);
        object->object().setPosition(hooks.newPositionFor(position));
        object->objectPosition = position;
        hooks.updateItem(*object, position);
    }
}

int RecyclingLine::moveTo(RecyclingLineHooks& hooks, std::int64_t now) {
    const bool up = now > previous;
    hooks.updateItemWherePlayerWas(standing.get());
    previous = now;
    // Searched before any owed object moves, so the result is null when the new cell lies outside
    // the line as it stands.
    standing = standingFor(now);
    if (up)
        hooks.updateUserUp(standing.get(), int(now));
    else
        hooks.updateUserDown(standing.get(), int(now));
    return up ? 1 : -1;
}

void RecyclingLine::catchUpOne(RecyclingLineHooks& hooks) {
    if (outstanding == 0) return;
    const bool up = outstanding > 0;
    IReplacebleObject* moved = up ? lowest() : highest();
    if (!moved) {
        // With no object to move the debt is dropped, not kept for later ticks.
        outstanding = 0;
        return;
    }
    outstanding += up ? -1 : 1;
    // The shift spans the whole line: with 5 objects in cells 3 to 7 and 2 shifts owed, the object
    // at 3 goes to 8 and 1 shift stays owed.
    const int position = moved->objectPosition + (up ? size() : -size());
    moved->object().setPosition(hooks.newPositionFor(position));
    hooks.updateItem(*moved, position);
    moved->objectPosition = position;
}
