/*
 * Builds the running application from its setup: settings first, then the random seed, drawing and
 * UI, and last the game's own hooks, which add the scenes. Headless and windowed runs share this
 * path and differ mainly in how the renderer gets its target.
 */
#include "app/MulverApp.h"

#include "app/RendererDisplay.h"
#include "platform/app/PlainDisplay.h"
#include "platform/core/Random.h"
#include "platform/scene/AssetName.h"
#include "platform/ui/UIRoot.h"

namespace app {

platform::ApplicationSettings MulverApp::settingsFor(const Setup& setup) {
    platform::ApplicationSettings settings;
    settings.dataFolder = setup.options.dataDir;
    settings.headless = setup.headless;
    settings.window.size = setup.options.size;
    settings.window.fullscreen = setup.options.fullscreen;
    settings.window.icon = setup.contentFolder / "sprites" / "icon.svg";
    return settings;
}

MulverApp::MulverApp(const Setup& setup, std::unique_ptr<platform::FrameClock> clock, std::unique_ptr<AppHooks> hooks)
    : contentFolder_(setup.contentFolder), hooks_(std::move(hooks)),
      application_(settingsFor(setup), std::move(clock)) {
    // Seeded before any hook runs, so random draws made while loading the first scene already
    // follow the given seed.
    if (setup.seed)
        platform::Random::shared().seed(*setup.seed);
    else
        platform::Random::shared().seedFromEntropy();
    wireDrawingAndUi();
    // Registered before the first scene loads, so sprite names can be checked during loading.
    registerAssetChecks();
    hooks_->attach(*this);
    hooks_->registerScenes(application_.engine());
    hooks_->loadFirstScene(application_.engine());
    // `hooks_` is declared before `application_` and so outlives it.
    application_.addShutdownHook([this] { hooks_->flush(); });
}

void MulverApp::registerAssetChecks() {
    platform::AssetValidators::shared().set("sprite", [this](std::string_view name) { return sprites_.exists(name); });
}

void MulverApp::wireDrawingAndUi() {
    auto& engine = application_.engine();
    const platform::PixelSize size = application_.display().pixelSize();
    // Without a window the renderer needs a target of its own, as large as the display.
    if (application_.headless()) renderer_.createOffscreen(size.width, size.height);
    application_.wrapDisplay([this](std::unique_ptr<platform::Display> plain) -> std::unique_ptr<platform::Display> {
        if (application_.headless()) return std::make_unique<RendererDisplay>(renderer_, nullptr);
        // The cast is to a reference, so another kind of display throws `std::bad_cast`. It must
        // come before `plain` is moved away below.
        renderer_.attach(dynamic_cast<platform::PlainDisplay&>(*plain).renderer());
        // The display presents, after the frame's draw stage.
        renderer_.presentAfterDraw = false;
        return std::make_unique<RendererDisplay>(renderer_, std::move(plain));
    });
    engine.addModule(renderer_);
    engine.addModule(uiInput_);
    application_.input().addPointerListener(pointerToUi_);
    // Sets the size once now, because the listener below only hears of later changes.
    platform::UIRoot::setScreenSize(size.width, size.height);
    application_.addResizeListener(
        [](platform::PixelSize pixels) { platform::UIRoot::setScreenSize(pixels.width, pixels.height); });
}

} // namespace app
