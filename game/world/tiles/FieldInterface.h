#pragma once

#include "framework/pools/IReplacebleXYObject.h"

/// A pooled tile of the world: it takes a cell and rebuilds itself from the cell's code.
class FieldInterface : public IReplacebleXYObject {
    MULVER_COMPONENT(FieldInterface, IReplacebleXYObject)
public:
    virtual void initAsField(int x, int y, bool canFinish) = 0;
    virtual void refreshField() = 0;
};
