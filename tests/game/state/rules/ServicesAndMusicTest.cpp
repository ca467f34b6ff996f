/*
 * Checks two small lookups: collecting one platform's service ids from a list of items, and
 * choosing the music for a scene number.
 */
#include "game/state/rules/AudioLogic.h"
#include "game/state/rules/GameServicesLogic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct IdItem {
    std::string idIOS;
    std::string idGooglePlay;
};

TEST(GameServicesLogic, DistinctNonEmptyIdsOfOnePlatform) {
    const std::vector<IdItem> items{{"ios.a", "gp.same"}, {"ios.b", "gp.same"}, {"", ""}};
    // The flag chooses the id field, true for iOS. Repeated ids are merged and empty ones dropped,
    // so three items leave one Google Play id but two iOS ids, in list order.
    EXPECT_EQ(GameServicesLogic::platformIds<IdItem>(items, false), std::vector<std::string>{"gp.same"});
    EXPECT_EQ(GameServicesLogic::platformIds<IdItem>(items, true), (std::vector<std::string>{"ios.a", "ios.b"}));
    EXPECT_TRUE(GameServicesLogic::platformIds<IdItem>({}, true).empty());
}

TEST(AudioLogic, MusicByScene) {
    EXPECT_EQ(AudioLogic::musicForScene(1), "Music_MainMenu");
    EXPECT_EQ(AudioLogic::musicForScene(2), "Music_Earth");
    EXPECT_EQ(AudioLogic::musicForScene(3), "Music_Ice");
    // Scenes 2 and 4 share a song. Numbers outside 1 to 4, tried here with 0 and 5, give an empty
    // name.
    EXPECT_EQ(AudioLogic::musicForScene(4), "Music_Earth");
    EXPECT_EQ(AudioLogic::musicForScene(0), "");
    EXPECT_EQ(AudioLogic::musicForScene(5), "");
    EXPECT_EQ(AudioLogic::MUSIC_BUS, "Music");
}

} // namespace
