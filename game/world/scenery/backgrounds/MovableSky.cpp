/*
 * Moves and tints the sky sprite in the late frame from the position of the object tracked in play
 * or on the map. Height is limited at both ends, while x follows freely as long as the sky is
 * shown.
 */
#include "game/world/scenery/backgrounds/MovableSky.h"

#include "game/world/scenery/backgrounds/SceneryTracking.h"

#include <algorithm>
#include <cmath>

MULVER_REGISTER_COMPONENT(MovableSky)

void MovableSky::describe(platform::Describe<MovableSky>& d) {
    d.field("topMaxHeight", &MovableSky::topMaxHeight)
        .field("startColor", &MovableSky::startColor)
        .field("endColor", &MovableSky::endColor)
        .field("movableObjectPos", &MovableSky::movableObjectPos)
        .field("movableObjectPosSecond", &MovableSky::movableObjectPosSecond);
}

void MovableSky::onStarted() {
    mSprite = platform::Ref(object().get<platform::SpriteRenderer>());
    // Brightness lost per unit of height, taken from the red channel and applied to all three.
    // White to black over 100 gives 0.01, so y = 50 yields grey 0.5.
    distance = std::abs(startColor.r - endColor.r) / float(topMaxHeight);
}

platform::Color MovableSky::colorAt(float y) const {
    if (y < DARKENS_FROM_Y) return startColor;
    const float k = y * distance;
    return {startColor.r - k, startColor.g - k, startColor.b - k, 1};
}

void MovableSky::onLateFrame() {
    const bool onMap = SceneryTracking::isMapOpened();
    movObj = onMap ? movableObjectPosSecond.get() : movableObjectPos.get();
    if (!movObj) return;
    const platform::Vec2 at = movObj->position();
    if (onMap) {
        // The map shows the sky at any depth, so this undoes a hide from play.
        if (mSprite) mSprite->setEnabled(true);
        if (at.y < LOWEST_Y) {
            object().setPosition({at.x, LOWEST_Y});
            return;
        }
    } else {
        const bool shown = at.y >= HIDDEN_BELOW_Y;
        if (mSprite) mSprite->setEnabled(shown);
        if (!shown) return;
    }
    const float y = std::min(at.y, float(topMaxHeight));
    // Below the lowest height the sky stays there, but its colour still comes from the object's
    // own y.
    object().setPosition({at.x, at.y < LOWEST_Y ? LOWEST_Y : y});
    if (mSprite) mSprite->color = colorAt(y);
}
