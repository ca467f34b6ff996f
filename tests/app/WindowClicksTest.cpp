/*
 * Plays a small hand-written scene in the real game window, once at 1024x768 and once at
 * 1920x1080, and judges the result from screenshots. Positions are given in the UI's own units and
 * turned into window pixels by pixelOf, so the same points serve both sizes. Each round starts its
 * own game, takes a picture, clicks the button, drags the list, and takes pictures again until the
 * click shows. The screen lock is held throughout, because the pointer and the screen are shared
 * with other tests.
 */
#include "app/TemporaryFolder.h"
#include "tests/app/Subprocess.h"
#include "tests/app/X11Tools.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <optional>
#include <thread>

using testing_support::builtProgram;
using testing_support::Subprocess;
using namespace testing_support::x11;

namespace {

// A colour with 0 to 255 in each channel. near() needs all three channels to differ by less than
// the tolerance, so red and green are far apart while a slightly blended red still counts as red.
struct Rgb {
    int r, g, b;
    bool near(Rgb o, int tolerance = 40) const {
        return std::abs(r - o.r) < tolerance && std::abs(g - o.g) < tolerance && std::abs(b - o.b) < tolerance;
    }
};

/// A scene of our own widgets from content: a title, a button that turns a swatch from red to green,
/// and a list of 40 rows that scrolls.
void writeDemoContent(const std::filesystem::path& content) {
    std::filesystem::create_directories(content / "scenes");
    // The sprites are linked rather than copied, so the demo scene uses the real button picture
    // while the scene list is its own.
    std::filesystem::create_symlink(MULVER_SOURCE_CONTENT_DIR "/sprites", content / "sprites");
    std::ofstream(content / "scenes" / "scenes.xml") << R"(<scenes><scene index="0" name="Demo"/></scenes>)";
    std::ofstream scene(content / "scenes" / "Demo.xml");
    scene << R"(<scene>
  <object name="UICamera"><Camera projection="1" background="#203040"/></object>
  <object name="UIRoot">
    <UIRoot/>
    <object name="Title" position="0,320"><Label text="Mulver [ffd040]widgets[-]" fontSize="44" size="700,70" depth="2"/></object>
    <object name="Swatch" position="-300,120">
      <UISprite size="140,140" color="#ff0000" depth="2"/>
      <TweenColor enabled="false" from="#ff0000" to="#00ff00" duration="0.05"/>
    </object>
    <object name="Go" position="-300,-100">
      <UISprite sprite="ui/button_normal" size="280,100" depth="2"/>
      <Button duration="0" onClick="../Swatch#playForward"/>
      <object name="Text"><Label text="Press me" fontSize="32" size="260,80" depth="3"/></object>
    </object>
    <object name="List" position="220,-40">
      <UISprite size="360,420" color="#182030" depth="2"/>
      <ScrollView content="Rows"/>
      <object name="Rows" position="0,210">
)";
    // Rows are 60 apart and 56 high, which leaves a gap of 4. Row 0 is centred at -30 and row 39
    // at -2370, far below the 420 high list, so there is plenty to scroll. The two colours
    // alternate so that a shift of the rows can be seen in single pixels.
    for (int i = 0; i < 40; ++i) {
        const char* colour = i % 2 ? "#c09050" : "#e0c070";
        scene << "        <object name=\"Row" << i << "\" position=\"0," << -30 - 60 * i << "\">"
              << "<UISprite size=\"340,56\" color=\"" << colour << "\" depth=\"3\"/>"
              << "<object name=\"Text\"><Label text=\"Row " << i + 1
              << "\" fontSize=\"26\" size=\"320,50\" depth=\"4\" "
              << "color=\"#202020\"/></object></object>\n";
    }
    scene << "      </object>\n    </object>\n  </object>\n</scene>\n";
}

/// A window pixel, read from a screenshot of the window.
class WindowShot {
public:
    // When the capture or the loading fails, surface_ stays null and the object tests false. Check
    // that before calling width() or at(), which use the surface directly.
    WindowShot(const std::string& window, const std::filesystem::path& file) {
        if (!captureWindow(window, file.string())) return;
        SDL_Surface* loaded = IMG_Load(file.string().c_str());
        if (!loaded) return;
        // RGBA32 fixes the byte order as red, green, blue, alpha on any machine, which at() relies
        // on when it reads p[0] to p[2].
        surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
    }
    ~WindowShot() {
        if (surface_) SDL_FreeSurface(surface_);
    }
    explicit operator bool() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    Rgb at(int x, int y) const {
        // Rows are pitch bytes apart, which may be more than width times 4. The point must lie
        // inside the picture.
        const auto* p = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }

private:
    SDL_Surface* surface_ = nullptr;
};

/// Window pixels of a point of the UI root (768 high, centre origin, y up).
std::pair<int, int> pixelOf(float x, float y, int width, int height) {
    // The height alone sets the scale; a wider window only shows more at the sides. For (-300,
    // 120) at 1920x1080 the scale is 1.40625, so x is 960 - 421.875 and y is 540 - 168.75, giving
    // pixel (538, 371). At 1024x768 it is (212, 264).
    const float scale = float(height) / 768.f;
    return {int(float(width) / 2 + x * scale), int(float(height) / 2 - y * scale)};
}

} // namespace

