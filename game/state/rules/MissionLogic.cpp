/*
 * Turns a mission and a level into a pair of needed and reached amounts. The mission picks a row
 * of the target table and the slot value that counts toward it; the level then picks the column. A
 * mission that matches no branch leaves that value empty, which ends in no result.
 */
#include "game/state/rules/MissionLogic.h"

#include "game/state/Config.h"
#include "game/state/GameSaveData.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::size_t ROW_MINERALS = 0;
constexpr std::size_t ROW_DEPTH = 1;
constexpr std::size_t ROW_GOLD = 2;
constexpr std::size_t ROW_TREASURES = 4;

std::optional<int> foundCount(const GameSaveData& save, int mission) {
    const auto& found = save.activeTotalMinerals;
    if (!found || static_cast<std::size_t>(mission) >= found->size()) return std::nullopt;
    return (*found)[static_cast<std::size_t>(mission)];
}

} // namespace

std::optional<MissionProgress> MissionLogic::tryGetProgress(const GameSaveData& save, MissionType mission, int level) {
    const int id = missionId(mission);
    std::size_t row = 0;
    std::optional<int> have;
    if (id >= missionId(MissionType::mission_mineral_0) && id <= missionId(MissionType::mission_mineral_28)) {
        row = ROW_MINERALS;
        have = foundCount(save, id);
    } else if (mission == MissionType::mission_deep) {
        row = ROW_DEPTH;
        have = static_cast<int>(static_cast<std::uint32_t>(save.totalHeight));
    } else if (mission == MissionType::mission_gold) {
        row = ROW_GOLD;
        // Money is 64 bits wide, so it is capped before the cast: 3,000,000,000 gives
        // 2,147,483,647 and not a wrapped negative number.
        have = static_cast<int>(std::min<std::int64_t>(save.activeMoney, std::numeric_limits<std::int32_t>::max()));
    } else if (id >= missionId(MissionType::mission_tresure_0) && id <= missionId(MissionType::mission_tresure_8)) {
        row = ROW_TREASURES;
        have = foundCount(save, id);
    }
    // Row 0 is also looked up for an unmatched mission; the empty `have` then rejects it below.
    const auto& targets = Config::MISSION_TABLE[row];
    if (!have || level < 0 || static_cast<std::size_t>(level) >= targets.size()) return std::nullopt;
    return MissionProgress{targets[static_cast<std::size_t>(level)], *have};
}
