/*
 * Feeds hand-made SDL events to a headless Application and checks what reaches components, input
 * and listeners. Components and a shutdown hook write into one shared list, which the tests read
 * and empty to compare exact order. Window events act as soon as they are handled once the first
 * frame has run, while keys and the mouse wait for the next step. The clock runs on a number the
 * fixture holds, so time passes only when a test or the clock's own sleep moves it.
 */
#include "platform/app/AppError.h"
#include "platform/app/Application.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/LogCapture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Shared by the recorder component, the shutdown hook and the tests. It lies outside the fixture
// because the engine creates the recorder, which has no link to the test object.
std::vector<std::string> events;

class AppEventRecorder : public Component {
    MULVER_COMPONENT(AppEventRecorder, Component)
public:
    void onFocused(bool focused) override { events.push_back(focused ? "focus true" : "focus false"); }
    void onPaused(bool paused) override { events.push_back(paused ? "pause true" : "pause false"); }
    void onQuitting() override { events.push_back("quit"); }
};
MULVER_REGISTER_COMPONENT(AppEventRecorder)

SDL_Event windowEvent(SDL_WindowEventID id, int data1 = 0, int data2 = 0) {
    // Zeroed first, so fields a test does not set have a known value instead of stack contents.
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = Uint8(id);
    event.window.data1 = data1;
    event.window.data2 = data2;
    return event;
}

SDL_Event keyEvent(SDL_Scancode scancode, bool down, bool repeat = false) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.scancode = scancode;
    // SDL sends repeated key-down events while a key is held and marks them with this flag.
    event.key.repeat = repeat;
    return event;
}

SDL_Event mouseButton(bool down, int x, int y) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    return event;
}

/// A headless application on a fresh data folder, with a recorder in its scene and time under the
/// test's hand.
struct ApplicationEvents : testing::Test {
    // Made once for each fixture, so an application started again by start() finds the same
    // folder. mkdtemp writes the unique name into its argument, which is why the pattern is a
    // writable array.
    std::filesystem::path folder = [] {
        char pattern[] = "/tmp/mulver-app-XXXXXX";
        return std::filesystem::path(::mkdtemp(pattern));
    }();
    double now = 0;
    std::unique_ptr<Application> app;

    ApplicationEvents() { start(); }
    void start() {
        // The old application must be gone before the new one is built, since two on one data
        // folder are refused. The list is cleared only afterwards, so anything written while the
        // old one closes is dropped too.
        app.reset();
        events.clear();
        ApplicationSettings settings;
        settings.dataFolder = folder;
        settings.headless = true;
        settings.window.size = {640, 400};
        // Both functions use the fixture's time: sleeping adds to it instead of waiting. They hold
        // a pointer to the fixture, so the application must not outlive it.
        app = std::make_unique<Application>(
            settings, std::make_unique<PacedClock>([this] { return now; }, [this](double s) { now += s; }));
        SceneObject::create("recorder").add<AppEventRecorder>();
        app->addShutdownHook([] { events.push_back("flush"); });
    }
    ~ApplicationEvents() override {
        // Close the application before its data folder is deleted from under it.
        app.reset();
        std::filesystem::remove_all(folder);
    }
    void send(const SDL_Event& event) { app->handleEvent(event); }
    // Hands over the list and leaves it empty, so the next comparison sees only later events.
    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }
    using List = std::vector<std::string>;
};

} // namespace

