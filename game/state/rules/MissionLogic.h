#pragma once

#include "game/state/MissionType.h"

#include <optional>

class GameSaveData;

/// How far a slot is toward one mission level.
struct MissionProgress {
    int need = 0;
    int have = 0;
};

class MissionLogic {
public:
    /// Nothing for a mission beyond the table, a level outside 0..3 or a slot without found counts for it.
    static std::optional<MissionProgress> tryGetProgress(const GameSaveData& save, MissionType mission, int level);
};
