/*
 * Shows one world cell on a recycled tile and keeps its contents, back wall and colliders in step
 * with the cell's code. initAsField binds the tile to a cell; refreshField then reads the code
 * from GameWorldHelper and rebuilds only if the code or position changed or oneMoreUpdate is set.
 * Either way it ends in applyColliderSwitch, which looks at the neighbouring cells and touches
 * only the edges whose faces changed. Digging and cell actions are passed on to the
 * FieldInsideScript, while changes to the cell go through GameWorldHelper::updateWorld.
 */
#include "game/world/tiles/Field.h"

#include "game/state/RuvOruz.h"
#include "game/world/cells/WorldLogic.h"
#include "game/world/grid/GameWorldHelper.h"
#include "game/world/tiles/FieldActionsScript.h"
#include "game/world/tiles/FieldInsideScript.h"
#include "game/world/tiles/FieldParticleEmiterScript.h"
#include "game/world/tiles/TileSkin.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/EdgeCollider.h"

MULVER_REGISTER_COMPONENT(Field)

void Field::describe(platform::Describe<Field>& d) {
    d.field("particleEmiter", &Field::particleEmiter)
        .field("mInsideMineral", &Field::mInsideMineral)
        .field("collisions", &Field::collisions)
        .field("solidEdges", &Field::solidEdges)
        .field("collisionsFallingChecker", &Field::collisionsFallingChecker)
        .field("backField", &Field::backField);
}

bool Field::isSolidCode(MineralType code) {
    switch (code) {
    case MineralType::mineralWoodHolder:
    case MineralType::MineralExplosion:
    case MineralType::MineralExplosion2:
    case MineralType::mineralNoneDigging:
    case MineralType::mineralNone:
    case MineralType::mineralBuildBase: return false;
    default: return true;
    }
}

void Field::showIfChanged(platform::SceneObject* object, bool shown) {
    if (object && object->activeSelf() != shown) object->setActive(shown);
}

void Field::clearObject() {
    oneMoreUpdate = true;
    // initAsField clears oneMoreUpdate, so it is this unknown type that forces a rebuild when the
    // tile is bound to the same cell again.
    prevFieldType = MineralType::MineralUnknown;
}

void Field::initAsField(int x, int y, bool canFinish) {
    fieldX = x;
    fieldY = y;
    // Needs fieldX and fieldY set, as it writes to that cell, and must precede refreshField: a
    // cell left as mineralNoneDigging is turned into mineralNone before the tile reads it.
    if (canFinish) finishPrevActiveState(GameWorldHelper::getWorld(x, y));
    oneMoreUpdate = false;
    refreshField();
}

void Field::finishPrevActiveState(MineralType typeToCheck) {
    switch (typeToCheck) {
    case MineralType::mineralNoneDigging:
    case MineralType::MineralLawaExplosion:
    case MineralType::MineralExplosion:
    case MineralType::MineralGasExplosion:
        GameWorldHelper::updateWorld(MineralType::mineralNone, fieldX, fieldY);
        break;
    default: break;
    }
}

void Field::refreshField() {
    showIfChanged(collisionsFallingChecker.get(), !GameWorldHelper::isEmptyInWorld(fieldX, fieldY));
    fieldType = GameWorldHelper::getWorld(fieldX, fieldY);
    if (!oneMoreUpdate && fieldType == prevFieldType && fieldX == prevFieldX && fieldY == prevFieldY) {
        // The cell is unchanged, but a neighbour may have been dug out and exposed one of its
        // faces.
        applyColliderSwitch();
        return;
    }
    // The flag and the previous values are settled before the rebuild. A nested refresh then
    // compares against this pass, and its newer values are not overwritten when control returns
    // here.
    oneMoreUpdate = false;
    prevFieldType = fieldType;
    prevFieldX = fieldX;
    prevFieldY = fieldY;
    // Rebuilding may attach a component that writes this cell again and so rebuilds the tile inside this call;
    // the switch below then follows the latest code.
    FieldInsideScript* inside = mInsideMineral.get();
    if (inside) inside->updateFieldMineral(fieldType, *this);
    // The surface row has sky above its grass: the wall behind shows there only once the cell is dug out.
    const bool groundShown = inside && inside->groundObj && inside->groundObj->activeSelf();
    showBackField(fieldY > 0 || (fieldY == 0 && !groundShown));
    applyColliderSwitch();
}

void Field::showBackField(bool shown) {
    platform::SceneObject* back = backField.get();
    if (!back) return;
    showIfChanged(back, shown);
    // A hidden wall keeps its old texture; the name is compared once it shows again, which also
    // picks up a change of world.
    if (!shown) return;
    if (auto* wall = back->get<platform::SpriteRenderer>()) {
        const std::string& name = TileSkin::tunnelTexture(TileSkin::activeWorld());
        if (wall->sprite.name != name) wall->setSprite(name);
    }
}

