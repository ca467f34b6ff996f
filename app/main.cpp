#include "app/ContentFolder.h"
#include "app/Launch.h"
#include "app/MulverApp.h"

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
