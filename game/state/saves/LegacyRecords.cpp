/*
 * Translates the configuration and both slot formats to and from trees of NRBF values, the binary
 * serialization format of .NET. Each toNrbf builds an object whose class and member names are the
 * contract its reading counterpart checks; write and read turn such trees into bytes and back. The
 * reading helpers look a member up, test its type and throw LegacyReadError on a mismatch. Slots
 * are read strictly, so one bad member fails the whole slot, whereas the configuration has
 * fallbacks for some members. A change to a member must be made in both directions together.
 */
#include "game/state/saves/LegacyRecords.h"

#include "framework/logging/KVOLogController.h"
#include "game/state/Config.h"
#include "game/state/GameSaveData.h"
#include "game/state/saves/GameData.h"
#include "platform/storage/nrbf/NrbfArray.h"
#include "platform/storage/nrbf/NrbfObject.h"
#include "platform/storage/nrbf/NrbfWriter.h"

#include <limits>

using platform::NrbfArray;
using platform::NrbfMemberType;
using platform::NrbfObject;
using platform::NrbfPrimitive;
using platform::NrbfValue;

namespace {

// Generic type names carry the library of each argument, so this text becomes part of the class
// names that reading compares exactly.
const std::string CORE_LIBRARY = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// Puts an argument in the brackets .NET uses within a generic name: System.Byte becomes
// [System.Byte, mscorlib, ...]. The caller adds the outer pair of brackets.
std::string typeArgument(std::string_view type) {
    std::string text("[");
    text.append(type).append(", ").append(CORE_LIBRARY).append("]");
    return text;
}
std::string primitiveTypeName(NrbfPrimitive type) {
    std::string text("System.");
    text.append(platform::nrbfPrimitiveName(type));
    return text;
}

// Built from CORE_LIBRARY at program start. Such constants are initialized from top to bottom
// within a source file, so this one must stay below it.
const std::string PAIR_LIST = "System.Collections.Generic.List`1[" + typeArgument("System.Int32[]") + "]";
const std::string ARRAY_LIST = "System.Collections.ArrayList";

std::string dictionaryName(NrbfPrimitive type) {
    const auto argument = typeArgument(primitiveTypeName(type));
    return "System.Collections.Generic.Dictionary`2[" + argument + "," + argument + "]";
}
std::string comparerName(NrbfPrimitive type) {
    return "System.Collections.Generic.GenericEqualityComparer`1[" + typeArgument(primitiveTypeName(type)) + "]";
}
std::string pairName(NrbfPrimitive type) {
    const auto argument = typeArgument(primitiveTypeName(type));
    return "System.Collections.Generic.KeyValuePair`2[" + argument + "," + argument + "]";
}

// The reading helpers report through this one exception type, which lets the configuration reader
// catch a bad member without catching unrelated errors.
[[noreturn]] void fail(std::string_view what) { throw LegacyReadError(std::string(what)); }

// No array becomes an empty value, which stands for null in the stream; an array of length 0 stays
// an array, so the two are told apart on reading.
template <class T>
NrbfValue arrayValue(const NullableArray<T>& array) {
    if (!array) return {};
    return NrbfArray::ofPrimitives<T>(*array);
}

// The declared type comes from T and not from the value, so a null array is still announced as an
// array of that element type. addObjectMember differs in this.
template <class T>
void addArray(NrbfObject& object, std::string name, const NullableArray<T>& array) {
    object.add(std::move(name), NrbfMemberType::arrayOf(platform::nrbfPrimitiveOf<T>()), arrayValue(array));
}

/// Strings and arrays added as object members: typed as their value, a null as a null object.
template <class T>
void addObjectMember(NrbfObject& object, std::string name, const std::optional<T>& value) {
    if (!value) {
        object.add(std::move(name), NrbfMemberType::object(), {});
    } else if constexpr (std::is_same_v<T, std::string>) {
        object.add(std::move(name), NrbfMemberType::string(), *value);
    } else {
        object.add(std::move(name), arrayValue(value));
    }
}

// A member that is absent throws, while one that is present but null is returned, and the caller
// decides what null means. The reference points into `object`, which must outlive it.
const NrbfValue& member(const NrbfObject& object, std::string_view name) {
    const auto* found = object.find(name);
    if (!found) fail("missing member " + std::string(name));
    return found->value;
}

// Accepts just the stored type T and converts nothing: a number written as Int32 is refused when
// an int64 is asked for, even though it would fit.
template <platform::NrbfPrimitiveType T>
T exactly(const NrbfValue& value, std::string_view name) {
    auto primitive = value.as<T>();
    if (!primitive) fail("member " + std::string(name) + " has another type");
    return *primitive;
}

template <platform::NrbfPrimitiveType T>
T exactMember(const NrbfObject& object, std::string_view name) {
    return exactly<T>(member(object, name), name);
}

/// An integer of any width, converted when its value fits the asked type.
template <class T>
T convertedInteger(const NrbfObject& object, std::string_view name) {
    const NrbfValue& value = member(object, name);
    // Stays empty when the value is no integer, or is an unsigned 64-bit one above the int64
    // maximum; both then fail the check below.
    std::optional<std::int64_t> wide;
    if (auto v = value.as<std::int8_t>())
        wide = *v;
    else if (auto v = value.as<std::uint8_t>())
        wide = *v;
    else if (auto v = value.as<std::int16_t>())
        wide = *v;
    else if (auto v = value.as<std::uint16_t>())
        wide = *v;
    else if (auto v = value.as<std::int32_t>())
        wide = *v;
    else if (auto v = value.as<std::uint32_t>())
        wide = *v;
    else if (auto v = value.as<std::int64_t>())
        wide = *v;
    else if (auto v = value.as<std::uint64_t>(); v && *v <= std::uint64_t(std::numeric_limits<std::int64_t>::max()))
        wide = std::int64_t(*v);
    // Compared in 64 bits before the cast. For an int16, a 5 stored as Int64 passes, while 40000
    // stored as Int32 throws.
    if (!wide || *wide < std::numeric_limits<T>::min() || *wide > std::numeric_limits<T>::max())
        fail("member " + std::string(name) + " does not convert to an integer of its type");
    return T(*wide);
}

// Has three outcomes: a string, none for a stored null, and an exception for a missing member or
// another type.
NullableString stringMember(const NrbfObject& object, std::string_view name) {
    const NrbfValue& value = member(object, name);
    if (value.isNull()) return std::nullopt;
    const std::string* text = value.string();
    if (!text) fail("member " + std::string(name) + " is not a string");
    return *text;
}

// The element type must match exactly; bytes are not widened to int16. The numbers are copied out,
// so the result does not depend on the stream's values.
template <class T>
NullableArray<T> arrayMember(const NrbfObject& object, std::string_view name) {
    const NrbfValue& value = member(object, name);
    if (value.isNull()) return std::nullopt;
    const NrbfArray* array = value.array();
    const std::vector<T>* values = array ? array->primitivesAs<T>() : nullptr;
    if (!values) fail("member " + std::string(name) + " is not an array of its type");
    return *values;
}

// A null value fails here as well, so callers for which null is allowed must test for it first.
// The class name is compared as a whole, library parts of its arguments included.
const NrbfObject& objectOfClass(const NrbfValue& value, const std::string& className, std::string_view name) {
    const NrbfObject* object = value.object();
    if (!object || object->className != className) fail("member " + std::string(name) + " is not a " + className);
    return *object;
}

/// The first `_size` items of a list object.
std::span<const NrbfValue> listItems(const NrbfObject& list, std::string_view name) {
    // The backing array of a .NET list can be longer than the list. With eight slots and `_size`
    // 5, the last three are left out.
    const NrbfValue& itemsValue = member(list, "_items");
    const auto size = exactMember<std::int32_t>(list, "_size");
    const NrbfArray* items = itemsValue.array();
    // Without this check a size above the backing array's length would make the span run past its
    // end. The span points into the list's own elements, so the list must stay alive while it is
    // read.
    if (!items || items->isPrimitive() || size < 0 || std::size_t(size) > items->elements.size())
        fail("list " + std::string(name) + " does not hold its size");
    return std::span(items->elements).first(std::size_t(size));
}

// Rebuilds the fields of a .NET list by hand. The backing array is exactly as long as the list, so
// `_items` and `_size` agree, and `_version` takes the value that many additions would leave.
NrbfValue pairList(const NullableArray<std::array<std::int32_t, 2>>& list) {
    if (!list) return {};
    std::vector<NrbfValue> items;
    items.reserve(list->size());
    for (const auto& pair : *list) items.emplace_back(NrbfArray::ofPrimitives<std::int32_t>({pair[0], pair[1]}));
    auto object = NrbfObject::make(PAIR_LIST);
    object->add("_items", NrbfMemberType::systemClass("System.Int32[][]"),
                NrbfArray::of(NrbfMemberType::arrayOf(NrbfPrimitive::Int32), std::move(items)));
    object->add("_size", std::int32_t(list->size())).add("_version", std::int32_t(list->size()));
    return object;
}

// The reverse of pairList. A stored null gives none, a list of size 0 an empty result, and one
// item that is null or not exactly two int32 numbers fails the whole read.
NullableArray<std::array<std::int32_t, 2>> readPairList(const NrbfObject& object, std::string_view name) {
    const NrbfValue& value = member(object, name);
    if (value.isNull()) return std::nullopt;
    std::vector<std::array<std::int32_t, 2>> pairs;
    for (const NrbfValue& item : listItems(objectOfClass(value, PAIR_LIST, name), name)) {
        const NrbfArray* array = item.array();
        const auto* numbers = array ? array->primitivesAs<std::int32_t>() : nullptr;
        if (!numbers || numbers->size() != 2) fail("a base position is not two numbers");
        pairs.push_back({(*numbers)[0], (*numbers)[1]});
    }
    return pairs;
}

/// Smallest of the serializer's table sizes that holds the pairs.
std::int32_t hashSize(std::size_t count) {
    // Four pairs give 7 and 20 give 37. The sizes must stay in rising order, as the first that
    // fits is taken.
    constexpr std::array<std::int32_t, 8> primes{3, 7, 17, 37, 79, 163, 331, 673};
    for (auto prime : primes)
        if (std::size_t(prime) >= count) return prime;
    // Past 673 the count itself is used, made odd by setting its lowest bit: 700 gives 701.
    return std::int32_t(count) | 1;
}

// Lays out the members a .NET dictionary serializes itself as: version, comparer, table size and
// the pairs. The pairs keep the order of `entries`.
template <class T>
NrbfValue dictionary(const std::vector<std::pair<T, T>>& entries) {
    constexpr NrbfPrimitive type = platform::nrbfPrimitiveOf<T>();
    auto object = NrbfObject::make(dictionaryName(type));
    object->add("Version", std::int32_t(entries.size()));
    object->add("Comparer", NrbfMemberType::systemClass(comparerName(type)), NrbfObject::make(comparerName(type)));
    object->add("HashSize", entries.empty() ? std::int32_t(0) : hashSize(entries.size()));
    // An empty dictionary has table size 0 and no KeyValuePairs member at all, and readDictionary
    // accepts that form.
    if (!entries.empty()) {
        std::vector<NrbfValue> pairs;
        for (const auto& [key, value] : entries) {
            auto pair = NrbfObject::make(pairName(type));
            // KeyValuePair is a struct in .NET, and this flag marks the object as one.
            pair->isValueType = true;
            pair->add("key", key).add("value", value);
            pairs.emplace_back(std::move(pair));
        }
        object->add("KeyValuePairs", NrbfMemberType::systemClass(pairName(type) + "[]"),
                    NrbfArray::of(NrbfMemberType::systemClass(pairName(type)), std::move(pairs)));
    }
    return object;
}

// Reads just the pairs; the stored version, comparer and table size are not looked at. The result
// keeps the stream's order and any repeated key, since it is a plain list.
template <class T>
std::optional<std::vector<std::pair<T, T>>> readDictionary(const NrbfObject& object, std::string_view name) {
    constexpr NrbfPrimitive type = platform::nrbfPrimitiveOf<T>();
    const NrbfValue& value = member(object, name);
    if (value.isNull()) return std::nullopt;
    const NrbfObject& map = objectOfClass(value, dictionaryName(type), name);
    std::vector<std::pair<T, T>> entries;
    const auto* pairs = map.find("KeyValuePairs");
    // A map without pairs is an empty dictionary, not an absent one; absence was settled by the
    // null test above.
    if (!pairs || pairs->value.isNull()) return entries;
    const NrbfArray* array = pairs->value.array();
    if (!array || array->isPrimitive()) fail("the pairs of " + std::string(name) + " are not an array");
    for (const NrbfValue& element : array->elements) {
        const NrbfObject& pair = objectOfClass(element, pairName(type), name);
        entries.emplace_back(exactMember<T>(pair, "key"), exactMember<T>(pair, "value"));
    }
    return entries;
}

// The item type is plain object, so columns, boxed numbers and nulls can all be held. Items are
// taken by value and moved in, which lets callers hand over a large world without a copy.
NrbfValue arrayList(std::vector<NrbfValue> items) {
    auto object = NrbfObject::make(ARRAY_LIST);
    // Taken before the move below, after which `items` no longer holds the elements.
    const auto size = std::int32_t(items.size());
    object->add("_items", NrbfMemberType::objectArray(), NrbfArray::of(NrbfMemberType::object(), std::move(items)));
    object->add("_size", size).add("_version", size);
    return object;
}

// An empty entry is written as null, so positions are kept: 4, none, 7 stays three items long.
NrbfValue boxedList(const std::optional<BoxedIntList>& list) {
    if (!list) return {};
    std::vector<NrbfValue> items;
    items.reserve(list->size());
    for (const auto& entry : *list) items.push_back(entry ? NrbfValue(*entry) : NrbfValue());
    return arrayList(std::move(items));
}

// Gentler than the typed readers: an item that is not an int32 becomes an empty entry and does not
// throw here. LegacyConversion rejects such an entry later. The list itself must still be of the
// right class.
std::optional<BoxedIntList> readBoxedList(const NrbfValue& value, std::string_view name) {
    if (value.isNull()) return std::nullopt;
    BoxedIntList list;
    const auto items = listItems(objectOfClass(value, ARRAY_LIST, name), name);
    list.reserve(items.size());
    for (const NrbfValue& item : items) list.push_back(item.as<std::int32_t>());
    return list;
}

// Guards the entry of each record reader: a stream of another record type, or one with a null
// root, stops before a member is looked up.
const NrbfObject& rootOfClass(const NrbfValue& value, const char* className) {
    const NrbfObject* object = value.object();
    if (!object || object->className != className) fail(std::string("the stream holds no ") + className);
    return *object;
}

} // namespace

