/*
 * Checks how mission progress is derived from a save: each mission number selects a source in the
 * save and each level a target. tryGetProgress gives no value when the mission, the level or the
 * needed source is absent, and the shared helper compares that case as well as the two numbers.
 */
#include "game/state/rules/MissionLogic.h"

#include "game/state/GameSaveData.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    int mission;
    int level;
    // Empty means that no progress is expected at all, in which case have is not looked at.
    std::optional<int> need;
    int have = 0;
};

void expectProgress(const GameSaveData& save, const Case& c) {
    const auto progress = MissionLogic::tryGetProgress(save, missionOf(c.mission), c.level);
    // Ends the helper on a mismatch, so past the next line both optionals hold a value and can be
    // dereferenced.
    ASSERT_EQ(progress.has_value(), c.need.has_value()) << c.mission << " level " << c.level;
    if (!progress) return;
    EXPECT_EQ(progress->need, *c.need) << c.mission << " level " << c.level;
    EXPECT_EQ(progress->have, c.have) << c.mission << " level " << c.level;
}

TEST(MissionLogic, ProgressByMissionAndLevel) {
    GameSaveData save;
    save.totalHeight = 999;
    save.activeMoney = 60000000000;
    (*save.activeTotalMinerals)[3] = 7;
    (*save.activeTotalMinerals)[39] = 2;
    // Mission 29 reads the depth, 30 the money and the mineral missions the found count at their
    // own number. Money of 60000000000 is capped at 2147483647, the largest 32-bit value. Levels
    // -1 and 4 have no target.
    const Case cases[] = {
        {29, 2, 1000, 999}, {29, 4, std::nullopt}, {29, -1, std::nullopt}, {30, 3, 50000000, 2147483647}, {3, 1, 5, 7},
        {28, 3, 500, 0},    {31, 0, 1, 0},         {39, 2, 50, 2},         {40, 0, std::nullopt},
    };
    for (const auto& c : cases) expectProgress(save, c);
}

TEST(MissionLogic, MissingFoundCountsGiveNoProgress) {
    GameSaveData save;
    // With 30 counts there is no entry 39, so that mission gives nothing, while the depth mission
    // does not need the array.
    save.activeTotalMinerals = std::vector<std::int16_t>(30);
    expectProgress(save, {39, 0, std::nullopt});
    expectProgress(save, {29, 0, 10, 0});
    save.activeTotalMinerals.reset();
    expectProgress(save, {5, 0, std::nullopt});
    expectProgress(save, {31, 0, std::nullopt});
}

TEST(MissionLogic, DepthIsCutTo32Bits) {
    GameSaveData save;
    // Unlike money, depth is not capped but loses its upper bits: 2^32 + 12 leaves 12.
    save.totalHeight = (std::int64_t(1) << 32) + 12;
    expectProgress(save, {29, 0, 10, 12});
}

} // namespace
