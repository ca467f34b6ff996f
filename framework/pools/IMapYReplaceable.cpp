/*
 * Supplies the y axis to the shared one-dimensional pool: which cell is watched, where a cell lies
 * and which directions a move reports.
 */
#include "framework/pools/IMapYReplaceable.h"

MULVER_REGISTER_COMPONENT(IMapYReplaceable)

std::int64_t IMapYReplaceable::watchedCell() const {
    return poolMath::cellOf(movableObject->position().y, getObjectHeight());
}

platform::Vec2 IMapYReplaceable::newPositionFor(int newPosition) const {
    const double height = getObjectHeight();
    // With height 2, cell 0 is centred at 1 and cell -1 at -1.
    return {offsetStatic, float((newPosition + 1.0) * height - 0.5 * height)};
}

IMapMoveDirection IMapYReplaceable::checkIfNeedToUpdate() {
    if (!movableObject) return IMapMoveDirection::MoveNone;
    return checkAlong(movableObject->position().y, getObjectHeight(), IMapMoveDirection::MoveUp,
                      IMapMoveDirection::MoveDown);
}