// Stores the configuration under the names configFromNrbf asks for. An exception while adding is
// caught and logged, and the object is returned with the members added up to that point.
NrbfValue LegacyRecords::toNrbf(const Config& config) {
    auto object = NrbfObject::make(CONFIG_CLASS, LIBRARY);
    try {
        object->add("activeCoins", config.activeCoins).add("totalCoins", config.totalCoins);
        object->add("isSound", config.isSound).add("isMusic", config.isMusic);
        addObjectMember(*object, "language", config.language);
        object->add("highscore", config.highscore).add("timeplaying", config.timeplaying);
        object->add("maxMoney", config.maxMoney).add("undergroundDistance", config.undergroundDistance);
        object->add("isFullVersionBought", config.isFullVersionBought);
        object->add("rewardLastTime", config.rewardLastTime).add("rateAppLastTime", config.rateAppLastTime);
        object->add("wasRateClickedOk", config.wasRateClickedOk);
        object->add("versionConfig", config.versionConfig).add("showTutorial", config.showTutorial);
        object->add("isFirstOpen", config.isFirstOpen);
        addObjectMember(*object, "tutorialDialogs", config.tutorialDialogs);
        addObjectMember(*object, "wikiMinerals", config.wikiMinerals);
        addObjectMember(*object, "saveDate", config.saveDate);
        object->add("purchases", config.purchases);
        addObjectMember(*object, "userID", config.userID);
        addObjectMember(*object, "prevGameVersion", config.prevGameVersion);
        object->add("trg1", std::int32_t(config.trackingStatus)).add("cns1", std::int32_t(config.consetStatus));
    } catch (const std::exception& e) { KVOLogController::logexc(e, std::nullopt); }
    return object;
}

