#include "game/state/saves/SaveFormat.h"

#include "game/state/Config.h"
#include "game/state/GameSaveData.h"
#include "game/state/saves/SaveContainer.h"
#include "game/state/saves/WorldParts.h"
#include "game/state/saves/WorldPartsState.h"
#include "platform/storage/JsonRecord.h"

#include <limits>
#include <string_view>

namespace {

using platform::JsonRecord;

const JsonRecord<ConfigData>& configRecord() {
    static const auto record = JsonRecord<ConfigData>()
                                   .field("activeCoins", &ConfigData::activeCoins)
                                   .field("totalCoins", &ConfigData::totalCoins)
                                   .field("isSound", &ConfigData::isSound)
                                   .field("isMusic", &ConfigData::isMusic)
                                   .field("language", &ConfigData::language)
                                   .field("highscore", &ConfigData::highscore)
                                   .field("timeplaying", &ConfigData::timeplaying)
                                   .field("maxMoney", &ConfigData::maxMoney)
                                   .field("undergroundDistance", &ConfigData::undergroundDistance)
                                   .field("isFullVersionBought", &ConfigData::isFullVersionBought)
                                   .field("rewardLastTime", &ConfigData::rewardLastTime)
                                   .field("rateAppLastTime", &ConfigData::rateAppLastTime)
                                   .field("wasRateClickedOk", &ConfigData::wasRateClickedOk)
                                   .field("versionConfig", &ConfigData::versionConfig)
                                   .field("isFirstOpen", &ConfigData::isFirstOpen)
                                   .field("showTutorial", &ConfigData::showTutorial)
                                   .field("tutorialDialogs", &ConfigData::tutorialDialogs)
                                   .field("wikiMinerals", &ConfigData::wikiMinerals)
                                   .field("saveDate", &ConfigData::saveDate)
                                   .field("purchases", &ConfigData::purchases)
                                   .field("userID", &ConfigData::userID)
                                   .field("prevGameVersion", &ConfigData::prevGameVersion)
                                   .field("trackingStatus", &ConfigData::trackingStatus)
                                   .field("consetStatus", &ConfigData::consetStatus)
                                   .field("oldFileStamp", &ConfigData::oldFileStamp);
    return record;
}

const JsonRecord<GamePlayerData>& playerRecord() {
    using P = GamePlayerData;
    static const auto record = JsonRecord<P>()
                                   .field("isTutorial", &P::isTutorial)
                                   .field("activePositionX", &P::activePositionX)
                                   .field("activePositionY", &P::activePositionY)
                                   .field("activeAction", &P::activeAction)
                                   .field("activeMinerals", &P::activeMinerals)
                                   .field("activePartsLevels", &P::activePartsLevels)
                                   .field("activeProgressBars", &P::activeProgressBars)
                                   .field("maxProgressBars", &P::maxProgressBars)
                                   .field("activeHeight", &P::activeHeight)
                                   .field("totalHeight", &P::totalHeight)
                                   .field("activeMoney", &P::activeMoney)
                                   .field("totalMoney", &P::totalMoney)
                                   .field("activeScore", &P::activeScore)
                                   .field("activeExplosionPower", &P::activeExplosionPower)
                                   .field("activeSellMoneyBonus", &P::activeSellMoneyBonus)
                                   .field("activeItemCostBonus", &P::activeItemCostBonus)
                                   .field("activeWaitingTime", &P::activeWaitingTime)
                                   .field("activeLawaResistancePercent", &P::activeLawaResistancePercent)
                                   .field("activeGasRersistancePercent", &P::activeGasRersistancePercent)
                                   .field("activeShieldPercent", &P::activeShieldPercent)
                                   .field("activeMaxMineralsNumber", &P::activeMaxMineralsNumber)
                                   .field("activeMaxVelX", &P::activeMaxVelX)
                                   .field("activeMaxVelY", &P::activeMaxVelY)
                                   .field("activeDiggSpeed", &P::activeDiggSpeed)
                                   .field("activeDialogs", &P::activeDialogs)
                                   .field("activeBaseBuilded", &P::activeBaseBuilded)
                                   .field("hasBasePositions", &P::hasBasePositions)
                                   .field("basePositions", &P::basePositions)
                                   .field("activeButtonActions", &P::activeButtonActions)
                                   .field("activeTotalMinerals", &P::activeTotalMinerals)
                                   .field("missionKeys", &P::missionKeys)
                                   .field("missionValues", &P::missionValues)
                                   .field("activeTotalStats", &P::activeTotalStats)
                                   .field("isBossDead", &P::isBossDead)
                                   .field("worldTypeID", &P::worldTypeID)
                                   .field("worldId", &P::worldId)
                                   .field("oldFileStamp", &P::oldFileStamp)
                                   .field("worldLengths", &P::worldLengths);
    return record;
}

template <class Record>
std::vector<std::uint8_t> toJsonBytes(const JsonRecord<Record>& binding, const Record& record) {
    const std::string text = binding.toText(record);
    return {text.begin(), text.end()};
}

/// Reads the keys present in a container's JSON payload into the record; false for a bad container, a payload
/// that is not one JSON object, or a value of the wrong kind.
template <class Record>
bool tryReadJson(const JsonRecord<Record>& binding, std::span<const std::uint8_t> file, std::int32_t newestVersion,
                 Record& record) {
    const auto payload = SaveContainer::view(file, newestVersion);
    if (!payload) return false;
    const std::string_view text(reinterpret_cast<const char*>(payload->data()), payload->size());
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos || text[first] != '{') return false;
    return !binding.fromText(text, record);
}

