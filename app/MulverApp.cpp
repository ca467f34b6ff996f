#include "app/MulverApp.h"

#include "platform/core/Random.h"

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
    if (setup.seed)
        platform::Random::shared().seed(*setup.seed);
    else
        platform::Random::shared().seedFromEntropy();
    hooks_->attach(application_);
    hooks_->registerScenes(application_.engine());
    hooks_->loadFirstScene(application_.engine());
    application_.addShutdownHook([this] { hooks_->flush(); });
}

} // namespace app
