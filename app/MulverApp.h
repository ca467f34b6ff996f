#pragma once

#include "app/Hooks.h"
#include "app/Options.h"
#include "platform/app/Application.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace app {

/// The one place that puts the game together: the application shell, the game's hooks, the seed.
/// `mulver` and `mulver-drive` both run this; the driver passes `headless` and a simulated clock.
class MulverApp {
public:
    struct Setup {
        Options options;
        std::filesystem::path contentFolder;
        bool headless = false;
        /// None: seeded from entropy.
        std::optional<std::uint64_t> seed;
    };

    /// Starts the application and the game's first scene; throws `platform::AppError` or the content's
    /// own error with a line for the user.
    MulverApp(const Setup& setup, std::unique_ptr<platform::FrameClock> clock, std::unique_ptr<AppHooks> hooks);

    platform::Application& application() { return application_; }
    AppHooks& hooks() { return *hooks_; }
    const std::filesystem::path& contentFolder() const { return contentFolder_; }

    /// Runs the game until it quits.
    void run() { application_.run(); }

private:
    static platform::ApplicationSettings settingsFor(const Setup& setup);

    std::filesystem::path contentFolder_;
    std::unique_ptr<AppHooks> hooks_;
    platform::Application application_;
};

} // namespace app