/// A missing key keeps the constructor's array, an empty one means absent.
template <class T>
NullableArray<T> pick(NullableArray<T> loaded, const NullableArray<T>& defaultValue) {
    if (!loaded) return defaultValue;
    if (loaded->empty()) return std::nullopt;
    return loaded;
}

template <class T>
void copyWhenPresent(const std::optional<T>& loaded, std::optional<T>& target) {
    if (loaded && !loaded->empty()) target = loaded;
}

} // namespace

std::vector<std::uint8_t> SaveFormat::encodeConfig(const Config& config, std::int64_t oldFileStamp) {
    ConfigData record;
    record.activeCoins = config.activeCoins;
    record.totalCoins = config.totalCoins;
    record.isSound = config.isSound;
    record.isMusic = config.isMusic;
    record.language = config.language;
    record.highscore = config.highscore;
    record.timeplaying = config.timeplaying;
    record.maxMoney = config.maxMoney;
    record.undergroundDistance = config.undergroundDistance;
    record.isFullVersionBought = config.isFullVersionBought;
    record.rewardLastTime = config.rewardLastTime;
    record.rateAppLastTime = config.rateAppLastTime;
    record.wasRateClickedOk = config.wasRateClickedOk;
    record.versionConfig = config.versionConfig;
    record.isFirstOpen = config.isFirstOpen;
    record.showTutorial = config.showTutorial;
    record.tutorialDialogs = config.tutorialDialogs;
    record.wikiMinerals = config.wikiMinerals;
    record.saveDate = config.saveDate;
    record.purchases = config.purchases;
    record.userID = config.userID;
    record.prevGameVersion = config.prevGameVersion;
    record.trackingStatus = std::int32_t(config.trackingStatus);
    record.consetStatus = std::int32_t(config.consetStatus);
    record.oldFileStamp = oldFileStamp;
    return SaveContainer::wrap(toJsonBytes(configRecord(), record), CONFIG_VERSION);
}

