#pragma once

#include "game/state/Nullable.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class Config;
class GameSaveData;

/// The configuration as the flat record of "/config.dgs".
struct ConfigData {
    std::int32_t activeCoins = 5;
    std::int32_t totalCoins = 0;
    bool isSound = true;
    bool isMusic = true;
    NullableString language;
    std::int64_t highscore = 0;
    std::int64_t timeplaying = 0;
    std::int64_t maxMoney = 0;
    std::int64_t undergroundDistance = 0;
    bool isFullVersionBought = false;
    std::int64_t rewardLastTime = 0;
    std::int64_t rateAppLastTime = 0;
    bool wasRateClickedOk = false;
    std::int16_t versionConfig = 0;
    bool isFirstOpen = true;
    std::int16_t showTutorial = 1;
    NullableArray<bool> tutorialDialogs;
    NullableArray<std::int32_t> wikiMinerals;
    NullableArray<std::int64_t> saveDate;
    std::int32_t purchases = 0;
    NullableString userID;
    NullableString prevGameVersion;
    std::int32_t trackingStatus = 0;
    std::int32_t consetStatus = 0;
    std::int64_t oldFileStamp = 0;
    std::vector<std::string> storeTransactions;
};

/// A slot without its world cells, as the flat record of the ".player" file.
struct GamePlayerData {
    bool isTutorial = false;
    float activePositionX = 74.0f;
    float activePositionY = 1.21f;
    NullableArray<std::int16_t> activeAction;
    NullableArray<std::int16_t> activeMinerals;
    NullableArray<std::uint8_t> activePartsLevels;
    NullableArray<float> activeProgressBars;
    NullableArray<float> maxProgressBars;
    std::int64_t activeHeight = 0;
    std::int64_t totalHeight = 0;
    std::int64_t activeMoney = 0;
    std::int64_t totalMoney = 0;
    std::int64_t activeScore = 0;
    float activeExplosionPower = 0;
    float activeSellMoneyBonus = 0;
    float activeItemCostBonus = 0;
    float activeWaitingTime = 0;
    float activeLawaResistancePercent = 0;
    float activeGasRersistancePercent = 0;
    float activeShieldPercent = 0;
    std::int16_t activeMaxMineralsNumber = 0;
    float activeMaxVelX = 0;
    float activeMaxVelY = 0;
    float activeDiggSpeed = 0;
    NullableArray<std::uint8_t> activeDialogs;
    NullableArray<bool> activeBaseBuilded;
    bool hasBasePositions = true;
    NullableArray<std::int32_t> basePositions;
    NullableArray<std::uint8_t> activeButtonActions;
    NullableArray<std::int16_t> activeTotalMinerals;
    NullableArray<std::uint8_t> missionKeys;
    NullableArray<std::uint8_t> missionValues;
    NullableArray<std::int64_t> activeTotalStats;
    std::uint8_t isBossDead = 0;
    std::uint8_t worldTypeID = 0;
    std::int64_t worldId = 0;
    std::int64_t oldFileStamp = 0;
    NullableArray<std::int32_t> worldLengths;
};

/// The new-format file contents of the configuration and of a slot's player record: compact JSON in the save
/// container. An absent text is written as "" and an absent array as [], so decoding treats both as absent.
class SaveFormat {
public:
    static constexpr std::int32_t CONFIG_VERSION = 1;
    static constexpr std::int32_t PLAYER_VERSION = 1;

    static std::vector<std::uint8_t> encodeConfig(const Config& config, std::int64_t oldFileStamp = 0);
    static std::optional<Config> tryDecodeConfig(std::span<const std::uint8_t> file);
    static std::vector<std::uint8_t> encodePlayer(const GameSaveData& save, std::int64_t worldId = 0,
                                                  std::int64_t oldFileStamp = 0);
    /// The slot without world cells; its parts state carries the world id, the legacy stamp and the column lengths.
    static std::optional<GameSaveData> tryDecodePlayer(std::span<const std::uint8_t> file);

    /// (length << 32) | CRC-32 of a legacy file; never 0, which stands for a missing file.
    static std::int64_t createOldFileStamp(std::span<const std::uint8_t> file);
    static std::int64_t getSafeHighscore(std::int64_t highscore);

    static std::vector<std::int32_t> flattenBases(const NullableArray<std::array<std::int32_t, 2>>& bases);
    static std::vector<std::array<std::int32_t, 2>> unflattenBases(const NullableArray<std::int32_t>& flat);
};
