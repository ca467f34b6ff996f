/*
 * Plays the boot-scene intro tap by tap to its two endings: with slot 1 empty a game of world 0
 * starts there, with a game already in slot 1 the menu opens instead. `showIntro` stores the panel
 * that the other helpers read or click, so it has to run first in each test.
 */
#include "game/screens/menu/IntroScriptActions.h"
#include "tests/game/screens/menu/MenuFixture.h"

#include <fstream>

using namespace menu_test;

namespace {

struct Intro : MenuFixture {
    IntroScriptActions* intro = nullptr;

    /// The first launch: the boot scene shows the intro instead of the menu.
    void showIntro() {
        intro = IntroScriptActions::create();
        ASSERT_NE(intro, nullptr);
        intro->onShow();
        frames(2);
    }
    int shownClips() const {
        int count = 0;
        for (auto& clip : intro->introClipObjects) count += clip->activeSelf() ? 1 : 0;
        return count;
    }
    void tap() {
        click(intro->object());
        frame();
    }
};

} // namespace

TEST_F(Intro, EachTapShowsTheNextPictureAndTheTapAfterTheLastStartsTheGrassWorldInSlotOne) {
    showIntro();
    const int clips = int(intro->introClipObjects.size());
    ASSERT_EQ(clips, 4);
    EXPECT_EQ(shownClips(), 1) << "the first picture shows with the intro";
    // Tap 1 leaves the count at 1, tap 2 brings it to 2 and tap 4 to 4; the fifth tap, after the
    // loop, leaves the scene.
    for (int i = 1; i <= clips; ++i) {
        tap();
        EXPECT_EQ(shownClips(), i) << "the first tap shows the first picture once more";
        EXPECT_EQ(sceneIndex(), 0);
    }
    tap();
    wait(0.2f);
    EXPECT_EQ(sceneIndex(), 2) << "the game starts without the main menu";
    EXPECT_EQ(facade->activeSaveSlot, 1);
    EXPECT_EQ(RuvOruz::game()->worldTypeID, 0);
    EXPECT_TRUE(RuvOruz::game()->activeFieldArray.has_value());
    EXPECT_EQ(KVO::findUI("IntroScriptActions"), nullptr) << "the intro is gone";
}

TEST_F(Intro, AFirstLaunchWhoseSlotOneHoldsAGameEndsInTheMenuAndKeepsThatGame) {
    storeSlot(1, 2);
    std::ifstream in(slotFile(1), std::ios::binary);
    const std::string before{std::istreambuf_iterator<char>(in), {}};
    showIntro();
    for (std::size_t i = 0; i <= intro->introClipObjects.size(); ++i) tap();
    wait(0.2f);
    EXPECT_EQ(sceneIndex(), 1);
    // A forced save would overwrite slot 1 if the intro had started a game there, so the bytes are
    // compared only after it.
    facade->forceSave();
    std::ifstream after(slotFile(1), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(after), {}), before);
}