// Reads in three grades. The members up to showTutorial are required, and a bad one throws before
// `recoveryCopy` is touched. Arrays, version, user and consent states have fallbacks, and
// purchases comes last with its own. Integers are read with convertedInteger, so a stream that
// used another width still loads if the number fits.
Config LegacyRecords::configFromNrbf(const NrbfValue& value, Config& recoveryCopy) {
    const NrbfObject& object = rootOfClass(value, CONFIG_CLASS);
    Config config;
    config.activeCoins = convertedInteger<std::int32_t>(object, "activeCoins");
    config.totalCoins = convertedInteger<std::int32_t>(object, "totalCoins");
    // Not taken from the stream, and toNrbf does not write it either.
    config.isTouchDevice = true;
    config.isSound = exactMember<bool>(object, "isSound");
    config.isMusic = exactMember<bool>(object, "isMusic");
    config.language = stringMember(object, "language");
    config.highscore = convertedInteger<std::int64_t>(object, "highscore");
    config.timeplaying = convertedInteger<std::int64_t>(object, "timeplaying");
    config.maxMoney = convertedInteger<std::int64_t>(object, "maxMoney");
    config.undergroundDistance = convertedInteger<std::int64_t>(object, "undergroundDistance");
    config.isFullVersionBought = exactMember<bool>(object, "isFullVersionBought");
    config.rewardLastTime = convertedInteger<std::int64_t>(object, "rewardLastTime");
    config.rateAppLastTime = convertedInteger<std::int64_t>(object, "rateAppLastTime");
    config.wasRateClickedOk = exactMember<bool>(object, "wasRateClickedOk");
    config.missionDictionary = MissionDictionary();
    config.versionConfig = convertedInteger<std::int16_t>(object, "versionConfig");
    config.isFirstOpen = exactMember<bool>(object, "isFirstOpen");
    config.showTutorial = convertedInteger<std::int16_t>(object, "showTutorial");

    // The arrays stop at the first one that cannot be read; those after it keep their defaults.
    try {
        config.tutorialDialogs = arrayMember<bool>(object, "tutorialDialogs");
        config.wikiMinerals = arrayMember<std::int32_t>(object, "wikiMinerals");
        config.saveDate = arrayMember<std::int64_t>(object, "saveDate");
    } catch (const LegacyReadError& e) { KVOLogController::logw(std::string("Old configuration: ") + e.what()); }
    try {
        // Only a missing member or another type leads to 1.0.0; a stored null is a valid answer
        // and leaves the version empty.
        config.prevGameVersion = stringMember(object, "prevGameVersion");
    } catch (const LegacyReadError&) { config.prevGameVersion = "1.0.0"; }
    // On failure the assignment does not happen, so userID keeps the value a new Config has.
    try {
        config.userID = stringMember(object, "userID");
    } catch (const LegacyReadError&) {}
    // Turns a failed read into Unknown, so a stream without these members still loads. Each call
    // handles its own failure, and one missing state does not affect the other.
    auto status = [&](std::string_view name) {
        try {
            return UtilsConset::toConset(convertedInteger<std::int32_t>(object, name));
        } catch (const LegacyReadError&) { return KVOConset::Unknown; }
    };
    config.trackingStatus = status("trg1");
    config.consetStatus = status("cns1");

    // Filled only after the required members and the fallbacks above are settled, so the copied
    // fields equal those of the result, defaults included. `purchases` is read after this and is
    // not part of the copy.
    recoveryCopy.activeCoins = config.activeCoins;
    recoveryCopy.totalCoins = config.totalCoins;
    recoveryCopy.saveDate = config.saveDate;
    recoveryCopy.language = config.language;
    recoveryCopy.highscore = config.highscore;
    recoveryCopy.timeplaying = config.timeplaying;
    recoveryCopy.maxMoney = config.maxMoney;
    recoveryCopy.undergroundDistance = config.undergroundDistance;
    recoveryCopy.isFullVersionBought = config.isFullVersionBought;
    recoveryCopy.wikiMinerals = config.wikiMinerals;
    recoveryCopy.versionConfig = config.versionConfig;
    recoveryCopy.tutorialDialogs = config.tutorialDialogs;
    recoveryCopy.showTutorial = config.showTutorial;
    recoveryCopy.isFirstOpen = config.isFirstOpen;
    recoveryCopy.rewardLastTime = config.rewardLastTime;
    recoveryCopy.rateAppLastTime = config.rateAppLastTime;
    recoveryCopy.wasRateClickedOk = config.wasRateClickedOk;
    recoveryCopy.prevGameVersion = config.prevGameVersion;
    recoveryCopy.consetStatus = config.consetStatus;
    recoveryCopy.trackingStatus = config.trackingStatus;

    try {
        config.purchases = convertedInteger<std::int32_t>(object, "purchases");
    } catch (const LegacyReadError&) { config.purchases = 0; }
    return config;
}

