#pragma once

#include "game/world/mulver/MulverMove.h"
#include "game/world/mulver/Player.h"

#include "tests/game/world/TileWorldFixture.h"
#include "tests/game/world/WorldFixture.h"

namespace hazard_test {

/// A game scene without its start sequence: the facade with a slot of plain ground and content to load
/// screens from, the scene controller (created, never started, so time runs), and the Mulver's player
/// object with a model as its movement sees it, left inactive: only the model's cell lookups are used.
struct HazardWorld : world_test::WorldFixture {
    Player* player = nullptr;

    HazardWorld() : WorldFixture(Screens::loadable) {
        slot->activeProgressBars = std::vector<float>{100, 100};
        player = &platform::SceneObject::create("Player").add<tile_test::StandInPlayer>();
        auto& model = platform::SceneObject::create("Model");
        model.setActive(false);
        auto& move = model.add<MulverMove>();
        move.playerObj = platform::Ref(player);
        player->playerMove = platform::Ref(&move);
        controller = &platform::SceneObject::create("GameController").add<GameController>();
        controller->setEnabled(false);
        controller->playerObj = platform::Ref(player);
        engine.setTimeScale(1);
    }
};

} // namespace hazard_test
