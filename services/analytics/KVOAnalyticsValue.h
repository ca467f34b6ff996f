#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

/// A field value of a custom analytics event: none, a text, bool, 32- or 64-bit integer, float or double, or
/// the text form of anything else. An enumeration value is kept as its member name (its `toString`).
class KVOAnalyticsValue {
public:
    using Typed = std::variant<std::monostate, std::string, bool, std::int32_t, std::int64_t, float, double>;

    KVOAnalyticsValue() = default;
    KVOAnalyticsValue(std::nullptr_t) {}
    KVOAnalyticsValue(std::string text) : value(std::move(text)) {}
    KVOAnalyticsValue(const char* text) : value(std::string(text)) {}
    KVOAnalyticsValue(bool flag) : value(flag) {}
    KVOAnalyticsValue(std::int32_t number) : value(number) {}
    KVOAnalyticsValue(std::int64_t number) : value(number) {}
    KVOAnalyticsValue(float number) : value(number) {}
    KVOAnalyticsValue(double number) : value(number) {}
    template <class E>
    requires std::is_enum_v<E> KVOAnalyticsValue(E member) : value(std::string(toString(member))) {}

    /// Any other value, in its text form.
    static KVOAnalyticsValue textOf(std::string text) { return KVOAnalyticsValue(std::move(text)); }

    Typed value;
};

/// Field name to value, in the order the fields were added.
using KVOAnalyticsFields = std::vector<std::pair<std::string, KVOAnalyticsValue>>;
