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
