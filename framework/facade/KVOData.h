/*
 * Stores values in five separate maps, one per value type, so one key can hold an int and a string
 * side by side. Setters overwrite the earlier value of that type, while getters share one lookup
 * that copies the value out and does not insert missing keys.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

/// An in-memory bag of values by key, handed to every panel's one-time set-up.
class KVOInterfaceData {
public:
    void setString(const std::string& key, std::string value) { strings[key] = std::move(value); }
    // No conversion between types: after setInt("lives", 3), getFloat("lives", 1) still answers 1.
    void setInt(const std::string& key, int value) { ints[key] = value; }
    void setFloat(const std::string& key, float value) { floats[key] = value; }
    void setInts(const std::string& key, std::vector<int> value) { intArrays[key] = std::move(value); }
    void setFloats(const std::string& key, std::vector<float> value) { floatArrays[key] = std::move(value); }

    std::string getString(std::string_view key, std::string fallback = {}) const {
        return find(strings, key, fallback);
    }
    int getInt(std::string_view key, int fallback = 0) const { return find(ints, key, fallback); }
    float getFloat(std::string_view key, float fallback = 0) const { return find(floats, key, fallback); }
    std::vector<int> getInts(std::string_view key, std::vector<int> fallback = {}) const {
        return find(intArrays, key, fallback);
    }
    std::vector<float> getFloats(std::string_view key, std::vector<float> fallback = {}) const {
        return find(floatArrays, key, fallback);
    }

private:
    // Returns by value, so a result stays valid when the key is set again later.
    template <class V>
    static V find(const std::map<std::string, V, std::less<>>& map, std::string_view key, const V& fallback) {
        // The maps' std::less<> compares the string_view directly, without building a std::string
        // for the lookup.
        auto it = map.find(key);
        return it == map.end() ? fallback : it->second;
    }

    std::map<std::string, std::string, std::less<>> strings;
    std::map<std::string, int, std::less<>> ints;
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, std::vector<int>, std::less<>> intArrays;
    std::map<std::string, std::vector<float>, std::less<>> floatArrays;
};

class KVOData : public KVOInterfaceData {};
