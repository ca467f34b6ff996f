#pragma once

#include <cstdint>

/// The 40 missions: one per mineral 0 to 28, the depth, the gold and one per treasure 31 to 39.
enum class MissionType : std::int32_t {
    mission_mineral_0 = 0,
    mission_mineral_28 = 28,
    mission_deep = 29,
    mission_gold = 30,
    mission_tresure_0 = 31,
    mission_tresure_8 = 39,
};

constexpr int missionId(MissionType type) { return static_cast<int>(type); }
constexpr MissionType missionOf(int id) { return static_cast<MissionType>(id); }
