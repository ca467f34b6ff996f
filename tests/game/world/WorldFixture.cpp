/*
 * Builds and takes down the scene that world tests run in. The constructor resets static game
 * state, directs saves to a temporary folder and gives the facade a slot of plain ground; the
 * destructor withdraws the global pointers to this fixture's members. That state is shared by the
 * whole process, so two fixtures must not be alive at once.
 */
#include "tests/game/world/WorldFixture.h"

#include "framework/facade/KVOPrefs.h"
#include "game/world/mulver/Player.h"
#include "platform/scene/AssetName.h"
#include "platform/storage/PosixFileSystem.h"

#include <cstdlib>

namespace world_test {

namespace {

/// Content names only sprites of `library` while it is set.
void checkSpritesIn(platform::SpriteLibrary* library) {
    // The validator keeps a bare pointer to the library, so it must be removed before the library
    // is destroyed; the destructor does so by passing null.
    if (library)
        platform::AssetValidators::shared().set("sprite",
                                                [library](std::string_view name) { return library->exists(name); });
    else
        platform::AssetValidators::shared().remove("sprite");
}

} // namespace

WorldFixture::WorldFixture(Screens screens) {
    // These values are static and may still hold what an earlier test left in them.
    KVOConst::isClosing = false;
    Player::playerSpeedY = 0;
    RuvOruz::blockControllAfterHit = false;
    RuvOruz::isUserFrozen = false;
    RuvOruz::isBossMode = false;
    checkSpritesIn(&sprites);
    KVO::setPersistentDataPath(dataFolder.path());
    KVOConst::gameSavePath = dataFolder.path() + "/";
    if (screens == Screens::loadable) {
        KVOPrefs::install(std::make_shared<platform::PosixFileSystem>(), dataFolder / KVOPrefs::fileName);
        KVO::setContentLoader(&loader);
    }
    facade = &platform::SceneObject::create("Facade").add<RuvOruz>();
    slot = RuvOruz::game();
    slot->activeFieldArray = WorldCells(100, CellColumn(10000, toCell(MineralType::mineralField)));
    // One flag for each 500 rows: 10000 rows make 20 parts. The slot shares this object, so tests
    // can watch the flags through `parts`.
    parts->changed.assign(20, false);
    slot->worldParts = parts;
    // A living Mulver: the scene controller pauses a scene whose Mulver has no life or fuel.
    slot->activeProgressBars = std::vector<float>{100, 10};
}

WorldFixture::~WorldFixture() {
    // A controller that a test has put in place of this one is left alone.
    if (GameController::instance == controller) GameController::instance = nullptr;
    RuvOruz::isUserFrozen = false;
    RuvOruz::isBossMode = false;
    checkSpritesIn(nullptr);
    KVO::setContentLoader(nullptr);
    KVOConst::gameSavePath.clear();
    KVO::setPersistentDataPath({});
}

GameController& WorldFixture::makeInactiveController() {
    auto& controllerObject = platform::SceneObject::create("GameController");
    // The object must be inactive before the component is added, or the controller's start
    // sequence could run.
    controllerObject.setActive(false);
    controller = &controllerObject.add<GameController>();
    GameController::instance = controller;
    return *controller;
}

platform::Camera& WorldFixture::drawOffscreen(platform::Renderer& renderer, float orthographicSize) {
    renderer.createOffscreen(1280, 720);
    platform::Camera::setOutputSize({1280, 720});
    engine.addModule(renderer);
    auto& cameraObject = platform::SceneObject::create("Camera");
    cameraObject.setTag("MainCamera");
    auto& camera = cameraObject.add<platform::Camera>();
    camera.orthographicSize = orthographicSize;
    return camera;
}

std::filesystem::path WorldFixture::shotFolder(const char* keep) {
    const char* kept = std::getenv(keep);
    return kept ? std::filesystem::path(kept) : std::filesystem::temp_directory_path();
}

} // namespace world_test