TEST_F(ApplicationEvents, LaunchBringsOneFocusGainedAndNoResume) {
    send(windowEvent(SDL_WINDOWEVENT_SHOWN));
    send(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_TRUE(events.empty()) << "nothing before the first frame";
    // The focus gained before the first frame is kept and reported once frames run. The later gain
    // changes nothing, so a single entry is left.
    for (int i = 0; i < 3; ++i) app->step();
    send(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    app->step();
    EXPECT_EQ(takeEvents(), List{"focus true"});
}

TEST_F(ApplicationEvents, BackgroundIsFocusLostThenPauseAndReturnIsResumeThenFocus) {
    app->step();
    // Drops the "focus true" of the launch.
    takeEvents();

    send(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    // The focus loss alone has already sent the game away, so minimising adds no second pair.
    send(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_EQ(takeEvents(), (List{"focus false", "pause true"})) << "losing focus and minimising go away once";
    EXPECT_TRUE(app->lifecycle().windowMinimized());

    send(windowEvent(SDL_WINDOWEVENT_RESTORED));
    EXPECT_TRUE(events.empty()) << "restored but still without focus: still away";
    send(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_EQ(takeEvents(), (List{"pause false", "focus true"}));

    // No focus loss is sent this time. Minimising alone brings both events, and restoring alone
    // brings the return, because focus was not reported lost.
    send(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    send(windowEvent(SDL_WINDOWEVENT_RESTORED));
    EXPECT_EQ(takeEvents(), (List{"focus false", "pause true", "pause false", "focus true"}));
}

TEST_F(ApplicationEvents, TimeAwayNeverArrivesAsOneDelta) {
    app->step();
    now += 0.01;
    app->step();
    send(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    // The 45 seconds pass between minimising and restoring, with no frame run.
    now += 45;
    send(windowEvent(SDL_WINDOWEVENT_RESTORED));
    app->step();
    // The first frame back gets the nominal step instead of 45 s, and the time since startup
    // leaves the absence out as well.
    EXPECT_FLOAT_EQ(app->engine().time().unscaledDeltaTime, 1.f / 60);
    EXPECT_LT(app->engine().time().realtimeSinceStartup, 1.0);
}

TEST_F(ApplicationEvents, EveryWayOfQuittingGoesToTheBackgroundThenQuitsThenFlushes) {
    struct Case {
        const char* name;
        std::function<void(ApplicationEvents&)> quit;
    };
    // Window, quit and direct requests take effect at once. A raised signal is only picked up by
    // the next step, so those two cases run one before quitRequested is checked.
    const std::vector<Case> cases{
        {"window closed", [](ApplicationEvents& t) { t.send(windowEvent(SDL_WINDOWEVENT_CLOSE)); }},
        {"quit event",
         [](ApplicationEvents& t) {
             SDL_Event event{};
             event.type = SDL_QUIT;
             t.send(event);
         }},
        {"SIGTERM", [](ApplicationEvents& t) { std::raise(SIGTERM), t.app->step(); }},
        {"SIGINT", [](ApplicationEvents& t) { std::raise(SIGINT), t.app->step(); }},
        {"the game asks", [](ApplicationEvents& t) { t.app->requestQuit(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A shut-down application cannot serve the next case, so a new one is started for each.
        start();
        app->step();
        takeEvents();
        c.quit(*this);
        ASSERT_TRUE(app->quitRequested());
        app->shutdown();
        // The second call must add nothing: "quit" and "flush" appear once in the expected list.
        app->shutdown();
        EXPECT_EQ(takeEvents(), (List{"focus false", "pause true", "quit", "flush"}));
    }
}

TEST_F(ApplicationEvents, QuittingFromTheBackgroundDoesNotGoThereTwice) {
    app->step();
    send(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    // Takes out the "focus false" and "pause true" that losing focus has brought; shutting down
    // must not send them again.
    takeEvents();
    send(windowEvent(SDL_WINDOWEVENT_CLOSE));
    app->shutdown();
    EXPECT_EQ(takeEvents(), (List{"quit", "flush"}));
}

TEST_F(ApplicationEvents, KeysAndTheMouseReachInputInTheNextFrame) {
    auto& input = app->input();
    send(keyEvent(SDL_SCANCODE_LEFT, true));
    send(keyEvent(SDL_SCANCODE_ESCAPE, true));
    EXPECT_FALSE(input.isKeyDown(Key::Left)) << "applied at the start of a frame";
    app->step();
    EXPECT_TRUE(input.isKeyDown(Key::Left));
    EXPECT_TRUE(input.keyWentDown(Key::Left));
    EXPECT_TRUE(input.backPressed());

    // The last argument marks a repeat. The key stays down, but keyWentDown belongs to the frame
    // of the first press only.
    send(keyEvent(SDL_SCANCODE_LEFT, true, true));
    app->step();
    EXPECT_TRUE(input.isKeyDown(Key::Left));
    EXPECT_FALSE(input.keyWentDown(Key::Left)) << "a key repeat is no new press";
    EXPECT_FALSE(input.backPressed());

    send(mouseButton(true, 30, 40));
    app->step();
    ASSERT_EQ(input.touches().size(), 1u);
    // The left mouse button is presented as a touch with id 0, so code that reads touches works
    // with a mouse.
    EXPECT_EQ(input.touches()[0].id, 0);
    EXPECT_EQ(input.touches()[0].position, (Vec2{30, 40}));
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Began);
    send(mouseButton(false, 31, 41));
    app->step();
    // The released touch stays in the list for one frame with the phase Ended; otherwise readers
    // could not see the release.
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Ended);

    // No key-up was sent for the left arrow, so only the loss of focus can release it.
    send(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    app->step();
    EXPECT_FALSE(input.isKeyDown(Key::Left)) << "held keys are let go when the game goes away";
}

TEST_F(ApplicationEvents, ResizeTellsTheListenersTheNewPixelSize) {
    std::vector<PixelSize> sizes;
    app->addResizeListener([&](PixelSize size) { sizes.push_back(size); });
    send(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 1100, 800));
    // The same size twice: the listener must be called for the first only. No step is needed, as
    // the size changes while the event is handled.
    send(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 1100, 800));
    EXPECT_EQ(app->display().pixelSize(), (PixelSize{1100, 800}));
    EXPECT_EQ(sizes, std::vector<PixelSize>{(PixelSize{1100, 800})}) << "an unchanged size is not news";
}

TEST_F(ApplicationEvents, ASecondCopyOnTheSameDataFolderIsRefused) {
    ApplicationSettings settings;
    settings.dataFolder = folder;
    settings.headless = true;
    try {
        // The fixture's application is still running and holds the folder, so this constructor has
        // to throw.
        Application second(settings, std::make_unique<SimulatedClock>());
        FAIL() << "a second copy started";
    } catch (const AppError& error) {
        EXPECT_NE(std::string(error.what()).find("already running"), std::string::npos) << error.what();
    }
}
