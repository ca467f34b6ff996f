/*
 * Turns a cell's code into what its tile shows and runs the wipe that removes the ground during a
 * dig. updateFieldMineral is the way in: it resets the special host, tries a mineral, treasure or
 * diamond picture, then the plain cases, and last the special objects. The dig methods share
 * moveDigAlpha, which slides a mask by tween until tweenCompleteAlpha clears the ground. Ground,
 * picture and special object are separate scene objects, so each path sets all the ones it depends
 * on.
 */
#include "game/world/tiles/FieldInsideScript.h"

#include "framework/tweening/KVOTween.h"
#include "game/world/mulver/Player.h"
#include "game/world/tiles/Field.h"
#include "game/world/tiles/FieldActionsScript.h"
#include "game/world/tiles/TileSkin.h"
#include "platform/graphics/SpriteRenderer.h"

#include <cmath>

MULVER_REGISTER_COMPONENT(FieldInsideScript)

namespace {
/// Above this downward speed of the Mulver no tile behaviour runs.
constexpr float FAST_FALL_SPEED = 5;
constexpr platform::Vec2 MASK_REST{-0.165f, 0};
} // namespace

void FieldInsideScript::describe(platform::Describe<FieldInsideScript>& d) {
    d.field("groundObj", &FieldInsideScript::groundObj)
        .field("mineralObj", &FieldInsideScript::mineralObj)
        .field("mineralSprite", &FieldInsideScript::mineralSprite)
        .field("specialObj", &FieldInsideScript::specialObj)
        .field("fieldSprite", &FieldInsideScript::fieldSprite)
        .field("fieldScript", &FieldInsideScript::fieldScript)
        .field("alphaSprite", &FieldInsideScript::alphaSprite);
}

// Without a host or its tile the row is 0, which selects the surface texture. That is why
// updateFieldMineral fills in the host's parent before any ground is drawn.
int FieldInsideScript::row() const {
    const FieldActionsScript* host = fieldScript.get();
    const Field* tile = host ? host->getParent() : nullptr;
    return tile ? tile->fieldY : 0;
}

// Compares names first, so a refresh that changes nothing does not set the sprite again.
void FieldInsideScript::setGroundSprite(const std::string& name) {
    if (platform::SpriteRenderer* ground = fieldSprite.get(); ground && ground->sprite.name != name)
        ground->setSprite(name);
}

void FieldInsideScript::showFieldTexture() { setGroundSprite(TileSkin::fieldTexture(TileSkin::activeWorld(), row())); }

void FieldInsideScript::showImmortalTexture() { setGroundSprite(TileSkin::immortalTexture(TileSkin::activeWorld())); }

// Also puts the plain ground picture back, even when hiding. Any other ground picture, such as the
// rock of an immortal cell, must therefore be set after this call.
void FieldInsideScript::setGround(bool isActive) {
    if (groundObj && groundObj->activeSelf() != isActive) groundObj->setActive(isActive);
    showFieldTexture();
}

// Hiding also detaches the host's action component, and does so before the object goes inactive.
// Showing attaches nothing; that is left to updateFieldAsSpecial.
void FieldInsideScript::setSpecial(bool isActive) {
    if (!isActive)
        if (FieldActionsScript* host = fieldScript.get()) host->deteachComponent();
    if (specialObj && specialObj->activeSelf() != isActive) specialObj->setActive(isActive);
}

void FieldInsideScript::setMineral(bool isActive) {
    if (mineralObj && mineralObj->activeSelf() != isActive) mineralObj->setActive(isActive);
}

