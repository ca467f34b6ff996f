/*
 * Runs the whole game in this process and measures each frame. The constructor builds the app,
 * puts TimedDraw in the renderer's place and steps one frame to load the content. frame() clears
 * TimedDraw's per-frame costs, times one application step and returns whole, draw and raster costs
 * together. run() and runUntil() turn seconds into a number of such frames.
 */
#include "bench/figures/GameSession.h"

#include "app/ContentFolder.h"
#include "platform/app/AppError.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"

#include <SDL.h>

namespace bench {

/// Stands in for the renderer in the engine's draw stage and times it. It goes last among the modules,
/// after the physics' interpolation, which the renderer also follows in the game.
class GameSession::TimedDraw : public platform::EngineModule {
public:
    // The renderer leaves the engine's modules because onDraw() calls it directly; left in, it
    // would draw twice a frame.
    TimedDraw(platform::Engine& engine, platform::Renderer& renderer) : engine_(engine), renderer_(renderer) {
        engine_.removeModule(renderer_);
        engine_.addModule(*this);
    }
    ~TimedDraw() override {
        engine_.removeModule(*this);
        engine_.addModule(renderer_);
    }
    void onDraw(float alpha) override {
        const CostMeter meter;
        renderer_.onDraw(alpha);
        // Added up rather than assigned; frame() resets it before each step.
        last += meter.elapsed();
        // When the renderer is not drawing, its statistics are not counted for this frame.
        if (!renderer_.drawing) return;
        // Cost takes wall time first, then CPU time, and the statistics are in seconds: 0.004 s
        // becomes 4 ms.
        raster += {renderer_.stats().sdlSeconds * 1e3, renderer_.stats().sdlCpuSeconds * 1e3};
        totalRasterMs += renderer_.stats().sdlSeconds * 1e3;
    }
    Cost last;
    Cost raster;
    // Unlike the two costs above, this runs on over the whole session and is not reset by frame().
    double totalRasterMs = 0;

private:
    platform::Engine& engine_;
    platform::Renderer& renderer_;
};

GameSession::GameSession(Setup setup) {
    // `scratch_` is declared before `app_`, so it is destroyed after it and the folder outlasts
    // the game that writes there.
    if (setup.dataDir.empty()) setup.dataDir = scratch_.emplace("mulver-bench").path();
    dataDir_ = setup.dataDir;
    app::Options options;
    options.dataDir = setup.dataDir;
    options.size = setup.size;
    options.seed = setup.seed;
    const app::MulverApp::Setup appSetup{
        options, app::findContentFolder(app::executableFolder(), app::processEnvironment()), !setup.window, setup.seed};
    auto clock = setup.clock ? std::move(setup.clock) : std::make_unique<platform::SimulatedClock>();
    app_ = std::make_unique<app::MulverApp>(appSetup, std::move(clock), app::makeGameHooks());
    timedDraw_ = std::make_unique<TimedDraw>(application().engine(), app_->renderer());
    auto& engine = application().engine();
    // The first frame loads the content. A load error is thrown below, so logging is off for that
    // frame.
    engine.setSceneLoadErrorsLogged(false);
    frame();
    engine.setSceneLoadErrorsLogged(true);
    if (const auto& error = engine.sceneLoadError())
        throw platform::AppError("the game's content is broken: " + *error);
}

GameSession::~GameSession() {
    application().shutdown();
    // Must go before `app_`, since its destructor still uses the engine and the renderer that the
    // app owns.
    timedDraw_.reset();
}

FrameCost GameSession::frame() {
    auto& application = this->application();
    // Events are handled before the meter starts, so their cost is not part of the frame.
    if (application.window()) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) application.handleEvent(event);
    }
    timedDraw_->last = {};
    timedDraw_->raster = {};
    const CostMeter meter;
    application.step();
    // With 6 ms whole, 4 ms draw and 3 ms raster, update() gives 2 ms and ownWork() 3 ms.
    return {meter.elapsed(), timedDraw_->last, timedDraw_->raster};
}

void GameSession::run(double seconds) {
    for (std::uint64_t i = 0, n = platform::SimulatedClock::framesFor(seconds); i < n; ++i) frame();
}

bool GameSession::runUntil(const std::function<bool()>& done, double limitSeconds) {
    for (std::uint64_t i = 0, n = platform::SimulatedClock::framesFor(limitSeconds); i < n; ++i) {
        // Asked before each frame, so a condition that already holds costs no frame.
        if (done()) return true;
        frame();
    }
    // One more check, for a condition that the last frame made true.
    return done();
}

double GameSession::rasterMsSoFar() const { return timedDraw_->totalRasterMs; }

bool GameSession::clickable(std::string_view name) const { return app_->uiInput().centreOf(name).has_value(); }

bool GameSession::click(std::string_view name) { return app_->uiInput().click(name); }

std::string GameSession::clickables() const {
    std::string names;
    // An entry whose object is gone is left out of the list.
    for (const auto& clickable : app_->uiInput().visibleClickables())
        if (const auto* object = clickable.object.get()) names += (names.empty() ? "" : ", ") + object->name();
    return names.empty() ? "nothing" : names;
}

void GameSession::key(platform::Key key, bool down) {
    using Kind = platform::SimulatedEvent::Kind;
    // The key counts as held until a second call with `down` false, so callers pair the two.
    application().simulate({down ? Kind::KeyDown : Kind::KeyUp, key, {}});
}

} // namespace bench