void Field::refreshFieldAndReupdate() {
    oneMoreUpdate = true;
    refreshField();
}

void Field::applyColliderSwitch() {
    showIfChanged(&object(), true);
    const bool solid = isSolidCode(fieldType);
    showIfChanged(collisions.get(), solid);
    // When the cell is not solid its colliders are hidden as a group, so the edges can keep their
    // last setup until it is solid again.
    if (solid) updateColliders();
}

void Field::findEdges() {
    // Set before the check below, so the lookup is not repeated on each update when solidEdges is
    // empty.
    edgesFound = true;
    if (!solidEdges) return;
    const auto found = solidEdges->getAll<platform::EdgeCollider>();
    // Edge i serves face i, so the order of the colliders on the object matters. With fewer than
    // four, the remaining edges stay empty and are skipped later.
    for (std::size_t i = 0; i < edges.size() && i < found.size(); ++i) edges[i] = platform::Ref(found[i]);
}

void Field::updateColliders() {
    if (!isSolidCode(fieldType)) return;
    if (!edgesFound) findEdges();
    // The first index runs upwards while world rows run downwards: for fieldY 5, dy -1 reads row 6
    // into around[0], and dy 1 reads row 4 into around[2]. The centre counts as solid without a
    // read, since the method has already returned for any other code.
    FieldFaces::Around around{};
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            around[dy + 1][dx + 1] =
                (dx == 0 && dy == 0) || isSolidCode(GameWorldHelper::getWorld(fieldX + dx, fieldY - dy));
    const FieldFaces::Faces faces = FieldFaces::compute(around);
    for (std::size_t i = 0; i < edges.size(); ++i) {
        platform::EdgeCollider* edge = edges[i].get();
        // Until facesKnown is set there is nothing valid to compare with, so the first pass sets
        // up every edge found.
        if (!edge || (facesKnown && faces[i] == shownFaces[i])) continue;
        if (faces[i].exposed) {
            // The points are set before the edge is switched on, so a newly exposed face does not
            // collide along an old shape.
            auto seg = FieldFaces::segment(FieldFaces::Side(i), faces[i], RuvOruz::worldBoxSize.x);
            edge->setPoints(std::move(seg.points), seg.prevGhost, seg.nextGhost);
        }
        if (edge->enabled() != faces[i].exposed) edge->setEnabled(faces[i].exposed);
    }
    shownFaces = faces;
    facesKnown = true;
}

void Field::updateFieldActions() {
    if (FieldInsideScript* inside = mInsideMineral.get()) inside->checkActions(fieldType, fieldX, fieldY);
}

void Field::digField(DIG_DIRECTION direction, float speed) {
    FieldInsideScript* inside = mInsideMineral.get();
    if (!inside) return;
    switch (direction) {
    case DIG_DIRECTION::DIG_DOWN: inside->digDown(speed); break;
    case DIG_DIRECTION::DIG_LEFT: inside->digLeft(speed); break;
    case DIG_DIRECTION::DIG_RIGHT: inside->digRight(speed); break;
    case DIG_DIRECTION::DIG_NONE: break;
    }
}

void Field::stopDiggingField() {
    GameWorldHelper::updateWorld(MineralType::mineralNone, fieldX, fieldY);
    if (FieldInsideScript* inside = mInsideMineral.get()) inside->stopDigging();
}

void Field::checkEmiterForActions() {
    int effect = -1;
    switch (fieldType) {
    case MineralType::mineral_lawa_0:
    case MineralType::mineral_lawa_1: effect = 0; break;
    case MineralType::mineral_gas_0:
    case MineralType::mineral_gas_1: effect = 1; break;
    case MineralType::mineral_water: effect = 2; break;
    case MineralType::mineral_thunder: effect = 3; break;
    default: return;
    }
    FieldParticleEmiterScript* emitter = particleEmiter.get();
    if (!emitter) return;
    // The callback keeps a Ref and checks it when it runs, so an emitter that is gone by then is
    // skipped.
    emitter->playParticles(effect, [emitterRef = platform::Ref(emitter)] {
        if (FieldParticleEmiterScript* e = emitterRef.get()) e->delayStopParticles();
    });
}

// Leaves mineralField rather than mineralNone, so the cell still counts as solid.
void Field::destroyStone() { GameWorldHelper::updateWorld(MineralType::mineralField, fieldX, fieldY); }

void Field::callSpecialAction() {
    if (FieldInsideScript* inside = mInsideMineral.get())
        if (FieldActionsScript* host = inside->fieldScript.get()) host->callSpecialFunction();
}

platform::SpriteRenderer* Field::getMainField() const {
    return mInsideMineral ? mInsideMineral->fieldSprite.get() : nullptr;
}
