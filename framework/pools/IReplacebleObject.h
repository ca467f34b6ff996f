#pragma once

#include "framework/behaviours/KVOBehaviour.h"

#include <string>

/// One object of a one-dimensional recycling pool, linked to its neighbours in the pool's ring.
class IReplacebleObject : public KVOBehaviour {
    MULVER_COMPONENT(IReplacebleObject, KVOBehaviour)
public:
    /// Index in the pool's list; -1 until a pool takes the object.
    int objectID = -1;
    /// The cell along the pool's axis the object stands for.
    int objectPosition = 0;
    platform::Ref<IReplacebleObject> nextEight;
    platform::Ref<IReplacebleObject> prevEight;

    /// Writes the object's index, cell and world position to the console log and returns the line.
    std::string logObject() const;
};
