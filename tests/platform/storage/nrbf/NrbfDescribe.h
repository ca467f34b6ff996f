/*
 * Turns an NRBF value into one line of text, so that two models can be compared with a plain
 * string comparison and a mismatch can be read in the test output. One overload describes a
 * declared type, the other a value; the value overload calls itself for members and elements and
 * uses the type overload to print their declared types. Because types are part of the text, two
 * nulls of differently declared members do not compare equal. The model must be free of cycles, as
 * the recursion keeps no record of objects it has visited.
 */
#pragma once

#include "platform/storage/nrbf/NrbfArray.h"
#include "platform/storage/nrbf/NrbfObject.h"

#include <cstdio>
#include <string>

namespace platform::test {

inline std::string describe(const NrbfMemberType& type) {
    switch (type.kind) {
    case NrbfBinaryType::Primitive: return std::string(nrbfPrimitiveName(type.primitive));
    case NrbfBinaryType::PrimitiveArray: return std::string(nrbfPrimitiveName(type.primitive)) + "[]";
    case NrbfBinaryType::String: return "String";
    case NrbfBinaryType::Object: return "Object";
    case NrbfBinaryType::StringArray: return "String[]";
    case NrbfBinaryType::ObjectArray: return "Object[]";
    case NrbfBinaryType::SystemClass: return "system " + type.className;
    case NrbfBinaryType::Class: return type.className + " in " + type.moduleName;
    }
    // Reached only if kind holds none of the values listed above.
    return "?";
}

/// A canonical text of a value, for comparing models in tests.
inline std::string describe(const NrbfValue& value) {
    // Null, string, object and array are dealt with first, so the final return is left with
    // primitives and may dereference primitiveType().
    if (value.isNull()) return "null";
    if (const std::string* text = value.string()) return "\"" + *text + "\"";
    // An object that is referred to from two places is printed in full at both, so the text
    // doesn't show whether it was shared.
    if (const NrbfObject* object = value.object()) {
        std::string out = object->className + (object->moduleName.empty() ? "" : "@" + object->moduleName) +
                          (object->isValueType ? " value" : "") + " {";
        for (const NrbfMember& member : object->members)
            out += member.name + ": " + describe(member.type) + " = " + describe(member.value) + "; ";
        return out + "}";
    }
    if (const NrbfArray* array = value.array()) {
        std::string out = describe(array->elementType) + "[" + std::to_string(array->size()) + "] {";
        if (array->isPrimitive()) {
            // The elements of a primitive array sit in a variant of typed vectors. Each is wrapped
            // in an NrbfValue again, so it prints just like a single primitive.
            std::visit(
                [&](const auto& values) {
                    using T = typename std::decay_t<decltype(values)>::value_type;
                    // T is spelled out because the elements of a vector<bool> are proxies; this
                    // turns them into real bools.
                    for (T element : values) out += describe(NrbfValue(element)) + ", ";
                },
                array->primitives);
        } else {
            for (const NrbfValue& element : array->elements) out += describe(element) + ", ";
        }
        return out + "}";
    }
    // The lambda called at the end first widens the primitive to one of four types, so the visitor
    // needs only three ways to print. The kind added after the colon keeps apart equal numbers of
    // different width.
    return std::visit(
               [](auto primitive) -> std::string {
                   using T = decltype(primitive);
                   if constexpr (std::is_same_v<T, bool>)
                       return primitive ? "true" : "false";
                   else if constexpr (std::is_floating_point_v<T>) {
                       char buffer[64];
                       // Hexadecimal form shows the exact value, with no rounding to hide a
                       // difference: 0.5 typically prints as 0x1p-1.
                       std::snprintf(buffer, sizeof buffer, "%a", double(primitive));
                       return buffer;
                   } else
                       return std::to_string(primitive);
               },
               [&]() -> std::variant<bool, std::int64_t, std::uint64_t, double> {
                   if (auto v = value.as<bool>()) return *v;
                   if (auto v = value.as<float>()) return double(*v);
                   if (auto v = value.as<double>()) return *v;
                   if (auto v = value.as<std::uint64_t>()) return *v;
                   if (auto v = value.as<std::uint32_t>()) return std::uint64_t(*v);
                   if (auto v = value.as<std::uint16_t>()) return std::uint64_t(*v);
                   if (auto v = value.as<std::uint8_t>()) return std::uint64_t(*v);
                   if (auto v = value.as<std::int64_t>()) return *v;
                   if (auto v = value.as<std::int32_t>()) return std::int64_t(*v);
                   if (auto v = value.as<std::int16_t>()) return std::int64_t(*v);
                   if (auto v = value.as<std::int8_t>()) return std::int64_t(*v);
                   // A primitive of a type not tried above prints as false, followed by the name
                   // of its kind.
                   return false;
               }()) +
           ":" + std::string(nrbfPrimitiveName(*value.primitiveType()));
}

} // namespace platform::test
