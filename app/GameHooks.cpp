#include "app/Hooks.h"

#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"

namespace app {
namespace {

/// One empty scene until the boot scene is wired here.
class EmptySceneHooks : public AppHooks {
public:
    void registerScenes(platform::Engine& engine) override {
        engine.registerScene(0, "Boot", [](platform::Scene&) {});
    }
    void loadFirstScene(platform::Engine& engine) override { engine.loadScene(0); }
    void flush() override {}
};

} // namespace

std::unique_ptr<AppHooks> makeGameHooks() { return std::make_unique<EmptySceneHooks>(); }

} // namespace app
