/*
 * Keeps the last touched tile in three values that change together: each stay contact overwrites
 * them and leaving any field collider clears them, so a tile still touched comes back with its
 * next stay contact.
 */
#include "game/world/mulver/PlayerBoxChooser.h"

#include "game/world/mulver/MulverScene.h"
#include "game/world/tiles/Field.h"
#include "platform/physics/Collider.h"

#include <array>

MULVER_REGISTER_COMPONENT(PlayerBoxChooser)

PlayerBoxChooser::PlayerBoxChooser() : fieldTag(MulverScene::tagHash("field")) {}

void PlayerBoxChooser::clear() {
    fieldToDig = {-1, 1};
    belowFieldPos = {-1, -1};
    belowField = nullptr;
}

namespace {
platform::SceneObject* ancestor(platform::SceneObject* o, int levels) {
    for (int i = 0; i < levels && o; ++i) o = o->parent();
    return o;
}
} // namespace

void PlayerBoxChooser::onTriggerStay(platform::Collider& other) {
    platform::SceneObject& touched = other.object();
    if (MulverScene::tagHash(touched.tag()) != fieldTag) return;
    // The tile nests its colliders at one of these depths below itself.
    for (int levels : std::array{2, 4, 3}) {
        // The first depth that holds a Field wins, tried in the order 2, 4, 3. A parent chain that
        // ends early gives null and the next depth is tried.
        platform::SceneObject* holder = ancestor(&touched, levels);
        Field* tile = holder ? holder->get<Field>() : nullptr;
        if (!tile) continue;
        belowField = platform::Ref(tile);
        // The position of the touched collider's object, whereas fieldToDig takes the tile's own
        // field position.
        belowFieldPos = touched.position();
        fieldToDig = tile->getFieldPos();
        return;
    }
}

void PlayerBoxChooser::onTriggerExit(platform::Collider& other) {
    if (MulverScene::tagHash(other.object().tag()) == fieldTag) clear();
}
