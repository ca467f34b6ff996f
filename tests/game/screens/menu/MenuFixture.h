#pragma once

#include "framework/facade/KVOPrefs.h"
#include "framework/gui/KVOGuiPanelInterface.h"
#include "framework/localization/KVOLocalization.h"
#include "framework/localization/KVOTextResources.h"
#include "framework/logging/KVOConst.h"
#include "framework/utils/KVOInput.h"
#include "framework/utils/KVOUtils.h"
#include "game/screens/menu/MainMenuSC.h"
#include "game/state/GameSaveData.h"
#include "game/state/RuvOruz.h"
#include "game/state/RuvOruzHooks.h"
#include "platform/device/ManualClock.h"
#include "platform/graphics/SpriteLibrary.h"
#include "platform/scene/ContentLoader.h"
#include "platform/scene/Engine.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UIRoot.h"
#include "tests/platform/storage/TemporaryFolder.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace menu_test {

/// Records the links the menus open.
class LinkHooks : public RuvOruzHooks {
public:
    std::vector<std::string> links;
    void openLink(const std::string& link) override { links.push_back(link); }
};

/// Keys released this frame, as the framework's key test reads them.
class FakeKeys : public KVOInput {
public:
    std::vector<int> up;
    bool keyWentDown(int) const override { return false; }
    bool keyWentUp(int keyCode) const override { return std::ranges::find(up, keyCode) != up.end(); }
    std::optional<KVOTouch> firstTouch() const override { return std::nullopt; }
};

/// The game facade over a fresh data folder and preference store, the game's content and texts, the boot scene
/// (0), the real main menu scene (1) and three empty game scenes (2 to 4), each with a UI root at 1024 x 768.
struct MenuFixture : testing::Test {
    /// 2024-03-01 12:00 UTC.
    static constexpr std::int64_t startMs = 1'709'294'400'000LL;

    platform::test::TemporaryFolder dataFolder;
    std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>(startMs);
    std::shared_ptr<LinkHooks> hooks = std::make_shared<LinkHooks>();
    std::shared_ptr<FakeKeys> keys = std::make_shared<FakeKeys>();
    platform::Engine engine;
    platform::UIInput input;
    std::unique_ptr<platform::ContentLoader> content;
    std::unique_ptr<platform::SpriteLibrary> sprites;
    RuvOruz* facade = nullptr;
    int quits = 0;

    MenuFixture();
    ~MenuFixture() override;

    void frame(float seconds = 1.f / 60) { engine.runFrame(seconds); }
    void frames(int count, float seconds = 1.f / 60) {
        for (int i = 0; i < count; ++i) frame(seconds);
    }
    /// Frames of a tenth of a second each, covering `seconds` of real time.
    void wait(float seconds) { frames(int(seconds * 10) + 1, 0.1f); }

    void openMenu();
    int sceneIndex() { return engine.activeScene().buildIndex(); }

    /// Slot `slot` holds a game of `world`, saved as the save system does it from a game scene.
    void storeSlot(int slot, int world);
    /// A new game of world `world` whose cells were made once for every test.
    static std::unique_ptr<GameSaveData> newGame(int world);

    /// The registered panel of that name when it is shown.
    static KVOGuiPanelInterface* shown(const std::string& name);
    /// Clicks the button on the object at `path` below the registered panel `panel`.
    static void click(const std::string& panel, const std::string& path);
    static void click(platform::SceneObject& object);
    std::string slotFile(int slot) const {
        return dataFolder.path() + "/n_save/savedGames" + std::to_string(slot) + ".gdd";
    }
};

} // namespace menu_test
