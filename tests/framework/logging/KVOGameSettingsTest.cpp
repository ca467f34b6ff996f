/*
 * Checks that waking a settings component copies its fields into the KVOConst statics before its
 * onAwake hook runs. The object stays inactive while the test edits the fields, so those edits are
 * what activation publishes.
 */
#include "framework/logging/KVOGameSettings.h"
#include "tests/framework/FrameworkFixture.h"

namespace {

class GameDefaults : public KVOGameSettings {
public:
    std::int16_t versionSeenInHook = 0;

protected:
    void onAwake() override { versionSeenInHook = KVOConst::saveVersion; }
};

// The KVOConst values outlive a test. The destructor puts back the five that waking the component
// changes, and the opening checks below rely on those values.
struct Restore {
    ~Restore() {
        KVOConst::enableDataChecking = true;
        KVOConst::saveVersion = 1;
        KVOConst::waitingTimeInLogoAfterInit = 1000;
        KVOConst::timeBetweenAdsInMs = 60000;
        KVOConst::gameSessionToNextAds = 8;
    }
};

} // namespace

using GameSettings = FrameworkFixture;

TEST_F(GameSettings, CreationCopiesItsValuesBeforeTheGamesHook) {
    Restore restore;
    EXPECT_EQ(KVOConst::saveVersion, 1);
    EXPECT_EQ(KVOConst::timeBetweenAdsInMs, 60000);
    EXPECT_EQ(KVOConst::gameSessionToNextAds, 8);
    EXPECT_EQ(KVOConst::waitingTimeInLogoAfterInit, 1000);
    EXPECT_TRUE(KVOConst::enableDataChecking);

    auto& object = platform::SceneObject::create("Settings");
    object.setActive(false);
    auto& settings = object.add<GameDefaults>();
    settings.saveVersion = 4;
    // Set to the opposite of the build's value, so that copying this field too would make the last
    // check fail.
    settings.isRelease = !KVOConst::isRelease;
    object.setActive(true);

    EXPECT_EQ(settings.versionSeenInHook, 4);
    EXPECT_EQ(KVOConst::saveVersion, 4);
    EXPECT_EQ(KVOConst::timeBetweenAdsInMs, 3000);
    EXPECT_EQ(KVOConst::gameSessionToNextAds, 0);
    EXPECT_EQ(KVOConst::waitingTimeInLogoAfterInit, 2000);
    EXPECT_FALSE(KVOConst::enableDataChecking);
    EXPECT_NE(settings.isRelease, KVOConst::isRelease) << "the release switch is the build's";
}
