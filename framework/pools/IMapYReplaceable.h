#pragma once

#include "framework/pools/IMapReplaceableBase.h"

/// The vertical one-dimensional pool: cells along y, `offsetStatic` on the other axis.
class IMapYReplaceable : public IMapReplaceableBase {
    MULVER_COMPONENT(IMapYReplaceable, IMapReplaceableBase)
public:
    void updateFunction() override;
    platform::Vec2 newPositionFor(int newPosition) const override;
    IMapMoveDirection checkIfNeedToUpdate() override;
    void forceUpdateOnlyPosition() override;
    void recountNewPositionOfBoxs() override;

private:
    std::int64_t watchedCell() const;
};