std::optional<Config> SaveFormat::tryDecodeConfig(std::span<const std::uint8_t> file) {
    ConfigData record;
    if (!tryReadJson(configRecord(), file, CONFIG_VERSION, record)) return std::nullopt;
    Config config;
    config.isTouchDevice = true;
    config.isSound = record.isSound;
    config.isMusic = record.isMusic;
    config.oldFileStamp = record.oldFileStamp;
    config.highscore = record.highscore;
    config.timeplaying = record.timeplaying;
    config.activeCoins = record.activeCoins;
    config.totalCoins = record.totalCoins;
    config.maxMoney = record.maxMoney;
    config.undergroundDistance = record.undergroundDistance;
    config.isFullVersionBought = record.isFullVersionBought;
    config.rewardLastTime = record.rewardLastTime;
    config.rateAppLastTime = record.rateAppLastTime;
    config.wasRateClickedOk = record.wasRateClickedOk;
    config.versionConfig = record.versionConfig;
    config.isFirstOpen = record.isFirstOpen;
    config.showTutorial = record.showTutorial;
    config.purchases = record.purchases;
    config.trackingStatus = UtilsConset::toConset(record.trackingStatus);
    config.consetStatus = UtilsConset::toConset(record.consetStatus);
    copyWhenPresent(record.language, config.language);
    copyWhenPresent(record.userID, config.userID);
    copyWhenPresent(record.prevGameVersion, config.prevGameVersion);
    copyWhenPresent(record.tutorialDialogs, config.tutorialDialogs);
    copyWhenPresent(record.saveDate, config.saveDate);
    copyWhenPresent(record.wikiMinerals, config.wikiMinerals);
    return config;
}

std::vector<std::uint8_t> SaveFormat::encodePlayer(const GameSaveData& save, std::int64_t worldId,
                                                   std::int64_t oldFileStamp) {
    GamePlayerData record;
    record.isTutorial = save.isTutorial;
    record.activePositionX = save.activePositionX;
    record.activePositionY = save.activePositionY;
    record.activeAction = save.activeAction;
    record.activeMinerals = save.activeMinerals;
    record.activePartsLevels = save.activePartsLevels;
    record.activeProgressBars = save.activeProgressBars;
    record.maxProgressBars = save.maxProgressBars;
    record.activeHeight = save.activeHeight;
    record.totalHeight = save.totalHeight;
    record.activeMoney = save.activeMoney;
    record.totalMoney = save.totalMoney;
    record.activeScore = save.activeScore;
    record.activeExplosionPower = save.activeExplosionPower;
    record.activeSellMoneyBonus = save.activeSellMoneyBonus;
    record.activeItemCostBonus = save.activeItemCostBonus;
    record.activeWaitingTime = save.activeWaitingTime;
    record.activeLawaResistancePercent = save.activeLawaResistancePercent;
    record.activeGasRersistancePercent = save.activeGasRersistancePercent;
    record.activeShieldPercent = save.activeShieldPercent;
    record.activeMaxMineralsNumber = save.activeMaxMineralsNumber;
    record.activeMaxVelX = save.activeMaxVelX;
    record.activeMaxVelY = save.activeMaxVelY;
    record.activeDiggSpeed = save.activeDiggSpeed;
    record.activeDialogs = save.activeDialogs;
    record.activeBaseBuilded = save.activeBaseBuilded;
    record.hasBasePositions = save.basePosition.has_value();
    record.basePositions = flattenBases(save.basePosition);
    record.activeButtonActions = save.activeButtonActions;
    record.activeTotalMinerals = save.activeTotalMinerals;
    record.activeTotalStats = save.activeTotalStats;
    record.isBossDead = save.isBossDead;
    record.worldTypeID = save.worldTypeID;
    record.worldId = worldId;
    record.oldFileStamp = oldFileStamp;
    if (save.activeFieldArray) record.worldLengths = WorldParts::getLengths(*save.activeFieldArray);
    auto& keys = record.missionKeys.emplace();
    auto& values = record.missionValues.emplace();
    if (save.missionDictionary) {
        for (const auto& [key, value] : save.missionDictionary->entries()) {
            keys.push_back(key);
            values.push_back(value);
        }
    }
    return SaveContainer::wrap(toJsonBytes(playerRecord(), record), PLAYER_VERSION);
}

