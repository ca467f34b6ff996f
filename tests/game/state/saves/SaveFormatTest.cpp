/*
 * Checks how configuration and player records turn into JSON inside a container and back. Round
 * trips cover what the encoder writes, while handwritten JSON covers inputs it wouldn't produce,
 * such as missing keys, wrong types and uneven arrays. The recurring question is which value
 * survives when one is absent, empty or out of range.
 */
#include "game/state/saves/SaveFormat.h"

#include "game/state/Config.h"
#include "game/state/GameSaveData.h"
#include "game/state/saves/SaveContainer.h"
#include "game/state/saves/WorldPartsState.h"

#include "tests/game/state/saves/SaveTestSupport.h"

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Adds a valid header and checksum, so when a decoder refuses the result, the JSON is the reason.
Bytes container(std::string_view json) { return SaveContainer::wrap(Bytes(json.begin(), json.end()), 1); }

std::string payloadText(const Bytes& file) {
    Bytes payload;
    EXPECT_TRUE(SaveContainer::tryUnwrap(file, 1, payload));
    return std::string(payload.begin(), payload.end());
}

TEST(SaveFormat, AConfigurationRoundTripsWithItsStamp) {
    Config config;
    config.activeCoins = 123;
    config.language = "Deutsch";
    config.userID = "player-1";
    config.wikiMinerals = std::vector<std::int32_t>(150, 2);
    config.trackingStatus = KVOConset::NotAllowed;
    config.isFullVersionBought = true;
    config.purchases = 4;
    const auto decoded = SaveFormat::tryDecodeConfig(SaveFormat::encodeConfig(config, 77));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->activeCoins, 123);
    EXPECT_EQ(decoded->language, "Deutsch");
    EXPECT_EQ(decoded->userID, "player-1");
    EXPECT_EQ(decoded->wikiMinerals, config.wikiMinerals);
    EXPECT_EQ(decoded->trackingStatus, KVOConset::NotAllowed);
    EXPECT_TRUE(decoded->isFullVersionBought);
    EXPECT_EQ(decoded->purchases, 4);
    EXPECT_EQ(decoded->oldFileStamp, 77);
    // Never set above: it comes back true without the test asking for it.
    EXPECT_TRUE(decoded->isTouchDevice);
}

TEST(SaveFormat, AbsentAndEmptyConfigurationValuesKeepTheConstructorsOnes) {
    Config config;
    config.language.reset();
    const std::string text = payloadText(SaveFormat::encodeConfig(config));
    // Pins key order, the lack of spaces and the starting values. The cut at 60 characters falls
    // inside the fourth value, hence "tru".
    EXPECT_EQ(text.substr(0, 60), R"({"activeCoins":5,"totalCoins":0,"isSound":true,"isMusic":tru)");
    EXPECT_NE(text.find(R"("language":"")"), std::string::npos);
    // A missing language is written as "", and an empty string doesn't replace the constructor's
    // value on reading, so the round trip ends at "English".
    EXPECT_EQ(SaveFormat::tryDecodeConfig(SaveFormat::encodeConfig(config))->language, "English");

    const auto bare = SaveFormat::tryDecodeConfig(container("{}"));
    ASSERT_TRUE(bare);
    EXPECT_TRUE(bare->isSound && bare->isMusic && bare->isFirstOpen);
    EXPECT_EQ(bare->showTutorial, 1);
    EXPECT_EQ(bare->activeCoins, 5);
    EXPECT_EQ(bare->tutorialDialogs, std::vector<bool>(50, false));
    EXPECT_EQ(bare->consetStatus, KVOConset::Unknown);
    // A number outside the enum falls back to Unknown and doesn't make the whole file unreadable.
    EXPECT_EQ(SaveFormat::tryDecodeConfig(container(R"({"trackingStatus":7})"))->trackingStatus, KVOConset::Unknown);
}

TEST(SaveFormat, RefusesPayloadsThatAreNotOneFittingObject) {
    // White space before the object is allowed.
    EXPECT_TRUE(SaveFormat::tryDecodeConfig(container(" \n{}")));
    // 3000000000 is above 2147483647, the largest 32-bit integer, and is refused, not wrapped
    // round. One misfitting value rejects the whole record.
    for (std::string_view bad : {"[]", "", "{", R"({"activeCoins":"five"})", R"({"activeCoins":3000000000})", "nul"})
        EXPECT_FALSE(SaveFormat::tryDecodeConfig(container(bad))) << bad;
}

