#pragma once

#include "game/world/cells/MineralType.h"
#include "game/world/tiles/FieldFaces.h"
#include "game/world/tiles/FieldInterface.h"

#include <array>

namespace platform {
class EdgeCollider;
class SpriteRenderer;
} // namespace platform
class FieldInsideScript;
class FieldParticleEmiterScript;

enum class DIG_DIRECTION : int { DIG_NONE = -1, DIG_DOWN = 0, DIG_LEFT = 1, DIG_RIGHT = 2 };

/// One recycled world tile: the cell it shows, and its colliders switched by the cell's code. Solid cells
/// collide through one-sided edges on their exposed faces; a full trigger box beside them serves sensors
/// and line casts.
class Field : public FieldInterface {
    MULVER_COMPONENT(Field, FieldInterface)
public:
    static void describe(platform::Describe<Field>& d);

    MineralType prevFieldType = MineralType::MineralUnknown;
    MineralType fieldType = MineralType::MineralUnknown;
    int fieldX = 0;
    int fieldY = 0;
    int prevFieldX = 999;
    int prevFieldY = 999;
    platform::Ref<FieldParticleEmiterScript> particleEmiter;
    platform::Ref<FieldInsideScript> mInsideMineral;
    /// The solid colliders: the edges and the full box.
    platform::Ref<platform::SceneObject> collisions;
    /// The object holding the four edge colliders, in the order top, right, bottom, left.
    platform::Ref<platform::SceneObject> solidEdges;
    /// Shown exactly while the cell is not empty; neither solid nor tagged as a tile.
    platform::Ref<platform::SceneObject> collisionsFallingChecker;
    /// The dug-out wall behind the cell: below the surface, and in a dug surface cell.
    platform::Ref<platform::SceneObject> backField;
    bool oneMoreUpdate = false;

    void clearObject() override;
    void initAsField(int x, int y, bool canFinish) override;
    void refreshField() override;
    void refreshFieldAndReupdate();
    void updateFieldActions();
    /// Re-reads the neighbours and switches the solid faces that changed.
    void updateColliders();

    void digField(DIG_DIRECTION direction, float speed);
    void stopDiggingField();
    void checkEmiterForActions();
    void finishPrevActiveState(MineralType typeToCheck);
    void destroyStone();
    void callSpecialAction();

    MineralType getMineralType() const { return fieldType; }
    int getFieldX() const { return fieldX; }
    int getFieldY() const { return fieldY; }
    platform::Vec2 getFieldPos() const { return {float(fieldX), float(fieldY)}; }
    platform::SpriteRenderer* getMainField() const;

    /// Whether a code collides: everything but the holder, explosions, a cell being dug, air and base sites.
    static bool isSolidCode(MineralType code);

private:
    void applyColliderSwitch();
    void showBackField(bool shown);
    static void showIfChanged(platform::SceneObject* object, bool shown);

    void findEdges();

    std::array<platform::Ref<platform::EdgeCollider>, 4> edges;
    bool edgesFound = false;
    FieldFaces::Faces shownFaces{};
    bool facesKnown = false;
};
