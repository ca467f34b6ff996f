#pragma once

#include "framework/pools/IMapReplaceableBase.h"

/// The horizontal one-dimensional pool: cells along x, `offsetStatic` on the other axis.
class IMapXReplaceable : public IMapReplaceableBase {
    MULVER_COMPONENT(IMapXReplaceable, IMapReplaceableBase)
public:
    void updateFunction() override;
    platform::Vec2 newPositionFor(int newPosition) const override;
    IMapMoveDirection checkIfNeedToUpdate() override;
    void forceUpdateOnlyPosition() override;
    void recountNewPositionOfBoxs() override;

private:
    std::int64_t watchedCell() const;
};
