/*
 * Turns the configuration and a slot's player state into container files and back. Encoding copies
 * the object into a flat record, prints it as JSON through a static table of keys and wraps the
 * text; decoding runs the same path backwards and gives nothing when the container or the JSON is
 * refused. Values stored as they are pass through one template per record, used in both
 * directions, while nullable texts and arrays, consent values, bases and missions are handled one
 * by one. World cells are not written here: the player file holds only the world's id, the legacy
 * stamp and the column lengths.
 */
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

// Binds each JSON key to its member; the table is built at the first call and shared afterwards.
// The keys are the file format: a renamed key no longer matches what existing files hold, and the
// field then keeps its default after loading. A new ConfigData field needs an entry here and a
// copy in both encodeConfig and tryDecodeConfig, directly or through copyPlainConfigFields.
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
                                   .field("oldFileStamp", &ConfigData::oldFileStamp)
                                   .field("storeTransactions", &ConfigData::storeTransactions);
    return record;
}

// The player counterpart of configRecord; the spellings of the keys must stay as stored files have
// them. The initial values in GamePlayerData matter for loading, since reading touches only the
// keys present: a file without "activePositionX" loads 74.0.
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
    // The braces hold two iterators, which cannot convert to bytes, so this picks the range
    // constructor and copies the whole text.
    return {text.begin(), text.end()};
}

/// Reads the keys present in a container's JSON payload into the record; false for a bad container, a payload
/// that is not one JSON object, or a value of the wrong kind.
template <class Record>
bool tryReadJson(const JsonRecord<Record>& binding, std::span<const std::uint8_t> file, std::int32_t newestVersion,
                 Record& record) {
    // The view borrows the bytes of file, so the JSON is parsed in place without a copy of the
    // payload.
    const auto payload = SaveContainer::view(file, newestVersion);
    if (!payload) return false;
    const std::string_view text(reinterpret_cast<const char*>(payload->data()), payload->size());
    const auto first = text.find_first_not_of(" \t\r\n");
    // An empty or blank payload gives npos, which must be tested before indexing. A top-level
    // array or number is refused here too.
    if (first == std::string_view::npos || text[first] != '{') return false;
    // The result of fromText tests true on an error, hence the negation. Both decoders drop the
    // record after a failure, so a partly read one does not reach their callers.
    return !binding.fromText(text, record);
}

/// A missing key keeps the constructor's array, an empty one means absent.
template <class T>
NullableArray<T> pick(NullableArray<T> loaded, const NullableArray<T>& defaultValue) {
    // With a default of [1, 2], a missing key gives [1, 2], a stored [] gives no array and a
    // stored [7] gives [7]. The test for a missing key comes first because the next line looks
    // inside loaded.
    if (!loaded) return defaultValue;
    if (loaded->empty()) return std::nullopt;
    return loaded;
}

// Unlike pick, an empty value leaves the target alone as well. A language stored as "" therefore
// loads as whatever the target already held, not as an absent text.
template <class T>
void copyWhenPresent(const std::optional<T>& loaded, std::optional<T>& target) {
    if (loaded && !loaded->empty()) target = loaded;
}

/// The configuration's values that its record stores as they are, copied either way.
template <class From, class To>
void copyPlainConfigFields(const From& from, To& to) {
    // Both sides need members of the same names. A line added here covers saving and loading at
    // once, but the value reaches the file only if configRecord has a key for it. oldFileStamp is
    // left out because saving takes it from an argument.
    to.activeCoins = from.activeCoins;
    to.totalCoins = from.totalCoins;
    to.isSound = from.isSound;
    to.isMusic = from.isMusic;
    to.highscore = from.highscore;
    to.timeplaying = from.timeplaying;
    to.maxMoney = from.maxMoney;
    to.undergroundDistance = from.undergroundDistance;
    to.isFullVersionBought = from.isFullVersionBought;
    to.rewardLastTime = from.rewardLastTime;
    to.rateAppLastTime = from.rateAppLastTime;
    to.wasRateClickedOk = from.wasRateClickedOk;
    to.versionConfig = from.versionConfig;
    to.isFirstOpen = from.isFirstOpen;
    to.showTutorial = from.showTutorial;
    to.purchases = from.purchases;
    // This list has no absent state, so an empty one is copied like any other and replaces the
    // target's.
    to.storeTransactions = from.storeTransactions;
}

