/*
 * Builds the small GUI world that the tests share, with a screen, a root, input and content from
 * the source tree, and takes down its global parts afterwards.
 */
#include "tests/framework/gui/GuiFixture.h"

#include "framework/gui/DialogUtils.h"
#include "platform/scene/Scene.h"

#include <utility>

namespace gui_test {

std::vector<std::string> events;

MULVER_REGISTER_COMPONENT(ProbePanel)
MULVER_REGISTER_COMPONENT(OtherPanel)

GuiFixture::GuiFixture() {
    events.clear();
    platform::UIRoot::setScreenSize(1024, 768);
    root = &platform::SceneObject::create("UIRoot").add<platform::UIRoot>();
    engine.addModule(input);
    content = std::make_unique<platform::ContentLoader>(MULVER_SOURCE_CONTENT_DIR);
    sprites = std::make_unique<platform::SpriteLibrary>(std::string(MULVER_SOURCE_CONTENT_DIR) + "/sprites");
    KVO::setContentLoader(content.get());
    // Only the templates a test lists: the game's own list is read from content where a test asks for it.
    gameTemplatePaths = std::exchange(facade->templatePaths, {});
    frame();
}

GuiFixture::~GuiFixture() {
    // Waiting requests outlive a fixture and may hold callbacks into a finished test. The loader
    // is unset while `content` still exists, so the framework keeps no dangling pointer.
    DialogUtils::dropWaiting();
    KVO::setContentLoader(nullptr);
    engine.removeModule(input);
}

void GuiFixture::loadNextScene() {
    engine.registerScene(1, "Next", [](platform::Scene& scene) {
        platform::SceneObject::create("UIRoot", scene).add<platform::UIRoot>();
    });
    KVO::onLoadScene(1, false);
    frame();
    // The old root belongs to the previous scene, so `root` must follow to the new one.
    root = platform::UIRoot::last();
}

} // namespace gui_test
