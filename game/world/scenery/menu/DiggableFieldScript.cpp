/*
 * Places the menu's cell on a grid, plays one dig on it and hides it when the wait runs out.
 * onStarted has to run before setFieldAs, because boxHeight is zero until it is measured there.
 * playAnimation queues a wait in hideAfter; onFrame counts the waits down, and the first to end
 * hides the cell and drops the rest.
 */
#include "game/world/scenery/menu/DiggableFieldScript.h"

#include "game/world/tiles/TileSkin.h"
#include "platform/scene/Engine.h"

MULVER_REGISTER_COMPONENT(DiggableFieldScript)

void DiggableFieldScript::fetch() {
    if (!anim) anim = platform::Ref(object().get<platform::Animator>());
    if (!fieldRenderer) fieldRenderer = platform::Ref(object().get<platform::SpriteRenderer>());
}

void DiggableFieldScript::onStarted() {
    fetch();
    object().setLocalScale({1, 1});
    if (fieldRenderer) {
        // The object's own scale has just been set to 1, so only the scale of its parents still
        // counts here.
        boxHeight = double(fieldRenderer->localRect().height) * double(object().lossyScale().y);
        fieldRenderer->setSprite({});
    }
}

void DiggableFieldScript::showGroundPicture() {
    fetch();
    if (fieldRenderer) fieldRenderer->setSprite(TileSkin::fieldTexture(TileSkin::activeWorld(), 1));
}

void DiggableFieldScript::setFieldAs(int x, int y) {
    // Rows grow downwards, hence the minus: with a boxHeight of 2, cell (3, 4) lands at (6, -8).
    object().setPosition({float(boxHeight * x), float(-(boxHeight * y))});
    showGroundPicture();
    object().setActive(false);
}

void DiggableFieldScript::playAnimation(DIG_DIRECTION direction, float time) {
    fetch();
    if (fieldRenderer) fieldRenderer->setEnabled(true);
    object().setActive(true);
    if (anim) {
        anim->setEnabled(true);
        // Here `time` is a playback speed, and the wait below is its inverse: 2 gives 0.5 + 0.01 =
        // 0.51 seconds.
        anim->speed = time;
    }
    switch (direction) {
    case DIG_DIRECTION::DIG_RIGHT:
        if (!facingRight) flip();
        if (anim) anim->play(HORIZONTAL_STATE, 0);
        break;
    case DIG_DIRECTION::DIG_LEFT:
        if (facingRight) flip();
        if (anim) anim->play(HORIZONTAL_STATE, 0);
        break;
    case DIG_DIRECTION::DIG_DOWN:
        if (anim) anim->play(VERTICAL_STATE, 0);
        break;
    case DIG_DIRECTION::DIG_NONE: break;
    }
    endAnimAndHide(1 / time);
}

void DiggableFieldScript::endAnimAndHide(float time) { hideAfter.push_back(time + HIDE_MARGIN); }

void DiggableFieldScript::onFrame() {
    const float step = platform::frameTime().deltaTime;
    for (float& left : hideAfter)
        if ((left -= step) <= 0) {
            // Clearing invalidates the loop's reference and iterator, so the method must return
            // without going round again.
            hideAfter.clear();
            onEndAnimAndHide();
            return;
        }
}

void DiggableFieldScript::onEndAnimAndHide() {
    fetch();
    if (anim) anim->setEnabled(false);
    showGroundPicture();
    if (fieldRenderer) fieldRenderer->setEnabled(false);
    object().setActive(false);
}

void DiggableFieldScript::flip() {
    facingRight = !facingRight;
    const platform::Vec2 scale = object().localScale();
    object().setLocalScale({-scale.x, scale.y});
}
