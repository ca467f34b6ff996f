#include "app/Hooks.h"
#include "app/MulverApp.h"

#include "platform/scene/Engine.h"

#include <filesystem>

namespace app {
namespace {

/// The game as content describes it: the scenes that scenes/scenes.xml lists, starting with scene 0.
class ContentSceneHooks : public AppHooks {
public:
    void attach(MulverApp& app) override { app_ = &app; }
    void registerScenes(platform::Engine& engine) override {
        auto& content = app_->content();
        if (std::filesystem::exists(content.root() / "scenes" / "scenes.xml"))
            content.registerScenes(engine);
        else
            engine.registerScene(0, "Boot", [](platform::Scene&) {});
    }
    void loadFirstScene(platform::Engine& engine) override { engine.loadScene(0); }
    void flush() override {}

private:
    MulverApp* app_ = nullptr;
};

} // namespace

std::unique_ptr<AppHooks> makeGameHooks() { return std::make_unique<ContentSceneHooks>(); }

} // namespace app
