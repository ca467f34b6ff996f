#pragma once

#include "app/Hooks.h"
#include "app/Options.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioDevice.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/SpriteLibrary.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/ContentLoader.h"
#include "platform/ui/UIInput.h"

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

    platform::Renderer& renderer() { return renderer_; }
    platform::ContentLoader& content() { return content_; }
    platform::SpriteLibrary& sprites() { return sprites_; }
    platform::UIInput& uiInput() { return uiInput_; }

    /// Runs the game until it quits.
    void run() { application_.run(); }

private:
    /// The mouse, as touch 0, reaches the UI.
    class PointerToUi : public platform::PointerListener {
    public:
        explicit PointerToUi(platform::UIInput& ui) : ui_(ui) {}
        void pointerDown(int id, platform::Vec2 position) override { ui_.pointerDown(position, id); }
        void pointerMove(int id, platform::Vec2 position) override { ui_.pointerMove(position, id); }
        void pointerUp(int id, platform::Vec2 position) override { ui_.pointerUp(position, id); }
        void wheel(platform::Vec2 delta, platform::Vec2) override { ui_.wheel(delta.y); }

    private:
        platform::UIInput& ui_;
    };

    static platform::ApplicationSettings settingsFor(const Setup& setup);
    void wireDrawingAndUi();
    void registerAssetChecks();

    std::filesystem::path contentFolder_;
    std::unique_ptr<AppHooks> hooks_;
    platform::Application application_;
    // Modules of the application's engine, so they go before it does. Physics comes before drawing,
    // which shows bodies interpolated.
    platform::PhysicsWorld physics_{application_.engine()};
    platform::AudioDevice audio_{application_.engine(), contentFolder_};
    platform::SpriteLibrary sprites_{contentFolder_ / "sprites"};
    platform::ContentLoader content_{contentFolder_};
    platform::Renderer renderer_;
    platform::UIInput uiInput_;
    PointerToUi pointerToUi_{uiInput_};
};

} // namespace app