TEST(WindowClicks, ATemplateOfWidgetsAnswersRealClicksAndDragsAtTwoSizes) {
    if (!hasDisplay()) GTEST_SKIP() << "needs an X display (./check runs the tests under Xvfb)";
    if (!shell("command -v xdotool") || !shell("command -v import")) GTEST_SKIP() << "needs xdotool and import";
    ScreenLock screen;

    app::TemporaryFolder folder{"mulver-window-clicks"};
    writeDemoContent(folder.path() / "content");
    // The second entry has no value, so it is removed from the game's environment and the test
    // program's own sanitizer options do not reach the game.
    const std::map<std::string, std::optional<std::string>> environment{
        {"MULVER_CONTENT_DIR", (folder.path() / "content").string()}, {"ASAN_OPTIONS", std::nullopt}};

    for (const auto& [width, height] : {std::pair(1024, 768), std::pair(1920, 1080)}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        const auto size = std::to_string(width) + "x" + std::to_string(height);
        // Each size gets a data folder of its own, so the second game does not start from what the
        // first one stored.
        Subprocess game(builtProgram("mulver"),
                        {"--data-dir", (folder.path() / ("data" + size)).string(), "--size", size}, environment);
        const auto window = findWindow(game.pid());
        ASSERT_TRUE(window) << game.output();
        // The window can exist before the scene has been drawn, so the first picture waits a
        // little.
        std::this_thread::sleep_for(std::chrono::milliseconds(800));

        const auto shotFile = [&](const char* name) { return folder.path() / (size + "-" + name + ".png"); };
        const auto [swatchX, swatchY] = pixelOf(-300, 120, width, height);
        const auto [buttonX, buttonY] = pixelOf(-300, -100, width, height);
        // Rows start at 170 in root units (-40 + 210), so the first row covers 112 to 168 and this
        // point at 150 lies in it.
        const auto [rowX, rowY] = pixelOf(220, 150, width, height);
        WindowShot before(*window, shotFile("before"));
        ASSERT_TRUE(before);
        // pixelOf was given the requested size. A window of another width would put every later
        // point in the wrong place, so the test stops here.
        ASSERT_EQ(before.width(), width);
        EXPECT_TRUE(before.at(swatchX, swatchY).near({255, 0, 0}));
        const Rgb rowBefore = before.at(rowX, rowY);

        const auto at = [&](int x, int y) {
            return "xdotool mousemove --window " + *window + " " + std::to_string(x) + " " + std::to_string(y);
        };
        // Move, press and release are sent apart with pauses between them, which gives the game
        // time to see the pointer arrive and the button held down.
        ASSERT_TRUE(shell(at(buttonX, buttonY)));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        ASSERT_TRUE(shell(at(buttonX, buttonY) + " mousedown 1"));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        ASSERT_TRUE(shell(at(buttonX, buttonY) + " mouseup 1"));
        // The drag starts inside the list and goes 200 pixels up in ten steps, since window y
        // grows downwards. At 1024x768 it runs from y 504 to 304, still within the list.
        const auto [listX, listY] = pixelOf(220, -120, width, height);
        ASSERT_TRUE(shell(at(listX, listY) + " mousedown 1"));
        // A hand moves over many frames, also in a slow sanitizer build.
        for (int step = 1; step <= 10; ++step) {
            std::this_thread::sleep_for(std::chrono::milliseconds(60));
            shell(at(listX, listY - step * 20));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        ASSERT_TRUE(shell(at(listX, listY - 200) + " mouseup 1"));

        // A loaded machine draws slowly: look again until the click shows, for a while.
        std::optional<WindowShot> shot;
        for (int attempt = 0; attempt < 40; ++attempt) {
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            shot.emplace(*window, shotFile("after"));
            // The picture is tested before it is read, as a capture may fail on one attempt and
            // work on the next. The last picture taken is kept for the checks below.
            if (*shot && shot->at(swatchX, swatchY).near({0, 255, 0})) break;
        }
        const WindowShot& after = *shot;
        ASSERT_TRUE(after);
        EXPECT_TRUE(after.at(swatchX, swatchY).near({0, 255, 0})) << "the click played the tween";
        const Rgb rowAfter = after.at(rowX, rowY);
        // Two points are compared because the row colours repeat every second row: one point could
        // land on its old colour after a scroll. A change at either point is enough. The two
        // colours differ by 32, 48 and 32, well over the tolerance of 8.
        EXPECT_FALSE(rowAfter.near(rowBefore, 8) && after.at(rowX, rowY + 30).near(before.at(rowX, rowY + 30), 8))
            << "the drag scrolled the list";

        game.signal(SIGTERM);
        // Zero means the game took SIGTERM and ended by itself; if the signal had killed it, the
        // answer would be -15.
        EXPECT_EQ(game.wait(std::chrono::seconds(10)), 0) << game.output();
        // With MULVER_SHOTS set, the pictures are copied to that folder. It must exist already, or
        // copy_file throws.
        if (const char* keep = std::getenv("MULVER_SHOTS")) {
            for (const char* name : {"before", "after"})
                std::filesystem::copy_file(shotFile(name), std::filesystem::path(keep) / (size + "-" + name + ".png"),
                                           std::filesystem::copy_options::overwrite_existing);
        }
    }
}