// Builds the current slot record. Member types follow the field types of GameSaveData, and
// slotFromNrbf asks for exact types, so changing a field's width makes slots already written
// unreadable unless the reader accepts both.
NrbfValue LegacyRecords::toNrbf(const GameSaveData& save) {
    auto object = NrbfObject::make(SLOT_CLASS, LIBRARY);
    NrbfValue world;
    if (save.activeFieldArray) {
        std::vector<NrbfValue> columns;
        columns.reserve(save.activeFieldArray->size());
        // A column that is absent keeps its place as null, so the index of each later column
        // remains its x.
        for (const auto& column : *save.activeFieldArray)
            columns.push_back(column ? NrbfValue(NrbfArray::ofPrimitives<std::uint8_t>(*column)) : NrbfValue());
        world = NrbfArray::of(NrbfMemberType::arrayOf(NrbfPrimitive::Byte), std::move(columns));
    }
    object->add("isTutorial", save.isTutorial);
    object->add("activeFieldArray", NrbfMemberType::systemClass("System.Byte[][]"), std::move(world));
    object->add("activePositionX", save.activePositionX).add("activePositionY", save.activePositionY);
    addArray(*object, "activeAction", save.activeAction);
    addArray(*object, "activeMinerals", save.activeMinerals);
    addArray(*object, "activePartsLevels", save.activePartsLevels);
    addArray(*object, "activeProgressBars", save.activeProgressBars);
    addArray(*object, "maxProgressBars", save.maxProgressBars);
    object->add("activeHeight", save.activeHeight).add("totalHeight", save.totalHeight);
    object->add("activeMoney", save.activeMoney).add("totalMoney", save.totalMoney);
    object->add("activeScore", save.activeScore);
    object->add("activeExplosionPower", save.activeExplosionPower);
    object->add("activeSellMoneyBonus", save.activeSellMoneyBonus);
    object->add("activeItemCostBonus", save.activeItemCostBonus);
    object->add("activeWaitingTime", save.activeWaitingTime);
    object->add("activeLawaResistancePercent", save.activeLawaResistancePercent);
    object->add("activeGasRersistancePercent", save.activeGasRersistancePercent);
    object->add("activeShieldPercent", save.activeShieldPercent);
    object->add("activeMaxMineralsNumber", save.activeMaxMineralsNumber);
    object->add("activeMaxVelX", save.activeMaxVelX).add("activeMaxVelY", save.activeMaxVelY);
    object->add("activeDiggSpeed", save.activeDiggSpeed);
    addArray(*object, "activeDialogs", save.activeDialogs);
    addArray(*object, "activeBaseBuilded", save.activeBaseBuilded);
    object->add("basePosition", NrbfMemberType::systemClass(PAIR_LIST), pairList(save.basePosition));
    addArray(*object, "activeButtonActions", save.activeButtonActions);
    addArray(*object, "activeTotalMinerals", save.activeTotalMinerals);
    object->add("missionDictionary", NrbfMemberType::systemClass(dictionaryName(NrbfPrimitive::Byte)),
                save.missionDictionary ? dictionary(save.missionDictionary->entries()) : NrbfValue());
    addArray(*object, "activeTotalStats", save.activeTotalStats);
    object->add("isBossDead", save.isBossDead).add("worldTypeID", save.worldTypeID);
    return object;
}

