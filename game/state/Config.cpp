/*
 * Answers lookups on minerals, treasures and missions, and keeps the count of minerals found. The
 * wiki is one flat list for all worlds, indexed through updateWikiIDDependsOnWorld by both the
 * reading and the counting methods. Mission progress lives in the save slot passed in, as a number
 * of passed levels per mission.
 */
#include "game/state/Config.h"

#include "game/state/GameSaveData.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int WIKI_ENTRIES_PER_WORLD = 50;
constexpr int MISSION_LEVELS = 4;

/// A desktop build has no touch screen.
constexpr bool TOUCH_PLATFORM = false;

// Only a list of exactly the expected size counts; until checkWikiMineralsArray has resized any
// other, the lookups report nothing as found.
bool hasFullWiki(const NullableArray<std::int32_t>& wiki) {
    return wiki && wiki->size() == static_cast<std::size_t>(Config::wikiMineralsSize);
}

} // namespace

Config::Config() { isTouchDevice = TOUCH_PLATFORM; }

std::optional<FieldComponentClass> Config::fieldComponentFor(MineralType type) {
    auto it = std::ranges::find(FieldClassComponents, type, &std::pair<MineralType, FieldComponentClass>::first);
    if (it == FieldClassComponents.end()) return std::nullopt;
    return it->second;
}

std::string Config::getMineralNameKey(int minID, int worldID) {
    const char* prefix = worldID == 0   ? "achievement_new_mineral_"
                         : worldID == 2 ? "world_2_mineral_"
                                        : "world_0_mineral_";
    return prefix + std::to_string(minID);
}

int Config::getTreasureValueForMainMenu(int id, int worldID) {
    // Caught before the cast below, where a negative id would turn into a huge index and pick the
    // last entry.
    if (id < 0) return 0;
    // An id past the end gets the table's last value.
    auto pick = [id](const auto& table) { return table[std::min<std::size_t>(std::size_t(id), table.size() - 1)]; };
    return worldID == 0 ? pick(TRESURE_VALUE) : pick(ICE_TRESURE_VALUE);
}

float Config::getMineralValueForMainMenu(int id, int worldID) {
    auto pick = [id](const auto& table) {
        // Unlike the treasure lookup, an id past the end gives 0 here.
        return id < 0 || std::size_t(id) >= table.size() ? 0.f : table[std::size_t(id)];
    };
    return worldID == 0 ? pick(MINERAL_COST) : pick(MINERAL_ICE_WORLD_COST);
}

int Config::updateWikiIDDependsOnWorld(MineralType type, int worldID) {
    // Mineral code 7 is entry 7 in world 0, 57 in world 1 and 107 in world 2. Other worlds get no
    // offset.
    const int worldOffset = worldID == 1 || worldID == 2 ? worldID * WIKI_ENTRIES_PER_WORLD : 0;
    return code(type) + worldOffset;
}

bool Config::checkIfMineralWasFound(MineralType type, int activeWorldID) const {
    return checkIfMineralWasFoundForMainMenu(code(type), activeWorldID);
}

bool Config::checkIfMineralWasFoundForMainMenu(int type, int worldID) const {
    const int index = updateWikiIDDependsOnWorld(mineralOf(type), worldID);
    if (!hasFullWiki(wikiMinerals) || index < 0 || index >= wikiMineralsSize) return false;
    return (*wikiMinerals)[std::size_t(index)] > 0;
}

void Config::checkWikiMineralsArray() {
    if (!wikiMinerals) wikiMinerals.emplace();
    // Existing counts survive a resize and new entries start at 0.
    wikiMinerals->resize(std::size_t(wikiMineralsSize), 0);
}

WikiCount Config::checkWikiMineralForAndSet(MineralType type, int activeWorldID) {
    checkWikiMineralsArray();
    const int index = updateWikiIDDependsOnWorld(type, activeWorldID);
    if (index < 0 || index >= wikiMineralsSize) return {};
    auto& count = (*wikiMinerals)[std::size_t(index)];
    // Stops at the maximum, as a signed overflow would be undefined.
    if (count < std::numeric_limits<std::int32_t>::max()) ++count;
    WikiCount result;
    // The first find asks for a save and reports the mineral as new. The second asks for a save
    // and also names the achievement. From the third on, neither happens.
    result.saveConfig = count == 1 || count == 2;
    result.wasFoundBefore = count != 1;
    if (count == 2) result.achievementIndex = index;
    return result;
}

std::vector<int> Config::foundWikiIndices() const {
    std::vector<int> found;
    if (!wikiMinerals) return found;
    for (std::size_t i = 0; i < wikiMinerals->size(); ++i)
        if ((*wikiMinerals)[i] >= 1) found.push_back(int(i));
    return found;
}

int Config::getNextMissionForType(GameSaveData& slot, MissionType mission) {
    auto& missions = ensure(slot.missionDictionary);
    const auto key = static_cast<std::uint8_t>(missionId(mission));
    if (auto passed = missions.find(key)) return *passed;
    // A mission not yet listed is stored as 0, so this lookup can change the slot.
    missions.set(key, 0);
    return 0;
}

void Config::setPassedMissionForType(GameSaveData& slot, MissionType mission, int passedLevel) {
    // Replaces the stored level and narrows it to 8 bits, so the level must lie between 0 and 255.
    ensure(slot.missionDictionary)
        .set(static_cast<std::uint8_t>(missionId(mission)), static_cast<std::uint8_t>(passedLevel));
}

bool Config::checkIfMissionIsPassed(const GameSaveData& slot, MissionType mission, int missionLevel) {
    if (!slot.missionDictionary) return false;
    const auto passed = slot.missionDictionary->find(static_cast<std::uint8_t>(missionId(mission)));
    if (!passed || *passed == 0) return false;
    // A stored 2 means levels 0 and 1 are passed and level 2 is not; from 4 on, every level counts
    // as passed.
    return *passed >= MISSION_LEVELS || missionLevel < *passed;
}

bool Config::checkIfAllMissionsArePassed(GameSaveData& slot) {
    if (!slot.missionDictionary || slot.missionDictionary->empty()) return false;
    for (int m = 0; m < missionSize; ++m)
        if (!checkIfMissionIsPassed(slot, missionOf(m), getNextMissionForType(slot, missionOf(m)))) return false;
    return true;
}
