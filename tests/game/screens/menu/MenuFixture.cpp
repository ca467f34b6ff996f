/*
 * Builds a running game around each menu test and takes it apart again. The constructor points the
 * clock, input, paths, preferences, hooks and content at objects of the fixture before a scene
 * loads, then loads the boot scene and creates the facade. Much of that state is global, so the
 * destructor has to reset it before the fixture's members go. The helpers work on the same state:
 * `shown` and `click` find panels by name, and `storeSlot` saves through the facade.
 */
#include "tests/game/screens/menu/MenuFixture.h"

#include "framework/gui/DialogUtils.h"
#include "game/screens/menu/SaveSlotFiles.h"
#include "platform/core/Random.h"
#include "platform/graphics/Camera.h"
#include "platform/scene/AssetName.h"
#include "platform/scene/Scene.h"
#include "platform/storage/PosixFileSystem.h"
#include "platform/ui/Button.h"

#include <map>

namespace menu_test {

MenuFixture::MenuFixture() {
    KVOConst::isClosing = false;
    KVOConst::isFirstOpen = false;
    KVOConst::isInBackground = false;
    KVOConst::isInternetConnection = true;
    KVOUtils::setClock(clock);
    KVOUtils::setInput(keys);
    KVO::setPersistentDataPath(dataFolder.path());
    KVOPrefs::install(std::make_shared<platform::PosixFileSystem>(), dataFolder / KVOPrefs::fileName);
    RuvOruz::installHooks(hooks);
    // The action captures this fixture, as the sprite validator below does, so the destructor has
    // to take both back.
    MainMenuSC::setQuitAction([this] { ++quits; });
    platform::UIRoot::setScreenSize(1024, 768);
    engine.addModule(input);
    content = std::make_unique<platform::ContentLoader>(MULVER_SOURCE_CONTENT_DIR);
    sprites = std::make_unique<platform::SpriteLibrary>(std::string(MULVER_SOURCE_CONTENT_DIR) + "/sprites");
    platform::AssetValidators::shared().set("sprite", [this](std::string_view name) { return sprites->exists(name); });
    KVO::setContentLoader(content.get());
    KVOTextResources::setContentFolder(MULVER_SOURCE_CONTENT_DIR);

    auto withRoot = [](platform::Scene& scene) {
        auto& camera = platform::SceneObject::create("UICamera", scene).add<platform::Camera>();
        camera.projection = platform::CameraProjection::Pixels;
        camera.background = platform::Color::rgb(0x3a7de0);
        platform::SceneObject::create("UIRoot", scene).add<platform::UIRoot>();
    };
    engine.registerScene(0, "Boot", withRoot);
    content->registerScene(engine, 1, "Menu");
    for (int scene = 2; scene <= 4; ++scene) engine.registerScene(scene, "World" + std::to_string(scene), withRoot);
    engine.loadScene(0);
    frame();

    auto& object = platform::SceneObject::create("Facade");
    // The object is inactive while the component is added, so activation comes after `facade` is
    // assigned.
    object.setActive(false);
    facade = &object.add<RuvOruz>();
    object.setActive(true);
    frame();
}

MenuFixture::~MenuFixture() {
    DialogUtils::dropWaiting();
    RuvOruz::installHooks(nullptr);
    MainMenuSC::setQuitAction(nullptr);
    KVO::setContentLoader(nullptr);
    platform::AssetValidators::shared().remove("sprite");
    // `input` is declared after `engine` and is therefore destroyed before it, so the engine has
    // to let go of it here.
    engine.removeModule(input);
    KVOUtils::setInput(nullptr);
    KVOConst::isClosing = false;
    KVOConst::isInBackground = false;
    KVOConst::isInternetConnection = true;
    KVOConst::gameSavePath.clear();
    KVO::setPersistentDataPath({});
    KVOUtils::setClock(nullptr);
}

void MenuFixture::openMenu() {
    KVO::onLoadScene(1, false);
    frames(3);
}

// Makes each world once and hands out copies that the caller owns and may change. The seed is 7
// plus the world, so world 2 is generated from seed 9 on each run.
std::unique_ptr<GameSaveData> MenuFixture::newGame(int world) {
    static std::map<int, GameSaveData> made;
    auto found = made.find(world);
    if (found == made.end()) {
        platform::Random random;
        random.seed(7 + std::uint64_t(world));
        GameSaveData save;
        save.restartGame(world, random);
        found = made.emplace(world, std::move(save)).first;
    }
    auto copy = std::make_unique<GameSaveData>(found->second);
    copy->worldParts.reset();
    return copy;
}

// Borrows the facade: the current slot and game are set aside, the new game is saved from scene 2,
// and both are put back before the starting scene is loaded afresh. The game is moved, not copied,
// so a caller gets the same object back.
void MenuFixture::storeSlot(int slot, int world) {
    const int scene = sceneIndex();
    engine.loadScene(2);
    frame();
    const std::int32_t previousSlot = facade->activeSaveSlot;
    auto previousGame = std::move(facade->newGameData);
    facade->activeSaveSlot = slot;
    facade->newGameData = newGame(world);
    facade->forceSave();
    facade->activeSaveSlot = previousSlot;
    facade->newGameData = std::move(previousGame);
    // A failure returns from this helper only, with scene 2 still loaded, and the calling test
    // goes on.
    ASSERT_TRUE(SaveSlotFiles::slotHasGame(slot));
    engine.loadScene(scene);
    frames(2);
}

KVOGuiPanelInterface* MenuFixture::shown(const std::string& name) {
    KVOGuiPanelInterface* panel = KVO::findUI(name);
    return panel && panel->object().activeInHierarchy() ? panel : nullptr;
}

// Invokes the callbacks directly, without pointer input, and does not look at whether the button
// is enabled or shown.
void MenuFixture::click(platform::SceneObject& object) {
    auto* button = object.get<platform::Button>();
    ASSERT_NE(button, nullptr) << object.name();
    ASSERT_FALSE(button->onClick.empty()) << object.name() << " is bound to nothing";
    button->onClick.invoke();
}

void MenuFixture::click(const std::string& panel, const std::string& path) {
    KVOGuiPanelInterface* found = KVO::findUI(panel);
    ASSERT_NE(found, nullptr) << panel;
    platform::SceneObject* object = found->object().findChild(path);
    ASSERT_NE(object, nullptr) << panel << "/" << path;
    click(*object);
}

} // namespace menu_test
