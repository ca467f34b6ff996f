#pragma once

#include "platform/core/Math.h"

class IReplacebleObject;

/// What a one-dimensional pool does as its line follows the watched transform: where an object goes, and what
/// it is told when it is placed and when the watched cell arrives, stays or leaves.
class RecyclingLineHooks {
public:
    virtual ~RecyclingLineHooks() = default;

    virtual platform::Vec2 newPositionFor(int newPosition) const = 0;
    virtual void updateItem(IReplacebleObject& /*objectToUpdate*/, int /*newPosition*/) {}
    virtual void updateUserDown(IReplacebleObject* /*objectToUpdate*/, int /*newPosition*/) {}
    virtual void updateUserUp(IReplacebleObject* /*objectToUpdate*/, int /*newPosition*/) {}
    virtual void updateItemWherePlayerIs(IReplacebleObject* /*objectToUpdate*/, int /*playerActivePos*/) {}
    virtual void updateItemWherePlayerWas(IReplacebleObject* /*objectToUpdate*/) {}
};
