#pragma once

#include "framework/pools/IMapReplaceableBase.h"

/// The horizontal one-dimensional pool: cells along x, `offsetStatic` on the other axis.
class IMapXReplaceable : public IMapReplaceableBase {
    MULVER_COMPONENT(IMapXReplaceable, IMapReplaceableBase)
public:
    platform::Vec2 newPositionFor(int newPosition) const override;
    IMapMoveDirection checkIfNeedToUpdate() override;

protected:
    std::int64_t watchedCell() const override;
};