// Each refresh starts from a reset host, so whatever the previous code attached does not carry
// over. Exactly one branch then decides the look, and a code without a picture or special object
// ends as plain ground.
void FieldInsideScript::updateFieldMineral(MineralType fieldType, Field& parentMain) {
    if (FieldActionsScript* host = fieldScript.get()) {
        if (!host->getParent()) host->parent = platform::Ref(&parentMain);
        host->disable();
    }
    // Returns before disableDigFieldAnim, so a wipe already running on this tile goes on while the
    // cell is marked as being dug. Every other code cancels the wipe.
    if (fieldType == MineralType::mineralNoneDigging) {
        setGround(true);
        setSpecial(false);
        setMineral(false);
        return;
    }
    disableDigFieldAnim();
    const int value = code(fieldType);
    // The helper returns false when the world has no picture for the code. The call then falls
    // through to the switch, and a mineral that matches no case there ends as plain ground without
    // a picture.
    if (value >= 0 && value <= code(MineralType::mineral_28) && updateFieldAsMineral(value)) return;
    if (value >= code(MineralType::mineral_tresure_0) && value <= code(MineralType::mineral_tresure_8) &&
        updateFieldAsTreasure(value - code(MineralType::mineral_tresure_0)))
        return;
    if (fieldType == MineralType::mineral_coins && updateFieldAsSpecialTreasure(value)) return;
    setMineral(false);
    switch (fieldType) {
    case MineralType::mineralImmortal:
        setGround(true);
        setSpecial(false);
        showImmortalTexture();
        return;
    case MineralType::mineralField:
        setGround(true);
        setSpecial(false);
        return;
    case MineralType::mineralNone:
    case MineralType::mineralBuildBase:
        setGround(false);
        setSpecial(false);
        return;
    default: break;
    }
    // The ground goes on first because updateFieldAsSpecial may switch it off again, as it does
    // for the wood holder. For gas or water it stays visible behind the object.
    setGround(true);
    if (!updateFieldAsSpecial(fieldType)) {
        setSpecial(false);
        showFieldTexture();
    }
}

// The name is looked up before anything is touched, so a false result leaves the tile as it was
// and the caller can try another look. On success the ground stays on behind the picture and any
// special component is detached.
bool FieldInsideScript::showPicture(MineralType code) {
    const std::string* name = TileSkin::picture(TileSkin::activeWorld(), code);
    if (!name) return false;
    setGround(true);
    setSpecial(false);
    setMineral(true);
    if (platform::SpriteRenderer* picture = mineralSprite.get(); picture && picture->sprite.name != *name)
        picture->setSprite(*name);
    return true;
}

bool FieldInsideScript::updateFieldAsMineral(int id) { return showPicture(mineralOf(id)); }

bool FieldInsideScript::updateFieldAsTreasure(int id) {
    return showPicture(mineralOf(code(MineralType::mineral_tresure_0) + id));
}

bool FieldInsideScript::updateFieldAsSpecialTreasure(int /*id*/) { return showPicture(MineralType::mineral_coins); }

bool FieldInsideScript::updateFieldAsSpecial(MineralType minType) {
    FieldActionsScript* host = fieldScript.get();
    // The special object is activated before the host gets its type. The result is true whatever
    // setAs returns, and also without a host, so the caller does not fall back to plain ground.
    auto show = [&](bool groundOff) {
        if (groundOff) setGround(false);
        if (specialObj && !specialObj->activeSelf()) specialObj->setActive(true);
        if (host) host->setAs(minType);
        return true;
    };
    switch (minType) {
    case MineralType::mineralWoodHolder:
    case MineralType::MineralExplosion:
    case MineralType::MineralExplosion2: return show(true);
    case MineralType::mineral_lawa_0:
    case MineralType::mineral_lawa_1:
    case MineralType::mineral_gas_0:
    case MineralType::mineral_gas_1:
    case MineralType::mineral_stone:
    case MineralType::mineral_stone_2:
    case MineralType::mineral_water:
    case MineralType::mineral_thunder:
    case MineralType::MineralLawaExplosion:
    case MineralType::MineralGasExplosion: return show(false);
    default: return false;
    }
}

// The absolute value makes fast movement in either direction skip the tick: 6 and -6 are both
// passed over, while exactly 5 still runs.
void FieldInsideScript::checkActions(MineralType fieldType, int fieldX, int fieldY) {
    if (std::fabs(Player::playerSpeedY) > FAST_FALL_SPEED) return;
    if (FieldActionsScript* host = fieldScript.get()) host->checkActions(fieldType, fieldX, fieldY);
}

