/*
 * Clones one template into four tiles at start, then moves them as a block in every late frame. A
 * step reads the tile positions into the four vectors, shifts these by whole tiles, clamps them
 * under `maxTop` and writes them back. An object too far from the bottom-left tile triggers a
 * rebuild around it, followed by one plain step.
 */
#include "game/world/scenery/backgrounds/MovableGround.h"

#include "framework/logging/KVOLogController.h"
#include "game/state/GameSaveData.h"
#include "game/state/RuvOruz.h"
#include "game/world/scenery/backgrounds/SceneryTracking.h"
#include "platform/scene/Clone.h"

#include <cmath>

MULVER_REGISTER_COMPONENT(MovableGround)

void MovableGround::describe(platform::Describe<MovableGround>& d) {
    d.field("objectSize", &MovableGround::objectSize)
        .field("backgroundObject", &MovableGround::backgroundObject)
        .field("movableObjectPos", &MovableGround::movableObjectPos)
        .field("movableObjectPosSecond", &MovableGround::movableObjectPosSecond)
        .field("maxTop", &MovableGround::maxTop);
}

bool MovableGround::fitsRebuild(platform::Vec2 tileSize) {
    // A rebuild first puts the bottom-left tile half a width left of the point and one and a half
    // heights below it. Tiles of 20 x 10 give sqrt(100 + 225), about 18, and fit; 20 x 20 gives
    // about 31.6 and does not.
    const float w = tileSize.x / 2, h = 1.5f * tileSize.y;
    return std::sqrt(w * w + h * h) < REBUILD_DISTANCE;
}

platform::SceneObject* MovableGround::tile(int index) const {
    // Clockwise from the top left, the order in which onStarted makes them.
    switch (index) {
    case 0: return leftTop.get();
    case 1: return rightTop.get();
    case 2: return rightBottom.get();
    case 3: return leftBottom.get();
    default: return nullptr;
    }
}

void MovableGround::onStarted() {
    // Without a template no tiles exist, and each later step ends at its null check.
    if (!backgroundObject) return;
    const GameSaveData* slot = RuvOruz::game();
    const float x0 = slot ? slot->activePositionX : 0.f;
    const float y0 = slot ? slot->activePositionY : 0.f;
    backgroundObject->setPosition({x0, y0});
    const float w = objectSize.x, h = objectSize.y;
    const auto copy = [&](platform::Vec2 at) {
        auto& made = platform::clone(*backgroundObject, &object());
        made.setLocalScale(backgroundObject->localScale());
        made.setActive(true);
        made.setPosition(at);
        return platform::Ref(&made);
    };
    // Later tiles draw over earlier ones, as the block's depth steps did.
    leftTop = copy({0, y0});
    rightTop = copy({w, y0});
    rightBottom = copy({w, y0 - h});
    leftBottom = copy({0, y0 - h});
    backgroundObject->setActive(false);
    if (!fitsRebuild(objectSize))
        KVOLogController::logw("Ground tiles too large to follow a jump: " + std::to_string(w) + " x " +
                               std::to_string(h));
}

void MovableGround::onLateFrame() { step(true); }

void MovableGround::step(bool mayRebuild) {
    movObj = SceneryTracking::tracked(movableObjectPos, movableObjectPosSecond);
    if (!movObj || !leftTop || !rightTop || !rightBottom || !leftBottom) return;
    const platform::Vec2 at = movObj->position();
    // The distance runs from the bottom-left tile's position, not from the middle of the block.
    if (mayRebuild && (at - leftBottom->position()).length() > REBUILD_DISTANCE) {
        forceRepositioning(at.x, at.y);
        return;
    }
    // Cleared on each step, because both move methods do nothing while it is set.
    isMaxTop = false;
    read();
    moveUpDown();
    moveLeftRight();
    // The clamp comes after the moves so that it has the last word on height.
    checkMaxTop();
    write();
}

void MovableGround::read() {
    ltVec = leftTop->position();
    rtVec = rightTop->position();
    lbVec = leftBottom->position();
    rbVec = rightBottom->position();
}

void MovableGround::write() {
    leftTop->setPosition(ltVec);
    rightTop->setPosition(rtVec);
    leftBottom->setPosition(lbVec);
    rightBottom->setPosition(rbVec);
}

void MovableGround::moveUpDown() {
    if (isMaxTop || !movObj) return;
    const float y = movObj->position().y, h = objectSize.y;
    // With height 10, tops at 0 and bottoms at -10, y = 3 gives tops at 10 and bottoms at 0; y =
    // -12 gives -10 and -20.
    if (y > ltVec.y) {
        lbVec.y = ltVec.y;
        ltVec.y = lbVec.y + h;
        rtVec.y += h;
        rbVec.y += h;
    } else if (y < lbVec.y) {
        ltVec.y = lbVec.y;
        lbVec.y = ltVec.y - h;
        rtVec.y -= h;
        rbVec.y -= h;
    }
}

void MovableGround::moveLeftRight() {
    if (isMaxTop || !movObj) return;
    const float x = movObj->position().x, w = objectSize.x;
    const float shift = x > rtVec.x ? w : x < ltVec.x ? -w : 0.f;
    for (platform::Vec2* v : {&ltVec, &rtVec, &lbVec, &rbVec}) v->x += shift;
}

void MovableGround::checkMaxTop() {
    const float h = objectSize.y, half = h / 2;
    // Positions count as tile centres, so the top edge lies half a height above. With `maxTop` 0
    // and height 10, tops moved up to 5 come back to -5 and bottoms to -15.
    if (maxTop <= ltVec.y + half || maxTop <= lbVec.y + h + half) {
        isMaxTop = true;
        ltVec.y = rtVec.y = maxTop - half;
        lbVec.y = rbVec.y = maxTop - half - h;
    }
}

void MovableGround::forceRepositioning(float x, float y) {
    if (!leftTop || !rightTop || !rightBottom || !leftBottom) return;
    const float w = objectSize.x, h = objectSize.y;
    ltVec = {x - w / 2, y - h / 2};
    rtVec = {ltVec.x + w, ltVec.y};
    rbVec = {rtVec.x, rtVec.y - h};
    lbVec = {ltVec.x, ltVec.y - h};
    // The step below reads positions from the tiles again, so the new ones must be written first.
    write();
    // The steps run once more without another rebuild: tiles too large to land within reach of the point
    // would otherwise rebuild without end.
    step(false);
}
