#pragma once

#include "framework/pools/IMapReplaceableBase.h"

/// The vertical one-dimensional pool: cells along y, `offsetStatic` on the other axis.
class IMapYReplaceable : public IMapReplaceableBase {
    MULVER_COMPONENT(IMapYReplaceable, IMapReplaceableBase)
public:
    platform::Vec2 newPositionFor(int newPosition) const override;
    IMapMoveDirection checkIfNeedToUpdate() override;

protected:
    std::int64_t watchedCell() const override;
};
