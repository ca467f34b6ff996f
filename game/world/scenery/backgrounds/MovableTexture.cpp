/*
 * Centres the picture on the tracked object, then shifts it so that neither edge passes its limit.
 */
#include "game/world/scenery/backgrounds/MovableTexture.h"

MULVER_REGISTER_COMPONENT(MovableTexture)

void MovableTexture::describe(platform::Describe<MovableTexture>& d) {
    d.field("movableObjectPos", &MovableTexture::movableObjectPos)
        .field("maxTop", &MovableTexture::maxTop)
        .field("maxBottom", &MovableTexture::maxBottom);
}

void MovableTexture::onCreated() {
    spriteRenderer = platform::Ref(object().get<platform::SpriteRenderer>());
    // Measured once, before the first placement needs it. Without a sprite the height stays 0 and
    // the centre itself is clamped.
    if (spriteRenderer) heightSize = spriteRenderer->localRect().height * object().lossyScale().y;
    checkMaxTop();
}

void MovableTexture::checkMaxTop() {
    if (!movableObjectPos) return;
    const platform::Vec2 at = movableObjectPos->position();
    const float half = heightSize / 2;
    float y = at.y;
    // With height 10 and `maxTop` 0, an object at -2 puts the picture at -5.
    if (y + half > maxTop)
        y = maxTop - half;
    else if (y - half < maxBottom)
        y = maxBottom + half;
    object().setPosition({at.x, y});
}
