#pragma once

// Field types that content can set: numbers, booleans, text, vectors, colours, rectangles,
// enumerations (by number), lists of these ("a;b;c") and references to objects and components (by path).

#include "platform/scene/ClassInfo.h"
#include "platform/scene/SceneObject.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace platform {

namespace fields {
/// Splits "a;b;c" (or another separator), trimming blanks; an empty text gives no items.
std::vector<std::string_view> split(std::string_view text, char separator = ';');
std::string_view trim(std::string_view text);
double parseNumber(std::string_view text, FieldReader& reader);
bool parseBool(std::string_view text, FieldReader& reader);
Color parseColor(std::string_view text, FieldReader& reader);
std::vector<float> parseFloats(std::string_view text, std::size_t count, FieldReader& reader);

/// A number for a field of type V. An integer field takes the number truncated toward zero; a number whose
/// truncation V cannot hold, or beyond the range of a floating-point V, is an error.
template <class V>
V parseNumberAs(std::string_view text, FieldReader& reader) {
    const double value = parseNumber(text, reader);
    using Limits = std::numeric_limits<V>;
    if constexpr (std::is_floating_point_v<V>) {
        if (std::isfinite(value) && (value > double(Limits::max()) || value < double(Limits::lowest())))
            reader.fail("number out of range: \"" + std::string(text) + "\"");
        return static_cast<V>(value);
    } else {
        constexpr double above = double(Limits::max()) + 1.0;                            // a power of two, exact
        constexpr double below = Limits::is_signed ? double(Limits::min()) - 1.0 : -1.0; // exact below 64 bits
        if (!(value > below && value < above)) reader.fail("number out of range: \"" + std::string(text) + "\"");
        return static_cast<V>(value);
    }
}
} // namespace fields

template <class V>
struct FieldTraits<V, std::enable_if_t<std::is_arithmetic_v<V> && !std::is_same_v<V, bool>>> {
    static void parse(V& value, std::string_view text, FieldReader& reader, Component&) {
        value = fields::parseNumberAs<V>(text, reader);
    }
    static void copy(const V& from, V& to, const CloneMap&) { to = from; }
};

template <class V>
struct FieldTraits<V, std::enable_if_t<std::is_enum_v<V>>> {
    static void parse(V& value, std::string_view text, FieldReader& reader, Component&) {
        value = static_cast<V>(fields::parseNumberAs<std::underlying_type_t<V>>(text, reader));
    }
    static void copy(const V& from, V& to, const CloneMap&) { to = from; }
};

template <>
struct FieldTraits<bool> {
    static void parse(bool& value, std::string_view text, FieldReader& reader, Component&) {
        value = fields::parseBool(text, reader);
    }
    static void copy(const bool& from, bool& to, const CloneMap&) { to = from; }
};

template <>
struct FieldTraits<std::string> {
    static void parse(std::string& value, std::string_view text, FieldReader&, Component&) { value = text; }
    static void copy(const std::string& from, std::string& to, const CloneMap&) { to = from; }
};

template <>
struct FieldTraits<Vec2> {
    static void parse(Vec2& value, std::string_view text, FieldReader& reader, Component&) {
        auto v = fields::parseFloats(text, 2, reader);
        value = {v[0], v[1]};
    }
    static void copy(const Vec2& from, Vec2& to, const CloneMap&) { to = from; }
};

template <>
struct FieldTraits<Rect> {
    static void parse(Rect& value, std::string_view text, FieldReader& reader, Component&) {
        auto v = fields::parseFloats(text, 4, reader);
        value = {v[0], v[1], v[2], v[3]};
    }
    static void copy(const Rect& from, Rect& to, const CloneMap&) { to = from; }
};

template <>
struct FieldTraits<Color> {
    static void parse(Color& value, std::string_view text, FieldReader& reader, Component&) {
        value = fields::parseColor(text, reader);
    }
    static void copy(const Color& from, Color& to, const CloneMap&) { to = from; }
};

template <class V>
struct FieldTraits<std::vector<V>> {
    static void parse(std::vector<V>& value, std::string_view text, FieldReader& reader, Component& owner) {
        auto items = fields::split(text);
        // Elements are parsed in place; references resolve later against the element's final address.
        value.assign(items.size(), V{});
        for (std::size_t i = 0; i < items.size(); ++i) FieldTraits<V>::parse(value[i], items[i], reader, owner);
    }
    static void copy(const std::vector<V>& from, std::vector<V>& to, const CloneMap& map) {
        to.assign(from.size(), V{});
        for (std::size_t i = 0; i < from.size(); ++i) FieldTraits<V>::copy(from[i], to[i], map);
    }
};

/// A reference to an object by path from the owner's object ("." itself, ".." its parent, "/" the root),
/// or to a component: the path, then ":" and nothing (the first component of the field's class) or a class
/// name (the first component of that class or a subclass of it).
template <class T>
struct FieldTraits<Ref<T>> {
    static void parse(Ref<T>& value, std::string_view text, FieldReader& reader, Component& owner) {
        value.reset();
        const std::string_view whole = fields::trim(text);
        if (whole.empty() || whole == "null") return;
        const auto colon = whole.find(':');
        const std::string_view objectPath = whole.substr(0, colon);
        const std::string path = objectPath.empty() ? std::string(".") : std::string(objectPath);
        const ClassInfo* wanted = nullptr;
        if (colon != std::string_view::npos) {
            if constexpr (std::is_same_v<T, SceneObject>)
                reader.fail("an object reference names no class: \"" + std::string(whole) + "\"");
            const auto className = whole.substr(colon + 1);
            if (!className.empty() && !(wanted = ClassRegistry::shared().find(className)))
                reader.fail("unknown class \"" + std::string(className) + "\"");
        }
        auto ownerRef = Ref<Component>(&owner);
        auto where = reader.where();
        reader.later([&value, path, wanted, ownerRef, where, &reader] {
            SceneObject* target = reader.resolve(ownerRef->object(), path);
            if (!target) throw ContentError(where + ": no object at path \"" + path + "\"");
            if constexpr (std::is_same_v<T, SceneObject>) {
                value = Ref<T>(target);
            } else {
                T* component = nullptr;
                for (auto& c : target->components()) {
                    if (!c->isAlive() || (wanted && !c->classInfo().isA(*wanted))) continue;
                    if ((component = dynamic_cast<T*>(c.get()))) break;
                }
                if (!component) throw ContentError(where + ": \"" + path + "\" has no component of the field's class");
                value = Ref<T>(component);
            }
        });
    }
    static void copy(const Ref<T>& from, Ref<T>& to, const CloneMap& map) {
        T* original = from.get();
        to = Ref<T>(original ? map.mapped<T>(original) : nullptr);
    }
};

} // namespace platform
