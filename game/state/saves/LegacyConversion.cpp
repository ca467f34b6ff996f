/*
 * Copies a slot of the first format into the current record field by field and then saves it. The
 * world comes first, and a missing cell can end the conversion there; most arrays then pass
 * through the convert helpers, which share convertWith and differ in how one element is turned.
 * Trouble inside such an array is logged and costs just that array, while an exception from the
 * world, the mission map or the save ends the whole conversion with false. The save runs last, so
 * a conversion that stops before it leaves the target partly filled and writes nothing.
 */
#include "game/state/saves/LegacyConversion.h"

#include "framework/logging/KVOLogController.h"
#include "game/state/Config.h"
#include "game/state/GameSaveData.h"
#include "game/state/saves/MulverUtils.h"
#include "game/world/cells/WorldGenerator.h"

#include <limits>
#include <stdexcept>

namespace {

constexpr std::uint8_t PLAIN_GROUND = 100;
// Code 255 fits a byte too but is not accepted as a cell, so it turns into plain ground like any
// other code out of range.
constexpr std::int32_t LARGEST_CELL = 254;

/// The conversion between integer types that raises on overflow.
template <class T>
T narrowed(std::int64_t value) {
    // For bool any number but 0 is true, so this case cannot overflow.
    if constexpr (std::is_same_v<T, bool>) {
        return value != 0;
    } else {
        // Both limits are compared in 64 bits, before the cast: 300 for a uint8 raises here and
        // does not become 44.
        if (value < std::int64_t(std::numeric_limits<T>::min()) || value > std::int64_t(std::numeric_limits<T>::max()))
            throw std::overflow_error("Value was either too large or too small for its type: " + std::to_string(value));
        return T(value);
    }
}

template <class T>
std::string text(T value) {
    if constexpr (std::is_same_v<T, bool>)
        return value ? "True" : "False";
    else
        return std::to_string(std::int64_t(value));
}

// Shared frame of the three converters. A missing table gives `lengthIfNotOK` defaults; a table
// that is there keeps its own length, even if it differs. An exception from one element drops the
// whole result and gives no array, so callers must tell an empty optional from a rebuilt table.
template <class T, class Source, class Convert>
NullableArray<T> convertWith(const std::optional<Source>& tableOld, int lengthIfNotOK, T defaulValue, const char* name,
                             Convert convertOne) {
    if (!tableOld) {
        KVOLogController::loge("Miss field... ");
        return std::vector<T>(std::size_t(lengthIfNotOK), defaulValue);
    }
    try {
        std::vector<T> result;
        result.reserve(tableOld->size());
        for (const auto& element : *tableOld) result.push_back(convertOne(element));
        return result;
    } catch (const std::exception& e) {
        KVOLogController::loge(std::string("Error in ") + name + " - def: " + text(defaulValue));
        KVOLogController::logexc(e, std::nullopt);
        return std::nullopt;
    }
}

// Holds the generator's static flag on for a scope. The destructor clears it on each way out,
// including the early return and an exception. It sets false and does not restore an earlier
// value, so these scopes must not be nested.
class WorldSwitch {
public:
    WorldSwitch() { WorldGenerator::isRandomFromThread = true; }
    ~WorldSwitch() { WorldGenerator::isRandomFromThread = false; }
};

} // namespace

template <class T>
NullableArray<T> LegacyConversion::convert(const NullableArray<std::int32_t>& tableOld, int lengthIfNotOK,
                                           T defaulValue) {
    // Negative numbers are replaced before the range check: for a uint8 with default 255, -1
    // becomes 255, while 300 raises and loses the array.
    return convertWith<T>(tableOld, lengthIfNotOK, defaulValue, "convert",
                          [&](std::int32_t value) { return value < 0 ? defaulValue : narrowed<T>(value); });
}

template <class T>
NullableArray<T> LegacyConversion::convertBool(const NullableArray<bool>& tableOld, int lengthIfNotOK, T defaulValue) {
    return convertWith<T>(tableOld, lengthIfNotOK, defaulValue, "convertBool",
                          [](bool value) { return narrowed<T>(value ? 1 : 0); });
}

template <class T>
NullableArray<T> LegacyConversion::convertList(const std::optional<BoxedIntList>& tableOld, int lengthIfNotOK,
                                               T defaulValue) {
    // No default steps in for single entries here. An entry without a number raises, and so does
    // -1 for a uint8, so either gives no list.
    return convertWith<T>(tableOld, lengthIfNotOK, defaulValue, "convertList",
                          [](const std::optional<std::int32_t>& value) {
                              if (!value) throw std::invalid_argument("a list entry is not a boxed int32");
                              return narrowed<T>(*value);
                          });
}

// The templates are defined in this source file, so other translation units can link against only
// the types listed here; a new element type needs a line of its own.
template NullableArray<std::int16_t> LegacyConversion::convert(const NullableArray<std::int32_t>&, int, std::int16_t);
template NullableArray<std::uint8_t> LegacyConversion::convert(const NullableArray<std::int32_t>&, int, std::uint8_t);
template NullableArray<std::int64_t> LegacyConversion::convert(const NullableArray<std::int32_t>&, int, std::int64_t);
template NullableArray<bool> LegacyConversion::convertBool(const NullableArray<bool>&, int, bool);
template NullableArray<std::uint8_t> LegacyConversion::convertList(const std::optional<BoxedIntList>&, int,
                                                                   std::uint8_t);

