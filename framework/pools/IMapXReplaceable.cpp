/*
 * Supplies the x axis to the shared one-dimensional pool: which cell is watched, where a cell lies
 * and which directions a move reports.
 */
#include "framework/pools/IMapXReplaceable.h"

MULVER_REGISTER_COMPONENT(IMapXReplaceable)

std::int64_t IMapXReplaceable::watchedCell() const {
    return poolMath::cellOf(movableObject->position().x, getObjectWidth());
}

platform::Vec2 IMapXReplaceable::newPositionFor(int newPosition) const {
    const double width = getObjectWidth();
    // With width 2, cell 0 is centred at 1 and cell 3 at 7.
    return {float((newPosition + 1.0) * width - 0.5 * width), offsetStatic};
}

IMapMoveDirection IMapXReplaceable::checkIfNeedToUpdate() {
    if (!movableObject) return IMapMoveDirection::MoveNone;
    return checkAlong(movableObject->position().x, getObjectWidth(), IMapMoveDirection::MoveRight,
                      IMapMoveDirection::MoveLeft);
}
