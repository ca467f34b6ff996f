#include "app/ContentFolder.h"
#include "app/Launch.h"
#include "app/MulverApp.h"

#ifdef __SANITIZE_ADDRESS__
// The window system's libraries keep allocations to the end of the process, some of them in libraries
// SDL has already unloaded, where no suppression can name them. The headless driver and the tests keep
// the leak check.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
#endif

int main(int argc, char** argv) {
    const auto environment = app::processEnvironment();
    const auto parsed = app::parseOptions(app::Program::Game, app::argumentsOf(argc, argv), environment);
    if (!parsed.options) {
        std::fputs(parsed.output.c_str(), parsed.exitCode == 0 ? stdout : stderr);
        return parsed.exitCode;
    }
    return app::guarded("mulver", [&] {
        const app::MulverApp::Setup setup{*parsed.options, app::findContentFolder(app::executableFolder(), environment),
                                          false, std::nullopt};
        app::MulverApp game(setup, std::make_unique<platform::PacedClock>(), app::makeGameHooks());
        game.run();
        return 0;
    });
}
