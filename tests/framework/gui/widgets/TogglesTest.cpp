/*
 * Presses toggle buttons and compares two things: which of the two pictures is active, and which
 * calls the fake game recorded, in order. A toggle reads its stored setting at startup, so the
 * hooks and the game's values must be in place before it is made. Without installed hooks the
 * button still flips its pictures but stores nothing.
 */
#include "framework/gui/widgets/KVOCheckButtonScript.h"
#include "framework/gui/widgets/KVOToogleButtonScript.h"
#include "platform/ui/Button.h"
#include "tests/framework/gui/WidgetFixture.h"

using namespace gui_test;
using namespace platform;

namespace {

struct Toggles : WidgetFixture {
    FakeGame game;
    SceneObject* on = nullptr;
    SceneObject* off = nullptr;

    KVOToogleButtonScript& make(KVOButtonToogleType type) {
        auto& o = object("Toggle");
        o.add<UISprite>();
        o.add<Button>();
        on = &object("On", &o, true);
        off = &object("Off", &o, false);
        auto& toggle = o.add<TulvoToogleButtonScript>();
        toggle.buttonType = type;
        // Pictures and type are assigned while the toggle is inactive, because its startup chooses
        // the picture from them.
        toggle.btnEnable = on;
        toggle.btnDisable = off;
        o.setActive(true);
        return toggle;
    }
    // Invoking the event directly skips pointer input, so the press works through the handler that
    // the toggle attached to the button.
    void click(KVOToogleButtonScript& toggle) { toggle.object().get<Button>()->onClick.invoke(); }
    // Both pictures are checked, so a state with both or neither visible fails this test and its
    // counterpart.
    bool showsOn() const { return on->activeSelf() && !off->activeSelf(); }
    bool showsOff() const { return !on->activeSelf() && off->activeSelf(); }
};

} // namespace

TEST_F(Toggles, SoundOffStopsTheSoundsAndSaves) {
    KVOWidgetHooks::install(&game);
    auto& toggle = make(KVOButtonToogleType::soundButton);
    EXPECT_TRUE(showsOn());
    click(toggle);
    EXPECT_FALSE(game.sound);
    EXPECT_TRUE(showsOff());
    // The setting changes first, then the playing sounds stop, and saving comes last so that it
    // stores the new value.
    EXPECT_EQ(game.calls, (std::vector<std::string>{"sound off", "stop sounds", "save"}));
    game.calls.clear();
    click(toggle);
    EXPECT_EQ(game.calls, (std::vector<std::string>{"sound on", "save"})) << "later sounds simply play again";
}

TEST_F(Toggles, MusicOnStartsTheMusicOfTheButtonsScene) {
    KVOWidgetHooks::install(&game);
    game.music = false;
    auto& toggle = make(KVOButtonToogleType::musicButton);
    EXPECT_TRUE(showsOff()) << "the start step shows the stored setting";
    click(toggle);
    // The scene's build index decides which music is started, so the expected call is built from
    // the scene that is active now.
    const int scene = Engine::current().activeScene().buildIndex();
    EXPECT_EQ(game.calls, (std::vector<std::string>{"music on", "music of " + std::to_string(scene), "save"}));
    EXPECT_TRUE(showsOn());
    click(toggle);
    // The list is not cleared between the presses: entries 0 to 2 belong to the first, so index 4
    // is the second call of the second press.
    EXPECT_EQ(game.calls.at(4), "stop music");
}

TEST_F(Toggles, VibrationAndNotificationFlipOnlyTheirPictureAndStillSave) {
    KVOWidgetHooks::install(&game);
    for (auto type : {KVOButtonToogleType::vibrateButton, KVOButtonToogleType::notificationButton}) {
        auto& toggle = make(type);
        // Calls made while the toggle started are dropped, so the comparison sees the press alone.
        game.calls.clear();
        click(toggle);
        EXPECT_TRUE(showsOff());
        EXPECT_EQ(game.calls, std::vector<std::string>{"save"});
        toggle.object().destroy();
    }
}

TEST_F(Toggles, CustomStateComesFromTheSubclass) {
    // A subclass supplies the state through two overrides: one is read at startup, the other
    // receives the new value on a press.
    struct Tutorials : KVOToogleButtonScript {
        bool state = false;
        bool getCustomState() override { return state; }
        void updateCustomState(bool v) override { state = v; }
    };
    KVOWidgetHooks::install(&game);
    auto& o = object("Tutorials");
    o.add<UISprite>();
    o.add<Button>();
    auto& off = object("Off", &o, true);
    auto& toggle = o.add<Tutorials>();
    toggle.buttonType = KVOButtonToogleType::customButton;
    // Only the off picture is given, so the toggle also has to work with the on picture left null.
    toggle.btnDisable = &off;
    o.setActive(true);
    EXPECT_FALSE(toggle.btnState);
    o.get<Button>()->onClick.invoke();
    EXPECT_TRUE(toggle.state);
    EXPECT_FALSE(off.activeSelf());
}

TEST_F(Toggles, WithoutAGameTheTemplateStateStaysAndNothingIsStored) {
    // The fixture's game exists but is not installed, so an empty call list shows that the toggle
    // did not reach it.
    auto& toggle = make(KVOButtonToogleType::soundButton);
    frame();
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf()) << "the template's look is kept";
    click(toggle);
    EXPECT_TRUE(showsOff()) << "a press still flips the picture";
    EXPECT_TRUE(game.calls.empty());
}

TEST_F(Toggles, CheckButtonShowsOneOfTwoSprites) {
    for (bool state : {true, false}) {
        auto& o = object("Check");
        // Both sprites start active, so the check button has to switch one off for either state.
        auto& yes = object("Yes", &o, true).add<UISprite>();
        auto& no = object("No", &o, true).add<UISprite>();
        auto& check = o.add<CheckButtonScript>();
        check.btnEnable = &yes;
        check.btnDisable = &no;
        check.btnState = state;
        o.setActive(true);
        EXPECT_EQ(yes.object().activeSelf(), state);
        EXPECT_EQ(no.object().activeSelf(), !state);
        o.destroy();
    }
}
