/*
 * Stores and reads typed values in one map per type, so the same key can exist both as an int and
 * as a string. The add methods share a helper that refuses duplicates, and the keyed getters share
 * one that falls back with a warning. The positional getters fetch the array first and then check
 * the position.
 */
#include "framework/settings/KVOInterfaceData.h"

#include "framework/logging/KVOLogController.h"

#include <stdexcept>

namespace {

template <class Map, class Value>
void addNew(Map& map, const std::string& key, Value&& value) {
    // emplace leaves an existing entry untouched and reports false, so a second add of a key
    // throws and the first value stays.
    if (!map.emplace(key, std::forward<Value>(value)).second)
        throw std::invalid_argument("the key \"" + key + "\" is already present");
}

template <class Map, class Value>
Value valueOr(const Map& map, const std::string& key, const Value& fallback, const char* kind) {
    if (auto it = map.find(key); it != map.end()) return it->second;
    KVOLogController::logw(std::string(kind) + " with key: " + key + " doesn't exist!");
    return fallback;
}

template <class Array, class Value>
Value elementOr(const Array& array, int position, Value fallback) {
    // A missing key yields a null array, which must be caught before it is dereferenced. With 3
    // elements, positions 0 to 2 are read, while -1 and 3 give the fallback.
    if (!array || position < 0 || std::size_t(position) >= array->size()) return fallback;
    return (*array)[std::size_t(position)];
}

} // namespace

void KVOInterfaceData::addString(const std::string& key, std::string value) {
    addNew(dictionaryString, key, std::move(value));
}
void KVOInterfaceData::addInt(const std::string& key, std::int32_t value) { addNew(dictionaryInt, key, value); }
void KVOInterfaceData::addFloat(const std::string& key, float value) { addNew(dictionaryFloat, key, value); }
void KVOInterfaceData::addIArray(const std::string& key, IntArray value) {
    addNew(dictionaryIntArray, key, std::move(value));
}
void KVOInterfaceData::addFArray(const std::string& key, FloatArray value) {
    addNew(dictionaryFloatArray, key, std::move(value));
}

std::string KVOInterfaceData::getString(const std::string& key, const std::string& defaultValue) const {
    return valueOr(dictionaryString, key, defaultValue, "String");
}
std::int32_t KVOInterfaceData::getInt(const std::string& key, std::int32_t defValue) const {
    return valueOr(dictionaryInt, key, defValue, "Int");
}
float KVOInterfaceData::getFloat(const std::string& key, float defValue) const {
    return valueOr(dictionaryFloat, key, defValue, "Float");
}
KVOInterfaceData::IntArray KVOInterfaceData::getIArray(const std::string& key) const {
    // The returned pointer shares the stored array, so writes through it show up in later reads.
    return valueOr(dictionaryIntArray, key, IntArray(), "Array");
}
KVOInterfaceData::FloatArray KVOInterfaceData::getFArray(const std::string& key) const {
    return valueOr(dictionaryFloatArray, key, FloatArray(), "Array");
}
std::int32_t KVOInterfaceData::getIArrayValue(const std::string& key, int position, std::int32_t defValue) const {
    // A missing key logs a warning through getIArray; a position outside a present array gives the
    // default silently.
    return elementOr(getIArray(key), position, defValue);
}
float KVOInterfaceData::getFArrayValue(const std::string& key, int position, float defValue) const {
    return elementOr(getFArray(key), position, defValue);
}