/// A slot's scalar values that the player record stores as they are, copied either way.
template <class From, class To>
void copyPlainPlayerFields(const From& from, To& to) {
    // Only values without an absent state belong here; the nullable arrays need pick on loading.
    // When a file lacks a key, the initial value from GamePlayerData is copied over the slot's own
    // one, so for these fields the record's defaults decide what is loaded.
    to.isTutorial = from.isTutorial;
    to.activePositionX = from.activePositionX;
    to.activePositionY = from.activePositionY;
    to.activeHeight = from.activeHeight;
    to.totalHeight = from.totalHeight;
    to.activeMoney = from.activeMoney;
    to.totalMoney = from.totalMoney;
    to.activeScore = from.activeScore;
    to.activeExplosionPower = from.activeExplosionPower;
    to.activeSellMoneyBonus = from.activeSellMoneyBonus;
    to.activeItemCostBonus = from.activeItemCostBonus;
    to.activeWaitingTime = from.activeWaitingTime;
    to.activeLawaResistancePercent = from.activeLawaResistancePercent;
    to.activeGasRersistancePercent = from.activeGasRersistancePercent;
    to.activeShieldPercent = from.activeShieldPercent;
    to.activeMaxMineralsNumber = from.activeMaxMineralsNumber;
    to.activeMaxVelX = from.activeMaxVelX;
    to.activeMaxVelY = from.activeMaxVelY;
    to.activeDiggSpeed = from.activeDiggSpeed;
    to.isBossDead = from.isBossDead;
    to.worldTypeID = from.worldTypeID;
}

} // namespace

// The stamp written is the argument, not config.oldFileStamp: a caller that saves a loaded
// configuration again must pass the stamp on, or the default 0 is stored.
std::vector<std::uint8_t> SaveFormat::encodeConfig(const Config& config, std::int64_t oldFileStamp) {
    ConfigData record;
    copyPlainConfigFields(config, record);
    record.language = config.language;
    record.tutorialDialogs = config.tutorialDialogs;
    record.wikiMinerals = config.wikiMinerals;
    record.saveDate = config.saveDate;
    record.userID = config.userID;
    record.prevGameVersion = config.prevGameVersion;
    // The numbers behind these two values become part of the file; renumbering them would change
    // what stored files mean.
    record.trackingStatus = std::int32_t(config.trackingStatus);
    record.consetStatus = std::int32_t(config.consetStatus);
    record.oldFileStamp = oldFileStamp;
    return SaveContainer::wrap(toJsonBytes(configRecord(), record), CONFIG_VERSION);
}