std::optional<GameSaveData> SaveFormat::tryDecodePlayer(std::span<const std::uint8_t> file) {
    GamePlayerData record;
    if (!tryReadJson(playerRecord(), file, PLAYER_VERSION, record)) return std::nullopt;
    GameSaveData save;
    save.isTutorial = record.isTutorial;
    save.activePositionX = record.activePositionX;
    save.activePositionY = record.activePositionY;
    save.activeHeight = record.activeHeight;
    save.totalHeight = record.totalHeight;
    save.activeMoney = record.activeMoney;
    save.totalMoney = record.totalMoney;
    save.activeScore = record.activeScore;
    save.activeExplosionPower = record.activeExplosionPower;
    save.activeSellMoneyBonus = record.activeSellMoneyBonus;
    save.activeItemCostBonus = record.activeItemCostBonus;
    save.activeWaitingTime = record.activeWaitingTime;
    save.activeLawaResistancePercent = record.activeLawaResistancePercent;
    save.activeGasRersistancePercent = record.activeGasRersistancePercent;
    save.activeShieldPercent = record.activeShieldPercent;
    save.activeMaxMineralsNumber = record.activeMaxMineralsNumber;
    save.activeMaxVelX = record.activeMaxVelX;
    save.activeMaxVelY = record.activeMaxVelY;
    save.activeDiggSpeed = record.activeDiggSpeed;
    save.isBossDead = record.isBossDead;
    save.worldTypeID = record.worldTypeID;

    auto parts = std::make_shared<WorldPartsState>();
    parts->worldId = record.worldId;
    parts->oldFileStamp = record.oldFileStamp;
    parts->lengths = record.worldLengths;
    save.worldParts = std::move(parts);

    save.activeAction = pick(record.activeAction, save.activeAction);
    save.activeMinerals = pick(record.activeMinerals, save.activeMinerals);
    save.activePartsLevels = pick(record.activePartsLevels, save.activePartsLevels);
    save.activeProgressBars = pick(record.activeProgressBars, save.activeProgressBars);
    save.maxProgressBars = pick(record.maxProgressBars, save.maxProgressBars);
    save.activeDialogs = pick(record.activeDialogs, save.activeDialogs);
    save.activeBaseBuilded = pick(record.activeBaseBuilded, save.activeBaseBuilded);
    save.activeButtonActions = pick(record.activeButtonActions, save.activeButtonActions);
    save.activeTotalMinerals = pick(record.activeTotalMinerals, save.activeTotalMinerals);
    save.activeTotalStats = pick(record.activeTotalStats, save.activeTotalStats);

    if (record.hasBasePositions)
        save.basePosition = unflattenBases(record.basePositions);
    else
        save.basePosition.reset();

    auto& missions = save.missionDictionary.emplace();
    if (record.missionKeys && record.missionValues) {
        const auto count = std::min(record.missionKeys->size(), record.missionValues->size());
        for (std::size_t i = 0; i < count; ++i) missions.set((*record.missionKeys)[i], (*record.missionValues)[i]);
    }
    return save;
}

std::int64_t SaveFormat::createOldFileStamp(std::span<const std::uint8_t> file) {
    if (file.empty()) return 1;
    return std::int64_t((std::uint64_t(file.size()) << 32) | SaveContainer::crc32(file));
}

std::int64_t SaveFormat::getSafeHighscore(std::int64_t highscore) {
    return highscore < 0 || highscore == std::numeric_limits<std::int64_t>::max() ? 0 : highscore;
}

std::vector<std::int32_t> SaveFormat::flattenBases(const NullableArray<std::array<std::int32_t, 2>>& bases) {
    std::vector<std::int32_t> flat;
    if (!bases) return flat;
    flat.reserve(bases->size() * 2);
    for (const auto& base : *bases) flat.insert(flat.end(), base.begin(), base.end());
    return flat;
}

std::vector<std::array<std::int32_t, 2>> SaveFormat::unflattenBases(const NullableArray<std::int32_t>& flat) {
    std::vector<std::array<std::int32_t, 2>> bases;
    if (!flat) return bases;
    for (std::size_t i = 0; i + 1 < flat->size(); i += 2) bases.push_back({(*flat)[i], (*flat)[i + 1]});
    return bases;
}
