#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

/// An in-memory bag of typed values by key, handed to every panel as it is created; never written to disk.
/// Adding a key that is present throws std::invalid_argument; reading a missing one warns and gives the default.
class KVOInterfaceData {
public:
    using IntArray = std::shared_ptr<std::vector<std::int32_t>>;
    using FloatArray = std::shared_ptr<std::vector<float>>;

    virtual ~KVOInterfaceData() = default;

    void addString(const std::string& key, std::string value);
    void addInt(const std::string& key, std::int32_t value);
    void addFloat(const std::string& key, float value);
    /// The array itself is kept, not a copy: later changes through it are seen.
    void addIArray(const std::string& key, IntArray value);
    void addFArray(const std::string& key, FloatArray value);

    std::string getString(const std::string& key, const std::string& defaultValue) const;
    std::int32_t getInt(const std::string& key, std::int32_t defValue) const;
    float getFloat(const std::string& key, float defValue) const;
    /// Null when absent.
    IntArray getIArray(const std::string& key) const;
    FloatArray getFArray(const std::string& key) const;
    /// `defValue` when the array is absent or the position outside it.
    std::int32_t getIArrayValue(const std::string& key, int position, std::int32_t defValue) const;
    float getFArrayValue(const std::string& key, int position, float defValue) const;

protected:
    KVOInterfaceData() = default;

    std::map<std::string, std::string, std::less<>> dictionaryString;
    std::map<std::string, std::int32_t, std::less<>> dictionaryInt;
    std::map<std::string, float, std::less<>> dictionaryFloat;
    std::map<std::string, IntArray, std::less<>> dictionaryIntArray;
    std::map<std::string, FloatArray, std::less<>> dictionaryFloatArray;
};

class KVOData : public KVOInterfaceData {};