std::optional<Config> SaveFormat::tryDecodeConfig(std::span<const std::uint8_t> file) {
    ConfigData record;
    if (!tryReadJson(configRecord(), file, CONFIG_VERSION, record)) return std::nullopt;
    Config config;
    // No key stores this flag, so each decoded configuration gets true, whatever the saved one
    // had.
    config.isTouchDevice = true;
    copyPlainConfigFields(record, config);
    config.oldFileStamp = record.oldFileStamp;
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

// The world id and the stamp come from the arguments, and the slot's own worldParts is not
// consulted. Encoding a decoded slot again without passing them writes 0 for both.
std::vector<std::uint8_t> SaveFormat::encodePlayer(const GameSaveData& save, std::int64_t worldId,
                                                   std::int64_t oldFileStamp) {
    GamePlayerData record;
    copyPlainPlayerFields(save, record);
    record.activeAction = save.activeAction;
    record.activeMinerals = save.activeMinerals;
    record.activePartsLevels = save.activePartsLevels;
    record.activeProgressBars = save.activeProgressBars;
    record.maxProgressBars = save.maxProgressBars;
    record.activeDialogs = save.activeDialogs;
    record.activeBaseBuilded = save.activeBaseBuilded;
    // The flag keeps apart two cases that flatten to the same empty list: no base list at all
    // (false) and a list without bases (true).
    record.hasBasePositions = save.basePosition.has_value();
    record.basePositions = flattenBases(save.basePosition);
    record.activeButtonActions = save.activeButtonActions;
    record.activeTotalMinerals = save.activeTotalMinerals;
    record.activeTotalStats = save.activeTotalStats;
    record.worldId = worldId;
    record.oldFileStamp = oldFileStamp;
    // The lengths are measured from the cells in memory. A slot without them leaves the lengths
    // absent, even if its worldParts holds some.
    if (save.activeFieldArray) record.worldLengths = WorldParts::getLengths(*save.activeFieldArray);
    // Both lists are created even when there are no missions, then grow together. Missions 3 with
    // value 1 and 7 with value 2 become keys [3, 7] and values [1, 2]; the shared index is the
    // only link between a key and its value.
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
    copyPlainPlayerFields(record, save);

    auto parts = std::make_shared<WorldPartsState>();
    parts->worldId = record.worldId;
    parts->oldFileStamp = record.oldFileStamp;
    // Taken over without pick, so a slot saved without lengths has an empty array here, while a
    // file without the key leaves it absent.
    parts->lengths = record.worldLengths;
    save.worldParts = std::move(parts);

    // Each call passes the slot's current array as the default, which is still the constructor's
    // at this point. Setting one of these arrays earlier would change what a file without its key
    // loads.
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

    // The record's flag starts as true, so a file without that key but with positions still gets
    // its bases, and a file with neither gets a present, empty list. A stored false clears
    // whatever the slot was constructed with.
    if (record.hasBasePositions)
        save.basePosition = unflattenBases(record.basePositions);
    else
        save.basePosition.reset();

    // Created in each case, so a slot saved without a dictionary loads with a freshly constructed
    // one rather than none.
    auto& missions = save.missionDictionary.emplace();
    if (record.missionKeys && record.missionValues) {
        // Lists of unequal length are paired up to the shorter one, which keeps both index reads
        // in range: three keys and two values set two missions, and the third key is dropped.
        const auto count = std::min(record.missionKeys->size(), record.missionValues->size());
        for (std::size_t i = 0; i < count; ++i) missions.set((*record.missionKeys)[i], (*record.missionValues)[i]);
    }
    return save;
}

std::int64_t SaveFormat::createOldFileStamp(std::span<const std::uint8_t> file) {
    // Without this case an empty file would give 0, since its length and the CRC-32 of no bytes
    // are both 0. The 1 cannot clash with another file's stamp, because a single byte already puts
    // the stamp at 2^32 or above.
    if (file.empty()) return 1;
    // The size is widened before the shift, which would not fit a 32-bit size_t. A 10-byte file
    // with CRC 0x0000ABCD gives 0xA0000ABCD.
    return std::int64_t((std::uint64_t(file.size()) << 32) | SaveContainer::crc32(file));
}

// Negative scores and the largest 64-bit value become 0, and the rest pass unchanged: -5 gives 0,
// 1200 stays 1200, and one below the largest value is kept.
std::int64_t SaveFormat::getSafeHighscore(std::int64_t highscore) {
    return highscore < 0 || highscore == std::numeric_limits<std::int64_t>::max() ? 0 : highscore;
}

// The bases {3, 4} and {10, 2} become [3, 4, 10, 2]. An absent list and an empty one both give [],
// so the caller has to record the difference itself, as encodePlayer does with hasBasePositions.
std::vector<std::int32_t> SaveFormat::flattenBases(const NullableArray<std::array<std::int32_t, 2>>& bases) {
    std::vector<std::int32_t> flat;
    if (!bases) return flat;
    flat.reserve(bases->size() * 2);
    for (const auto& base : *bases) flat.insert(flat.end(), base.begin(), base.end());
    return flat;
}

// Rebuilds the pairs in order: [3, 4, 10, 2] gives {3, 4} and {10, 2}. A last number without a
// partner is dropped, so [3, 4, 10] gives only {3, 4}. An absent list gives an empty one.
std::vector<std::array<std::int32_t, 2>> SaveFormat::unflattenBases(const NullableArray<std::int32_t>& flat) {
    std::vector<std::array<std::int32_t, 2>> bases;
    if (!flat) return bases;
    // The bound is written as i + 1 < size because size - 1 would wrap for an empty list and let
    // the loop read past its end.
    for (std::size_t i = 0; i + 1 < flat->size(); i += 2) bases.push_back({(*flat)[i], (*flat)[i + 1]});
    return bases;
}