TEST(SaveFormat, APlayerRecordCarriesTheSlotWithoutItsWorld) {
    GameSaveData save = saves_test::playableSlot();
    // Too large for 32 bits, while 0.1f has no exact decimal form in binary: both must come back
    // unchanged from text.
    save.activeMoney = 123456789012;
    save.activePositionX = 0.1f;
    ensure(save.missionDictionary).set(4, 2);
    save.missionDictionary->set(1, 3);
    const auto decoded = SaveFormat::tryDecodePlayer(SaveFormat::encodePlayer(save, -5, 99));
    ASSERT_TRUE(decoded);
    // The record holds no cells, only the world id and column lengths: here 100 columns of 10000
    // rows, enough to build an empty world for the parts to fill.
    EXPECT_FALSE(decoded->activeFieldArray);
    EXPECT_EQ(decoded->activeMoney, 123456789012);
    EXPECT_EQ(decoded->activePositionX, 0.1f);
    EXPECT_EQ(decoded->basePosition, save.basePosition);
    EXPECT_EQ(decoded->activePartsLevels, save.activePartsLevels);
    EXPECT_EQ(decoded->missionDictionary, save.missionDictionary);
    EXPECT_EQ(decoded->worldParts->worldId, -5);
    EXPECT_EQ(decoded->worldParts->oldFileStamp, 99);
    EXPECT_EQ(decoded->worldParts->lengths, std::vector<std::int32_t>(100, 10000));
}

TEST(SaveFormat, PlayerArraysTellMissingFromEmpty) {
    // A missing key keeps the constructor's 100 zero bytes, while an empty array means no array at
    // all. That is how an absent array, written as [], is read back as absent.
    EXPECT_EQ(SaveFormat::tryDecodePlayer(container("{}"))->activeDialogs, std::vector<std::uint8_t>(100));
    EXPECT_FALSE(SaveFormat::tryDecodePlayer(container(R"({"activeDialogs":[]})"))->activeDialogs);
    GameSaveData save;
    save.activePartsLevels.reset();
    EXPECT_NE(payloadText(SaveFormat::encodePlayer(save)).find(R"("activePartsLevels":[])"), std::string::npos);
    EXPECT_FALSE(SaveFormat::tryDecodePlayer(SaveFormat::encodePlayer(save))->activePartsLevels);

    // Positions are stored flat as pairs: 5 and 10 form one, and the 7 without a partner is
    // dropped.
    const auto odd = SaveFormat::tryDecodePlayer(container(R"({"basePositions":[5,10,7]})"));
    EXPECT_EQ(odd->basePosition, (std::vector<std::array<std::int32_t, 2>>{{5, 10}}));
    // An explicit false wins over positions that are present; without the flag, as above, they are
    // read.
    EXPECT_FALSE(
        SaveFormat::tryDecodePlayer(container(R"({"hasBasePositions":false,"basePositions":[5,10]})"))->basePosition);
    // Keys and values pair up by index, up to the shorter list: 1 gets 3 and 2 gets 4. The third
    // key has no value, so it must not disturb the first entry for 1.
    const auto missions = SaveFormat::tryDecodePlayer(container(R"({"missionKeys":[1,2,1],"missionValues":[3,4]})"));
    MissionDictionary expected;
    expected.set(1, 3);
    expected.set(2, 4);
    EXPECT_EQ(missions->missionDictionary, expected);
}

TEST(SaveFormat, StampsAndHighscores) {
    const Bytes abc{'a', 'b', 'c'};
    // The length sits in the upper 32 bits and the CRC-32 in the lower: 3 and 0x352441C2 give
    // 0x3352441C2.
    EXPECT_EQ(SaveFormat::createOldFileStamp(abc), (std::int64_t(3) << 32) | 0x352441C2);
    // Length and CRC of no bytes are both 0, which would make the stamp 0; it is 1 instead.
    EXPECT_EQ(SaveFormat::createOldFileStamp({}), 1);
    EXPECT_EQ(SaveFormat::getSafeHighscore(-1), 0);
    // The largest 64-bit value is treated like a negative score and becomes 0, while ordinary
    // scores pass through.
    EXPECT_EQ(SaveFormat::getSafeHighscore(std::numeric_limits<std::int64_t>::max()), 0);
    EXPECT_EQ(SaveFormat::getSafeHighscore(42), 42);
}

} // namespace
