#pragma once

#include <optional>
#include <string>
#include <vector>

/// Saved records tell an absent array or text from an empty one, so fields that a stored record may leave
/// out are optional.
template <class T>
using NullableArray = std::optional<std::vector<T>>;
using NullableString = std::optional<std::string>;

/// The value of an optional field, created empty first when it is absent.
template <class T>
T& ensure(std::optional<T>& field) {
    if (!field) field.emplace();
    return *field;
}
