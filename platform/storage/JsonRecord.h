#pragma once

#include "platform/storage/JsonText.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform {

using Json = nlohmann::ordered_json;

/// How one field type moves to and from JSON: bool, integers (range-checked on reading), float and double,
/// std::string, vectors of these, and std::optional of a string or a vector, whose absence is written as "" or [].
template <class T>
struct JsonField;

template <>
struct JsonField<bool> {
    static Json write(bool value) { return value; }
    static bool read(const Json& json, bool& value) {
        if (!json.is_boolean()) return false;
        value = json.get<bool>();
        return true;
    }
};

template <class T>
requires std::is_integral_v<T>
struct JsonField<T> {
    static Json write(T value) { return value; }
    static bool read(const Json& json, T& value) {
        if (json.is_number_unsigned()) {
            const auto number = json.get<std::uint64_t>();
            if (number > std::uint64_t(std::numeric_limits<T>::max())) return false;
            value = T(number);
            return true;
        }
        if (!json.is_number_integer()) return false;
        const auto number = json.get<std::int64_t>();
        if constexpr (std::is_signed_v<T>) {
            if (number < std::numeric_limits<T>::min() || number > std::numeric_limits<T>::max()) return false;
        } else if (number < 0) {
            return false;
        }
        value = T(number);
        return true;
    }
};

/// A float is written as the double of the same value, so that it reads back exactly.
template <class T>
requires std::is_floating_point_v<T>
struct JsonField<T> {
    static Json write(T value) { return double(value); }
    static bool read(const Json& json, T& value) {
        if (!json.is_number()) return false;
        const double number = json.get<double>();
        if (number < -double(std::numeric_limits<T>::max()) || number > double(std::numeric_limits<T>::max()))
            return false;
        value = T(number);
        return true;
    }
};

template <>
struct JsonField<std::string> {
    static Json write(const std::string& value) { return value; }
    static bool read(const Json& json, std::string& value) {
        if (!json.is_string()) return false;
        value = json.get<std::string>();
        return true;
    }
};

template <class T>
struct JsonField<std::vector<T>> {
    static Json write(const std::vector<T>& values) {
        Json array = Json::array();
        for (const T& value : values) array.push_back(JsonField<T>::write(value));
        return array;
    }
    static bool read(const Json& json, std::vector<T>& values) {
        if (!json.is_array()) return false;
        std::vector<T> parsed;
        parsed.reserve(json.size());
        for (const Json& element : json) {
            T value{};
            if (!JsonField<T>::read(element, value)) return false;
            parsed.push_back(value);
        }
        values = std::move(parsed);
        return true;
    }
};

template <>
struct JsonField<std::vector<bool>> {
    static Json write(const std::vector<bool>& values) {
        Json array = Json::array();
        for (bool value : values) array.push_back(value);
        return array;
    }
    static bool read(const Json& json, std::vector<bool>& values) {
        if (!json.is_array()) return false;
        std::vector<bool> parsed;
        for (const Json& element : json) {
            if (!element.is_boolean()) return false;
            parsed.push_back(element.get<bool>());
        }
        values = std::move(parsed);
        return true;
    }
};

/// An absent text or array is written as "" or []; reading always gives a value, so that a caller can tell a
/// missing key (the field keeps its preset) from an empty one.
template <class T>
struct JsonField<std::optional<T>> {
    static_assert(
        std::is_same_v<T, std::string> || requires { typename T::value_type; },
        "only an optional text or array has a JSON form for its absence");
    static Json write(const std::optional<T>& value) { return JsonField<T>::write(value ? *value : T{}); }
    static bool read(const Json& json, std::optional<T>& value) {
        T parsed{};
        if (!JsonField<T>::read(json, parsed)) return false;
        value = std::move(parsed);
        return true;
    }
};

/// A declarative binding of a plain record to one JSON object:
///
///     static const auto binding = JsonRecord<ConfigData>()
///         .field("activeCoins", &ConfigData::activeCoins)
///         .field("language", &ConfigData::language);
///
/// Writing gives the fields in declaration order as one compact object. Reading overwrites only the fields
/// whose keys are present and ignores other keys; a value of the wrong kind or range rejects the whole record
/// and leaves it unchanged.
template <class Record>
class JsonRecord {
public:
    template <class T>
    JsonRecord& field(std::string key, T Record::*member) {
        fields_.push_back(
            {std::move(key), [member](const Record& record) { return JsonField<T>::write(record.*member); },
             [member](const Json& json, Record& record) { return JsonField<T>::read(json, record.*member); }});
        return *this;
    }

    Json toJson(const Record& record) const {
        Json object = Json::object();
        for (const Field& field : fields_) object[field.key] = field.write(record);
        return object;
    }

    /// The record as compact JSON text (no white space); invalid UTF-8 in a text is replaced, never thrown.
    std::string toText(const Record& record) const {
        return toJson(record).dump(-1, ' ', false, Json::error_handler_t::replace);
    }

    /// Nothing on success; otherwise what was wrong, naming the key.
    std::optional<std::string> fromJson(const Json& json, Record& record) const {
        if (!json.is_object()) return "not a JSON object";
        Record parsed = record;
        for (const Field& field : fields_) {
            const auto found = json.find(field.key);
            if (found == json.end()) continue;
            if (!field.read(*found, parsed)) return "wrong kind of value for \"" + field.key + "\"";
        }
        record = std::move(parsed);
        return std::nullopt;
    }

    std::optional<std::string> fromText(std::string_view text, Record& record) const {
        const Json json = parseJsonText(text);
        if (json.is_discarded()) return "malformed JSON";
        return fromJson(json, record);
    }

private:
    struct Field {
        std::string key;
        std::function<Json(const Record&)> write;
        std::function<bool(const Json&, Record&)> read;
    };

    std::vector<Field> fields_;
};

} // namespace platform
