#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "game/world/cells/MineralType.h"

#include <functional>

namespace platform {
class SpriteMask;
class SpriteRenderer;
} // namespace platform
class Field;
class FieldActionsScript;

/// What a tile shows: its ground, a mineral picture or a special object, and the mask that wipes the ground
/// away while the cell is dug.
class FieldInsideScript : public KVOBehaviour {
    MULVER_COMPONENT(FieldInsideScript, KVOBehaviour)
public:
    static void describe(platform::Describe<FieldInsideScript>& d);

    platform::Ref<platform::SceneObject> groundObj;
    platform::Ref<platform::SceneObject> mineralObj;
    platform::Ref<platform::SpriteRenderer> mineralSprite;
    platform::Ref<platform::SceneObject> specialObj;
    platform::Ref<platform::SpriteRenderer> fieldSprite;
    platform::Ref<FieldActionsScript> fieldScript;
    platform::Ref<platform::SpriteMask> alphaSprite;
    bool isDown = false;

    void updateFieldMineral(MineralType fieldType, Field& parentMain);
    bool updateFieldAsMineral(int id);
    bool updateFieldAsTreasure(int id);
    bool updateFieldAsSpecialTreasure(int id);
    bool updateFieldAsSpecial(MineralType minType);

    void setGround(bool isActive);
    void setSpecial(bool isActive);
    void setMineral(bool isActive);
    /// Sets the ground's picture to the plain ground of the tile's world and row.
    void showFieldTexture();
    void showImmortalTexture();

    virtual void checkActions(MineralType fieldType, int fieldX, int fieldY);

    void digDown(float speed);
    void digLeft(float speed);
    void digRight(float speed);
    void moveDigAlpha(float stX, float endX, float scaleX, float rotZ, float speed);
    void tweenAlphaUpdate(float value);
    void tweenCompleteAlpha();
    void disableDigFieldAnim();
    void stopDigging();

private:
    bool showPicture(MineralType code);
    void setGroundSprite(const std::string& name);
    int row() const;

    std::function<void(float)> onAlphaUpdate;
    std::function<void()> onAlphaDone;
};