// Reads a current slot from a tree it owns. One member that is missing or of another type throws,
// and no partly read slot comes back; there are no fallbacks as in the configuration.
GameSaveData LegacyRecords::slotFromNrbf(NrbfValue value) {
    const NrbfObject& object = rootOfClass(value, SLOT_CLASS);
    GameSaveData save;
    save.isTutorial = exactMember<bool>(object, "isTutorial");
    const NrbfValue& world = member(object, "activeFieldArray");
    if (world.isNull()) {
        // A stored null must clear the field, whatever a new GameSaveData starts with.
        save.activeFieldArray.reset();
    } else {
        const NrbfArray* columns = world.array();
        if (!columns || columns->isPrimitive()) fail("the world is not an array of columns");
        auto& cells = save.activeFieldArray.emplace();
        cells.reserve(columns->elements.size());
        for (const NrbfValue& column : columns->elements) {
            if (column.isNull()) {
                cells.emplace_back();
                continue;
            }
            // The stream's value is this call's own, so its columns move into the world rather than being copied.
            const auto& array = column.sharedArray();
            // The bytes are reached only if the array holds primitives and these are uint8;
            // another element type leaves the pointer null and fails.
            auto* bytes =
                array && array->isPrimitive() ? std::get_if<std::vector<std::uint8_t>>(&array->primitives) : nullptr;
            if (!bytes) fail("a world column is not bytes");
            // After this the stream's column is left without its bytes, so the value must not be
            // read again for the world.
            cells.emplace_back(std::move(*bytes));
        }
    }
    save.activePositionX = exactMember<float>(object, "activePositionX");
    save.activePositionY = exactMember<float>(object, "activePositionY");
    save.activeAction = arrayMember<std::int16_t>(object, "activeAction");
    save.activeMinerals = arrayMember<std::int16_t>(object, "activeMinerals");
    save.activePartsLevels = arrayMember<std::uint8_t>(object, "activePartsLevels");
    save.activeProgressBars = arrayMember<float>(object, "activeProgressBars");
    save.maxProgressBars = arrayMember<float>(object, "maxProgressBars");
    save.activeHeight = exactMember<std::int64_t>(object, "activeHeight");
    save.totalHeight = exactMember<std::int64_t>(object, "totalHeight");
    save.activeMoney = exactMember<std::int64_t>(object, "activeMoney");
    save.totalMoney = exactMember<std::int64_t>(object, "totalMoney");
    save.activeScore = exactMember<std::int64_t>(object, "activeScore");
    save.activeExplosionPower = exactMember<float>(object, "activeExplosionPower");
    save.activeSellMoneyBonus = exactMember<float>(object, "activeSellMoneyBonus");
    save.activeItemCostBonus = exactMember<float>(object, "activeItemCostBonus");
    save.activeWaitingTime = exactMember<float>(object, "activeWaitingTime");
    save.activeLawaResistancePercent = exactMember<float>(object, "activeLawaResistancePercent");
    save.activeGasRersistancePercent = exactMember<float>(object, "activeGasRersistancePercent");
    save.activeShieldPercent = exactMember<float>(object, "activeShieldPercent");
    save.activeMaxMineralsNumber = exactMember<std::int16_t>(object, "activeMaxMineralsNumber");
    save.activeMaxVelX = exactMember<float>(object, "activeMaxVelX");
    save.activeMaxVelY = exactMember<float>(object, "activeMaxVelY");
    save.activeDiggSpeed = exactMember<float>(object, "activeDiggSpeed");
    save.activeDialogs = arrayMember<std::uint8_t>(object, "activeDialogs");
    save.activeBaseBuilded = arrayMember<bool>(object, "activeBaseBuilded");
    save.basePosition = readPairList(object, "basePosition");
    save.activeButtonActions = arrayMember<std::uint8_t>(object, "activeButtonActions");
    save.activeTotalMinerals = arrayMember<std::int16_t>(object, "activeTotalMinerals");
    // Pairs go in one at a time in stream order. A null map is kept apart from an empty one: null
    // ends in the else branch, a map without pairs in an empty dictionary.
    if (auto entries = readDictionary<std::uint8_t>(object, "missionDictionary")) {
        auto& missions = save.missionDictionary.emplace();
        for (const auto& [key, value] : *entries) missions.set(key, value);
    } else {
        save.missionDictionary.reset();
    }
    save.activeTotalStats = arrayMember<std::int64_t>(object, "activeTotalStats");
    save.isBossDead = exactMember<std::uint8_t>(object, "isBossDead");
    save.worldTypeID = exactMember<std::uint8_t>(object, "worldTypeID");
    return save;
}

