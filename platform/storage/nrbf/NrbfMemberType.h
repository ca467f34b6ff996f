#pragma once

#include "platform/storage/nrbf/NrbfName.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace platform {

/// The object model of an MS-NRBF stream (the published binary serialization format): objects with a class
/// name, a library name and ordered, typed members; arrays; strings; primitives; null. References between records
/// are resolved: a shared object is one shared node, and the model holds no cycles.

/// PrimitiveTypeEnumeration values of the primitives this model carries.
enum class NrbfPrimitive : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

/// The framework type name of a primitive type, as in "System.Int32".
std::string_view nrbfPrimitiveName(NrbfPrimitive type);

/// BinaryTypeEnumeration: how a member or array element is declared.
enum class NrbfBinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

class NrbfValue;

/// A member's or array element's declared type.
struct NrbfMemberType {
    NrbfBinaryType kind = NrbfBinaryType::Object;
    NrbfPrimitive primitive = NrbfPrimitive::Int32; // for Primitive and PrimitiveArray
    NrbfName className;                             // for SystemClass and Class
    NrbfName moduleName;                            // for Class

    static NrbfMemberType of(NrbfPrimitive type) { return {NrbfBinaryType::Primitive, type, {}, {}}; }
    static NrbfMemberType arrayOf(NrbfPrimitive type) { return {NrbfBinaryType::PrimitiveArray, type, {}, {}}; }
    static NrbfMemberType string() { return {NrbfBinaryType::String, {}, {}, {}}; }
    static NrbfMemberType object() { return {NrbfBinaryType::Object, {}, {}, {}}; }
    static NrbfMemberType stringArray() { return {NrbfBinaryType::StringArray, {}, {}, {}}; }
    static NrbfMemberType objectArray() { return {NrbfBinaryType::ObjectArray, {}, {}, {}}; }
    static NrbfMemberType systemClass(std::string name) {
        return {NrbfBinaryType::SystemClass, {}, NrbfName(std::move(name)), {}};
    }
    static NrbfMemberType userClass(std::string name, std::string library) {
        return {NrbfBinaryType::Class, {}, NrbfName(std::move(name)), NrbfName(std::move(library))};
    }
    /// The type a member holding this value is declared with: its primitive, String, its class, or for an array
    /// the array type the platform's serializer names (a jagged byte array is the system class "System.Byte[][]").
    /// A null value has no type of its own (std::invalid_argument).
    static NrbfMemberType forValue(const NrbfValue& value);

    bool operator==(const NrbfMemberType& other) const;
};

template <class T>
concept NrbfPrimitiveType = std::is_same_v<T, bool> || std::is_same_v<T, std::uint8_t> ||
    std::is_same_v<T, std::int8_t> || std::is_same_v<T, std::int16_t> || std::is_same_v<T, std::uint16_t> ||
    std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::uint32_t> || std::is_same_v<T, std::int64_t> ||
    std::is_same_v<T, std::uint64_t> || std::is_same_v<T, float> || std::is_same_v<T, double>;

/// The primitive type of a C++ type.
template <NrbfPrimitiveType T>
constexpr NrbfPrimitive nrbfPrimitiveOf() {
    if constexpr (std::is_same_v<T, bool>)
        return NrbfPrimitive::Boolean;
    else if constexpr (std::is_same_v<T, std::uint8_t>)
        return NrbfPrimitive::Byte;
    else if constexpr (std::is_same_v<T, std::int8_t>)
        return NrbfPrimitive::SByte;
    else if constexpr (std::is_same_v<T, std::int16_t>)
        return NrbfPrimitive::Int16;
    else if constexpr (std::is_same_v<T, std::uint16_t>)
        return NrbfPrimitive::UInt16;
    else if constexpr (std::is_same_v<T, std::int32_t>)
        return NrbfPrimitive::Int32;
    else if constexpr (std::is_same_v<T, std::uint32_t>)
        return NrbfPrimitive::UInt32;
    else if constexpr (std::is_same_v<T, std::int64_t>)
        return NrbfPrimitive::Int64;
    else if constexpr (std::is_same_v<T, std::uint64_t>)
        return NrbfPrimitive::UInt64;
    else if constexpr (std::is_same_v<T, float>)
        return NrbfPrimitive::Single;
    else
        return NrbfPrimitive::Double;
}

} // namespace platform
