/*
 * Builds the small playable world the Mulver tests share. The constructor prepares the slot's
 * limits, the controller and the arrows; startAt then adds tiles, player, grid and scene and lets
 * the Mulver settle. Until that has run, player is null and move() throws.
 */
#include "tests/game/world/mulver/MulverWorldFixture.h"

#include "framework/facade/KVOPrefs.h"
#include "platform/scene/SceneObject.h"

#include <stdexcept>

namespace mulver_test {

// The two bars are life, 100 when full, and fuel, 10 when full. The tests derive expected heights
// and dig times from the speeds set here.
MulverWorld::MulverWorld() : WorldFixture(Screens::loadable) {
    slot->maxProgressBars = std::vector<float>{100, 10};
    slot->activeMaxVelX = 7;
    slot->activeMaxVelY = 8;
    slot->activeDiggSpeed = 1.5f;
    // The controller also moves the grid and the Mulver for revives.
    makeInactiveController();
    auto& arrowsObject = loader.instantiate("World/MulverArrows");
    arrows = arrowsObject.get<MulverInputManager>();
}

MulverWorld::~MulverWorld() {
    // The lessons keep their flags in the preference store of this test's data folder, which goes with the test.
    KVOPrefs::install(nullptr, {});
}

// Creates new objects on each call and overwrites the pointers to the earlier ones. A test that
// starts twice has to destroy the old player, scene and grid itself.
void MulverWorld::startAt(int x, int y) {
    auto& tiles = platform::SceneObject::create("Tiles");
    auto& tileTemplate = loader.instantiate("World/Field", &tiles);
    auto& playerObject = loader.instantiate("World/MulverPlayer");
    player = playerObject.get<Player>();
    playerObject.setPosition(feetIn(x, y));

    auto& gridObject = platform::SceneObject::create("Grid");
    // The grid stays inactive until its size and references are set, so it doesn't wake up half
    // configured. The scene object below is handled the same way.
    gridObject.setActive(false);
    grid = &gridObject.add<GameWorld>();
    grid->mapX = 8;
    grid->mapY = 14;
    grid->movableObject = platform::Ref(&playerObject);
    grid->worldParentObj = platform::Ref(&tiles);
    grid->oneLineXObj = platform::Ref(tileTemplate.get<Field>());
    controller->gameWorldObj = platform::Ref(grid);
    controller->playerObj = platform::Ref(player);
    gridObject.setActive(true);
    grid->repositionWorld();

    auto& sceneObject = platform::SceneObject::create("InGameController");
    sceneObject.setActive(false);
    scene = &sceneObject.add<InGameController>();
    scene->player1 = platform::Ref(player);
    scene->gameWorld = platform::Ref(grid);
    sceneObject.setActive(true);

    // The restart takes the slot along, so the saved position is set to the same feet position the
    // player object was given.
    slot->activePositionX = feetIn(x, y).x;
    slot->activePositionY = feetIn(x, y).y;
    scene->restartPlayers(slot);
    scene->startPlayers();
    run(0.5f);
}

MulverMove& MulverWorld::move() const {
    // Covers both the time before startAt, when there is no player, and the time after a death,
    // when the player has lost its model.
    MulverMove* m = player ? player->playerMove.get() : nullptr;
    if (!m) throw std::runtime_error("the Mulver has no model");
    return *m;
}

ArrowMoveController& MulverWorld::arrow(char which) const {
    ArrowMoveController* a = nullptr;
    switch (which) {
    case 'L': a = arrows->leftArrow.get(); break;
    case 'R': a = arrows->rightArrow.get(); break;
    case 'U': a = arrows->topArrow.get(); break;
    case 'D': a = arrows->bottomArrow.get(); break;
    default: break;
    }
    // An unknown letter and an arrow absent from the template both end here, so a mistyped key
    // fails loudly instead of pressing nothing.
    if (!a) throw std::runtime_error("no such arrow");
    return *a;
}

} // namespace mulver_test