// Writes the first slot format in its looser shape: world and part levels are lists of boxed
// numbers, and the other integers are Int32. It has members the current format lacks,
// gameDataNumber and activeMissions, and is without worldTypeID.
NrbfValue LegacyRecords::toNrbf(const GameData& data) {
    auto object = NrbfObject::make(OLD_SLOT_CLASS, LIBRARY);
    NrbfValue world;
    if (data.activeFieldArray) {
        std::vector<NrbfValue> columns;
        for (const auto& column : *data.activeFieldArray) columns.push_back(boxedList(column));
        world = arrayList(std::move(columns));
    }
    object->add("gameDataNumber", data.gameDataNumber).add("isTutorial", data.isTutorial);
    object->add("activeFieldArray", NrbfMemberType::systemClass(ARRAY_LIST), std::move(world));
    object->add("activePositionX", data.activePositionX).add("activePositionY", data.activePositionY);
    addArray(*object, "activeAction", data.activeAction);
    addArray(*object, "activeMinerals", data.activeMinerals);
    object->add("activePartsLevels", NrbfMemberType::systemClass(ARRAY_LIST), boxedList(data.activePartsLevels));
    addArray(*object, "activeProgressBars", data.activeProgressBars);
    addArray(*object, "maxProgressBars", data.maxProgressBars);
    object->add("activeHeight", data.activeHeight).add("totalHeight", data.totalHeight);
    object->add("activeMoney", data.activeMoney).add("totalMoney", data.totalMoney);
    object->add("activeScore", data.activeScore);
    object->add("activeExplosionPower", data.activeExplosionPower);
    object->add("activeSellMoneyBonus", data.activeSellMoneyBonus);
    object->add("activeItemCostBonus", data.activeItemCostBonus);
    object->add("activeWaitingTime", data.activeWaitingTime);
    object->add("activeLawaResistancePercent", data.activeLawaResistancePercent);
    object->add("activeGasRersistancePercent", data.activeGasRersistancePercent);
    object->add("activeShieldPercent", data.activeShieldPercent);
    object->add("activeMaxMineralsNumber", data.activeMaxMineralsNumber);
    object->add("activeMaxVelX", data.activeMaxVelX).add("activeMaxVelY", data.activeMaxVelY);
    object->add("activeDiggSpeed", data.activeDiggSpeed);
    addArray(*object, "activeDialogs", data.activeDialogs);
    addArray(*object, "activeBaseBuilded", data.activeBaseBuilded);
    object->add("basePosition", NrbfMemberType::systemClass(PAIR_LIST), pairList(data.basePosition));
    addArray(*object, "activeButtonActions", data.activeButtonActions);
    addArray(*object, "activeMissions", data.activeMissions);
    addArray(*object, "activeTotalMinerals", data.activeTotalMinerals);
    object->add("missionDictionary", NrbfMemberType::systemClass(dictionaryName(NrbfPrimitive::Int32)),
                data.missionDictionary ? dictionary(*data.missionDictionary) : NrbfValue());
    addArray(*object, "activeTotalStats", data.activeTotalStats);
    object->add("isBossDead", data.isBossDead);
    return object;
}

