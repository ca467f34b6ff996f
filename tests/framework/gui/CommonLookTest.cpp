/*
 * Builds a sample shop window from the shared content templates at two window sizes, then checks
 * that each label's text fits and that the widgets' centres lie inside the frame. The fixture sets
 * the screen size and adds an offscreen renderer and a camera; build() then instantiates the panel
 * and fills it through add() and say(). The test runs two frames before it measures, renders once,
 * and writes a picture only when an environment variable names a folder.
 */
#include "framework/gui/KVOTabBarProvider.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Renderer.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/UISprite.h"
#include "tests/framework/gui/GuiFixture.h"

#include <cstdlib>
#include <filesystem>
#include <string>

using namespace gui_test;
using namespace platform;

namespace {

/// A sample screen made of every common template, drawn offscreen at a window size.
struct CommonLook : GuiFixture, testing::WithParamInterface<std::pair<int, int>> {
    Renderer renderer;
    SceneObject* panel = nullptr;

    // The base fixture has already set a 1024 x 768 screen, so the test's own size replaces it
    // here, and the offscreen target gets the same size.
    CommonLook() {
        auto [w, h] = GetParam();
        UIRoot::setScreenSize(w, h);
        renderer.createOffscreen(w, h);
        engine.addModule(renderer);
        auto& camera = SceneObject::create("UICamera").add<Camera>();
        camera.projection = CameraProjection::Pixels;
        camera.background = Color::rgb(0x3a7de0);
    }
    // The renderer is a member of this class and dies before the base fixture, which still uses
    // the engine in its own destructor. Without the removal the engine would keep a module that no
    // longer exists.
    ~CommonLook() override { engine.removeModule(renderer); }

    SceneObject& add(const char* path, SceneObject& parent, Vec2 at, const char* name = nullptr) {
        SceneObject& o = content->instantiate(path, &parent);
        if (name) o.setName(name);
        o.setLocalPosition(at);
        return o;
    }
    // An empty `child` means that `o` itself carries the Label, as the section caption does.
    // ASSERT_NE only returns from this function: a missing child is recorded as a failure and
    // build() goes on.
    static void say(SceneObject& o, const char* child, const std::string& text) {
        SceneObject* target = *child ? o.findChild(child) : &o;
        ASSERT_NE(target, nullptr) << child;
        target->get<Label>()->setText(text);
    }

    void build() {
        panel = &content->instantiate("Common/Panel", &root->object());
        SceneObject& frame = *panel->findChild("MainUIPanel");
        frame.get<Widget>()->size = {980, 640};
        say(frame, "TitleBar/Title", "Workshop");

        SceneObject& tabs = add("Common/TabBar", frame, {-150, 232});
        const char* tabNames[] = {"Drills", "Engines", "Tanks"};
        // Each tab has one caption for its on state and one for its off state. Both get the same
        // text, so the tab reads the same whichever is shown.
        for (int i = 0; i < 3; ++i) {
            SceneObject& tab = *tabs.findChild("Tab" + std::to_string(i));
            say(tab, "On/Text", tabNames[i]);
            say(tab, "Off/Text", tabNames[i]);
        }
        say(add("Common/SectionCaption", frame, {-165, 162}), "", "Upgrades");
        const char* rows[][3] = {{"Steel drill", "Digs iron and copper twice as fast", "1,250"},
                                 {"Ruby drill", "Cuts through every stone of the ice world", "18,400"},
                                 {"Crown drill", "The finest drill under the clouds", "950,000"}};
        for (int i = 0; i < 3; ++i) {
            // Rows go down in steps of 110: y is 70, -40 and -150. The names Row0 to Row2 matter,
            // because Row1 is looked up again below to give it the selected sprite.
            SceneObject& row = add("Common/Row", frame, {-165, 70.f - 110.f * i}, ("Row" + std::to_string(i)).c_str());
            row.findChild("Icon")->get<UISprite>()->sprite = SpriteName("icons/item_fuel");
            say(row, "Title", rows[i][0]);
            say(row, "Detail", rows[i][1]);
            say(row, "Buy/Price", rows[i][2]);
        }
        frame.findChild("Row1")->get<UISprite>()->sprite = SpriteName("ui/row_selected");
        say(add("Common/Counter", frame, {320, 170}, "Coins"), "Value", "125,000");
        SceneObject& gems = add("Common/Counter", frame, {320, 106}, "Gems");
        gems.findChild("Icon")->get<UISprite>()->sprite = SpriteName("ui/diamond_small");
        say(gems, "Value", "350");
        say(add("Common/DiamondButton", frame, {320, 16}), "Price", "40");
        say(add("Common/AdButton", frame, {320, -74}), "Price", "Free");
        say(add("Common/SecondaryButton", frame, {320, -164}), "Caption", "Later");
        say(add("Common/PrimaryButton", frame, {320, -254}), "Caption", "Buy all");
        SceneObject& bar = add("Common/ProgressBar", frame, {-165, -250});
        bar.get<ProgressBar>()->setValue(0.62f);
        say(bar, "Text", "Depth 6,200 / 10,000");
        // The tab is chosen last, when the captions are filled and the panel is active.
        panel->setActive(true);
        tabs.get<KVOTabBarProvider>()->selectTab(0);
    }
};

} // namespace

TEST_P(CommonLook, SamplePanelDrawsWithEveryTextWhole) {
    build();
    frames(2);
    for (auto* label : panel->getAllInChildren<Label>()) {
        const auto& layout = label->processText();
        EXPECT_TRUE(layout.fits) << label->object().name() << ": " << label->text;
    }
    // Everything lies inside the frame.
    const Rect frameBox = panel->findChild("MainUIPanel")->get<Widget>()->worldRect();
    for (auto* widget : panel->findChild("MainUIPanel")->getAllInChildren<Widget>()) {
        // The close button, the title bar and the title bar's direct children are exempt from the
        // frame check. For the other widgets only the centre is tested, so an edge may reach past
        // the frame without a failure.
        if (widget->object().name() == "Close" || widget->object().name() == "TitleBar") continue;
        if (widget->object().parent() && widget->object().parent()->name() == "TitleBar") continue;
        EXPECT_TRUE(frameBox.contains(widget->worldRect().center())) << widget->object().name();
    }
    renderer.render();
    // Rendering happens with or without the variable; only the file depends on it. A 1024 x 768
    // run writes common-look-1024x768.png, so the two sizes do not overwrite each other.
    if (const char* folder = std::getenv("MULVER_SHOTS")) {
        auto [w, h] = GetParam();
        renderer.screenshot(std::filesystem::path(folder) /
                            ("common-look-" + std::to_string(w) + "x" + std::to_string(h) + ".png"));
    }
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, CommonLook, testing::Values(std::pair{1024, 768}, std::pair{1920, 1080}));