bool LegacyConversion::convertFromOld(GameSaveData& target, const GameData& gd, const std::string& fileName,
                                      bool isMainThread, MulverUtils& utils) {
    try {
        target.isTutorial = gd.isTutorial;
        {
            WorldSwitch generating;
            WorldCells world(static_cast<std::size_t>(Config::MAX_WORLD_X),
                             CellColumn(static_cast<std::size_t>(Config::MAX_WORLD_Y)));
            for (int x = 0; x < Config::MAX_WORLD_X; ++x) {
                const BoxedIntList* oldColumn = nullptr;
                if (gd.activeFieldArray && std::size_t(x) < gd.activeFieldArray->size() &&
                    (*gd.activeFieldArray)[std::size_t(x)])
                    oldColumn = &*(*gd.activeFieldArray)[std::size_t(x)];
                auto& column = *world[std::size_t(x)];
                for (int y = 0; y < Config::MAX_WORLD_Y; ++y) {
                    if (oldColumn && std::size_t(y) < oldColumn->size()) {
                        const auto& entry = (*oldColumn)[std::size_t(y)];
                        // An entry that is there but holds no number ends the conversion, unlike a
                        // code out of range, which becomes ground.
                        if (!entry) throw std::invalid_argument("a world cell is not a boxed int32");
                        column[std::size_t(y)] =
                            *entry >= 0 && *entry <= LARGEST_CELL ? std::uint8_t(*entry) : PLAIN_GROUND;
                        continue;
                    }
                    if (!isMainThread) {
                        KVOLogController::loge("Missing world cell off the main thread: the old slot is not converted");
                        return false;
                    }
                    column[std::size_t(y)] = WorldGenerator::getOneItemFor(x, y, false);
                    KVOLogController::loge("Error in field array... It can't happen - random new!!");
                }
            }
            // Handed over only once each cell is set, so an early end leaves the target's previous
            // world in place.
            target.replaceWorld(std::move(world));
        }

        target.activePositionX = gd.activePositionX;
        target.activePositionY = gd.activePositionY;
        target.activeAction = convert<std::int16_t>(gd.activeAction, int(Config::ACTION_COST.size()), 0);
        target.activeMinerals = convert<std::int16_t>(gd.activeMinerals, int(Config::MINERAL_COST.size()), 0);
        target.activePartsLevels = convertList<std::uint8_t>(gd.activePartsLevels, 10, 0);
        target.activeProgressBars = gd.activeProgressBars;
        target.maxProgressBars = gd.maxProgressBars;
        target.activeHeight = gd.activeHeight;
        target.totalHeight = gd.totalHeight;
        target.activeMoney = gd.activeMoney;
        target.totalMoney = gd.totalMoney;
        target.activeScore = gd.activeScore;
        target.activeExplosionPower = gd.activeExplosionPower;
        target.activeSellMoneyBonus = gd.activeSellMoneyBonus;
        target.activeItemCostBonus = gd.activeItemCostBonus;
        target.activeWaitingTime = gd.activeWaitingTime;
        target.activeLawaResistancePercent = gd.activeLawaResistancePercent;
        target.activeGasRersistancePercent = gd.activeGasRersistancePercent;
        target.activeShieldPercent = gd.activeShieldPercent;
        target.activeMaxMineralsNumber = std::int16_t(std::uint16_t(std::uint32_t(gd.activeMaxMineralsNumber)));
        target.activeMaxVelX = gd.activeMaxVelX;
        target.activeMaxVelY = gd.activeMaxVelY;
        target.activeDiggSpeed = gd.activeDiggSpeed;
        target.activeDialogs = convert<std::uint8_t>(gd.activeDialogs, 100, 0);
        target.activeBaseBuilded = convertBool<bool>(gd.activeBaseBuilded, 7, false);
        target.basePosition = gd.basePosition;
        // The default here is 255 and not 0, both for missing buttons and for negative entries.
        target.activeButtonActions = convert<std::uint8_t>(gd.activeButtonActions, 3, 255);
        target.activeTotalMinerals = convert<std::int16_t>(gd.activeTotalMinerals, 50, 0);
        target.activeTotalStats = convert<std::int64_t>(gd.activeTotalStats, 50, 0);
        target.isBossDead = std::uint8_t(std::uint32_t(gd.isBossDead));

        // Starts from an empty map even when the old one is absent. The conversions below are
        // outside convertWith, so a key such as 256 ends everything before the save.
        auto& missions = target.missionDictionary.emplace();
        if (gd.missionDictionary)
            for (const auto& [key, value] : *gd.missionDictionary)
                missions.set(narrowed<std::uint8_t>(key), narrowed<std::uint8_t>(value));

        utils.SaveGameV2(&target, fileName, false);
        return true;
    } catch (const std::exception& e) {
        KVOLogController::logexc(e, std::nullopt);
        return false;
    }
}