// Reads the first slot format as strictly as slotFromNrbf, except that in the world and the part
// levels an entry that is no int32 becomes an empty one. Nothing is converted to the current
// format here; LegacyConversion does that.
GameData LegacyRecords::oldSlotFromNrbf(const NrbfValue& value) {
    const NrbfObject& object = rootOfClass(value, OLD_SLOT_CLASS);
    GameData data;
    data.gameDataNumber = exactMember<std::int32_t>(object, "gameDataNumber");
    data.isTutorial = exactMember<bool>(object, "isTutorial");
    const NrbfValue& world = member(object, "activeFieldArray");
    if (world.isNull()) {
        data.activeFieldArray.reset();
    } else {
        auto& columns = data.activeFieldArray.emplace();
        // The span from listItems points into `value`, which the caller keeps alive for the whole
        // call. Each column may be null and may have its own length.
        for (const NrbfValue& column : listItems(objectOfClass(world, ARRAY_LIST, "activeFieldArray"), "world"))
            columns.push_back(readBoxedList(column, "a world column"));
    }
    data.activePositionX = exactMember<float>(object, "activePositionX");
    data.activePositionY = exactMember<float>(object, "activePositionY");
    data.activeAction = arrayMember<std::int32_t>(object, "activeAction");
    data.activeMinerals = arrayMember<std::int32_t>(object, "activeMinerals");
    data.activePartsLevels = readBoxedList(member(object, "activePartsLevels"), "activePartsLevels");
    data.activeProgressBars = arrayMember<float>(object, "activeProgressBars");
    data.maxProgressBars = arrayMember<float>(object, "maxProgressBars");
    data.activeHeight = exactMember<std::int32_t>(object, "activeHeight");
    data.totalHeight = exactMember<std::int32_t>(object, "totalHeight");
    data.activeMoney = exactMember<std::int32_t>(object, "activeMoney");
    data.totalMoney = exactMember<std::int32_t>(object, "totalMoney");
    data.activeScore = exactMember<std::int32_t>(object, "activeScore");
    data.activeExplosionPower = exactMember<float>(object, "activeExplosionPower");
    data.activeSellMoneyBonus = exactMember<float>(object, "activeSellMoneyBonus");
    data.activeItemCostBonus = exactMember<float>(object, "activeItemCostBonus");
    data.activeWaitingTime = exactMember<float>(object, "activeWaitingTime");
    data.activeLawaResistancePercent = exactMember<float>(object, "activeLawaResistancePercent");
    data.activeGasRersistancePercent = exactMember<float>(object, "activeGasRersistancePercent");
    data.activeShieldPercent = exactMember<float>(object, "activeShieldPercent");
    data.activeMaxMineralsNumber = exactMember<std::int32_t>(object, "activeMaxMineralsNumber");
    data.activeMaxVelX = exactMember<float>(object, "activeMaxVelX");
    data.activeMaxVelY = exactMember<float>(object, "activeMaxVelY");
    data.activeDiggSpeed = exactMember<float>(object, "activeDiggSpeed");
    data.activeDialogs = arrayMember<std::int32_t>(object, "activeDialogs");
    data.activeBaseBuilded = arrayMember<bool>(object, "activeBaseBuilded");
    data.basePosition = readPairList(object, "basePosition");
    data.activeButtonActions = arrayMember<std::int32_t>(object, "activeButtonActions");
    data.activeMissions = arrayMember<std::int32_t>(object, "activeMissions");
    data.activeTotalMinerals = arrayMember<std::int32_t>(object, "activeTotalMinerals");
    data.missionDictionary = readDictionary<std::int32_t>(object, "missionDictionary");
    data.activeTotalStats = arrayMember<std::int32_t>(object, "activeTotalStats");
    data.isBossDead = exactMember<std::int32_t>(object, "isBossDead");
    return data;
}

