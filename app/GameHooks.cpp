#include "app/GameProbe.h"
#include "app/GameWiring.h"
#include "app/Hooks.h"
#include "app/MulverApp.h"
#include "app/ServiceWiring.h"

#include "framework/audio/KVOAudioLibrary.h"
#include "framework/facade/KVO.h"
#include "framework/facade/KVOPrefs.h"
#include "framework/files/KVOFilesUtils.h"
#include "framework/localization/KVOTextResources.h"
#include "framework/utils/KVOInput.h"
#include "framework/utils/KVOUtils.h"
#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/storage/PosixFileSystem.h"

#include <filesystem>
#include <optional>

namespace app {
namespace {

/// The frame's keys and first touch, as the framework's utilities read them.
class FrameInput : public KVOInput {
public:
    explicit FrameInput(platform::Input& input) : input_(input) {}
    bool keyWentDown(int keyCode) const override { return input_.keyWentDown(platform::Key(keyCode)); }
    bool keyWentUp(int keyCode) const override { return input_.keyWentUp(platform::Key(keyCode)); }
    std::optional<KVOTouch> firstTouch() const override {
        const auto touches = input_.touches();
        if (touches.empty()) return std::nullopt;
        return KVOTouch{touches.front().position, KVOTouchPhase(int(touches.front().phase))};
    }

private:
    platform::Input& input_;
};

/// The game as content describes it: the scenes that scenes/scenes.xml lists, starting with scene 0, over
/// the framework's files, preferences, texts and templates in this run's folders, with the mobile services over
/// their local stand-ins.
class ContentSceneHooks : public AppHooks {
public:
    void attach(MulverApp& app) override {
        app_ = &app;
        const auto dataFolder = app.application().dataFolder();
        auto files = std::make_shared<platform::PosixFileSystem>();
        KVO::setPersistentDataPath(dataFolder.string());
        KVOFilesUtils::setFileSystem(files);
        KVOPrefs::install(files, (dataFolder / KVOPrefs::fileName).string());
        services_.emplace(files, app.contentFolder(), dataFolder);
        wiring_.emplace(files);
        KVOTextResources::setContentFolder(app.content().root().string());
        KVOAudioLibrary::setContentFolder(app.content().root());
        KVO::setContentLoader(&app.content());
        KVOUtils::setInput(std::make_shared<FrameInput>(app.application().input()));
        const auto pixels = app.application().display().pixelSize();
        // What the system tells of itself, with the window's size as the screen.
        KVOUtils::Device device = KVOUtils::device();
        device.screenWidth = pixels.width;
        device.screenHeight = pixels.height;
        KVOUtils::setDevice(device);
    }
    void registerScenes(platform::Engine& engine) override {
        auto& content = app_->content();
        if (std::filesystem::exists(content.root() / "scenes" / "scenes.xml"))
            content.registerScenes(engine);
        else
            engine.registerScene(0, "Boot", [](platform::Scene&) {});
    }
    void loadFirstScene(platform::Engine& engine) override { engine.loadScene(0); }
    void flush() override { KVOPrefs::save(); }
    void addExpectations(ExpectationRegistry& registry) override { game_probe::addExpectations(registry); }

private:
    MulverApp* app_ = nullptr;
    std::optional<ServiceWiring> services_;
    std::optional<GameWiring> wiring_;
};

} // namespace

std::unique_ptr<AppHooks> makeGameHooks() { return std::make_unique<ContentSceneHooks>(); }

} // namespace app
