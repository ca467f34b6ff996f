#pragma once

#include <cstdint>

/// Ids of the statistics and missions; the ids below 37 are shared with the missions. The slot keeps
/// statistic id at index id - 39.
enum class StatisticsType : std::int32_t {
    mission_mineral_0 = 0,
    mission_mineral_28 = 28,
    mission_deep = 29,
    mission_gold = 30,
    mission_tresure_0 = 31,
    mission_tresure_5 = 36,
    mission_score = 37,
    mission_level = 38,
    mission_diamonds = 39,
    mission_lawa = 40,
    mission_gas = 41,
    mission_total_fuel = 42,
    mission_total_life_lost = 43,
    mission_action_0 = 44,
    mission_action_5 = 49,
    mission_2_mineral_0 = 50,
    mission_2_mineral_19 = 69,
    mission_2_tresure_0 = 81,
    mission_2_tresure_8 = 89,
};

constexpr int statisticId(StatisticsType type) { return static_cast<int>(type); }
/// The statistic counting items of one kind bought or granted.
constexpr int actionStatisticId(int actionType) { return statisticId(StatisticsType::mission_action_0) + actionType; }