std::vector<std::uint8_t> LegacyRecords::write(const NrbfValue& root) { return platform::NrbfWriter::write(root); }

// The reader is built on the first call and shared afterwards; C++ runs this initialization once
// even if several threads arrive together. The options are filled in a lambda so the reader itself
// can be const.
const platform::NrbfReader& LegacyRecords::reader() {
    static const platform::NrbfReader reader([] {
        platform::NrbfReadOptions options;
        // Lists the record classes and the .NET collection classes that the toNrbf functions
        // produce, nested ones included. A class added to a record must be added here as well,
        // under its exact name.
        options.allowedClasses = {CONFIG_CLASS,
                                  SLOT_CLASS,
                                  OLD_SLOT_CLASS,
                                  PAIR_LIST,
                                  ARRAY_LIST,
                                  dictionaryName(NrbfPrimitive::Byte),
                                  dictionaryName(NrbfPrimitive::Int32),
                                  comparerName(NrbfPrimitive::Byte),
                                  comparerName(NrbfPrimitive::Int32),
                                  pairName(NrbfPrimitive::Byte),
                                  pairName(NrbfPrimitive::Int32)};
        // The first slot format boxes every cell of a full world.
        options.maxValues = std::size_t(4) << 20;
        // The limit set above is 4 times 1,048,576, that is 4,194,304 values.
        return options;
    }());
    return reader;
}

// Turns a parse error into the same LegacyReadError the member checks throw, so callers have one
// exception type for a bad stream. Just the tree is built here; its class is checked by the
// FromNrbf functions.
NrbfValue LegacyRecords::read(std::span<const std::uint8_t> stream) {
    auto result = reader().read(stream);
    if (!result.ok()) throw LegacyReadError(result.error);
    return std::move(result.root);
}
