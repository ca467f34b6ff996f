#pragma once

#include "framework/behaviours/KVOBehaviour.h"

#include <string>

/// One object of a two-dimensional recycling pool: it stands for the cell the pool last gave it.
class IReplacebleXYObject : public KVOBehaviour {
    MULVER_COMPONENT(IReplacebleXYObject, KVOBehaviour)
public:
    /// Index in the pool's list; -1 until the pool takes the object.
    int objectID = -1;
    int objectPositionX = 0;
    /// Rows grow upwards: cells below the surface have negative rows.
    int objectPositionY = 0;

    /// Called before the object is laid out anew.
    virtual void clearObject() {}
    /// Writes the object's index, cell and world position to the console log and returns the line.
    std::string logObject() const;
};