// isDown has to be set before moveDigAlpha, since it selects the axis there and in every later
// tween step. Here the mask travels along y from 0.17 to -1.15, turned by -90 degrees.
void FieldInsideScript::digDown(float speed) {
    isDown = true;
    moveDigAlpha(0.17f, -1.15f, 1, -90, speed);
}

void FieldInsideScript::digLeft(float speed) {
    isDown = false;
    moveDigAlpha(0.17f, -1.15f, -1, 0, speed);
}

// Mirrors digLeft: the travel runs from -0.17 to 1.15 and the x scale is 1 instead of -1.
void FieldInsideScript::digRight(float speed) {
    isDown = false;
    moveDigAlpha(-0.17f, 1.15f, 1, 0, speed);
}

// stX and endX are positions along the dig axis, x or y depending on isDown. Without a mask
// nothing starts, so the ground stays whole and tweenCompleteAlpha is not reached from here.
void FieldInsideScript::moveDigAlpha(float stX, float endX, float scaleX, float rotZ, float speed) {
    platform::SpriteMask* mask = alphaSprite.get();
    if (!mask) return;
    platform::SceneObject& maskObject = mask->object();
    maskObject.setLocalPosition(isDown ? platform::Vec2{0, stX} : platform::Vec2{stX, 0});
    maskObject.setLocalScale({scaleX, 1});
    maskObject.setLocalRotation(rotZ);
    maskObject.setActive(true);
    // Built on the first dig and reused by later ones. Both hold a Ref and test it, so a tween
    // that outlives this component does nothing.
    if (!onAlphaUpdate) {
        onAlphaUpdate = [self = platform::Ref(this)](float value) {
            if (FieldInsideScript* s = self.get()) s->tweenAlphaUpdate(value);
        };
        onAlphaDone = [self = platform::Ref(this)] {
            if (FieldInsideScript* s = self.get()) s->tweenCompleteAlpha();
        };
    }
    // From here the ground is drawn only where the mask covers it, so moving the mask out wipes
    // the ground away.
    if (platform::SpriteRenderer* ground = fieldSprite.get()) {
        ground->mask = platform::Ref(mask);
        ground->maskInteraction = platform::MaskInteraction::VisibleInsideMask;
    }
    KVOTween::valueTo(object(), stX, endX, speed, onAlphaUpdate, onAlphaDone);
}

void FieldInsideScript::tweenAlphaUpdate(float value) {
    if (platform::SpriteMask* mask = alphaSprite.get())
        mask->object().setLocalPosition(isDown ? platform::Vec2{0, value} : platform::Vec2{value, 0});
}

// Clears the ground's sprite as well as the masking; with the masking alone lifted, the whole
// ground would show again. The ground object stays active, and the next setGround gives it a
// picture.
void FieldInsideScript::tweenCompleteAlpha() {
    if (platform::SpriteMask* mask = alphaSprite.get()) {
        mask->object().setActive(false);
        mask->object().setLocalPosition(MASK_REST);
    }
    if (platform::SpriteRenderer* ground = fieldSprite.get()) {
        ground->setSprite({});
        ground->maskInteraction = platform::MaskInteraction::None;
    }
}

// Cancels the wipe but keeps the ground's sprite, which suits a refresh that is about to choose
// the look itself. The mask's position may stay halfway, because moveDigAlpha sets it afresh for
// the next dig.
void FieldInsideScript::disableDigFieldAnim() {
    KVOTween::stop(&object());
    if (platform::SpriteMask* mask = alphaSprite.get(); mask && mask->object().activeSelf())
        mask->object().setActive(false);
    if (platform::SpriteRenderer* ground = fieldSprite.get()) ground->maskInteraction = platform::MaskInteraction::None;
}

// Ends a dig at once in its finished state. tweenCompleteAlpha is called directly, so the ground
// is cleared however far the wipe had come.
void FieldInsideScript::stopDigging() {
    disableDigFieldAnim();
    KVOTween::stop(&object(), true);
    tweenCompleteAlpha();
}
