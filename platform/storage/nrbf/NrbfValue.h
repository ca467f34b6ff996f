#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace platform {

/// The object model of an MS-NRBF stream (the published .NET binary serialization format): objects with a class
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

/// The .NET name of a primitive type, as in "System.Int32".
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

/// A member's or array element's declared type.
struct NrbfMemberType {
    NrbfBinaryType kind = NrbfBinaryType::Object;
    NrbfPrimitive primitive = NrbfPrimitive::Int32; // for Primitive and PrimitiveArray
    std::string className;                          // for SystemClass and Class
    std::string libraryName;                        // for Class

    static NrbfMemberType of(NrbfPrimitive type) { return {NrbfBinaryType::Primitive, type, {}, {}}; }
    static NrbfMemberType arrayOf(NrbfPrimitive type) { return {NrbfBinaryType::PrimitiveArray, type, {}, {}}; }
    static NrbfMemberType string() { return {NrbfBinaryType::String, {}, {}, {}}; }
    static NrbfMemberType object() { return {NrbfBinaryType::Object, {}, {}, {}}; }
    static NrbfMemberType stringArray() { return {NrbfBinaryType::StringArray, {}, {}, {}}; }
    static NrbfMemberType objectArray() { return {NrbfBinaryType::ObjectArray, {}, {}, {}}; }
    static NrbfMemberType systemClass(std::string name) { return {NrbfBinaryType::SystemClass, {}, std::move(name), {}}; }
    static NrbfMemberType userClass(std::string name, std::string library) {
        return {NrbfBinaryType::Class, {}, std::move(name), std::move(library)};
    }

    bool operator==(const NrbfMemberType& other) const;
};

class NrbfObject;
class NrbfArray;

template <class T>
concept NrbfPrimitiveType =
    std::is_same_v<T, bool> || std::is_same_v<T, std::uint8_t> || std::is_same_v<T, std::int8_t> ||
    std::is_same_v<T, std::int16_t> || std::is_same_v<T, std::uint16_t> || std::is_same_v<T, std::int32_t> ||
    std::is_same_v<T, std::uint32_t> || std::is_same_v<T, std::int64_t> || std::is_same_v<T, std::uint64_t> ||
    std::is_same_v<T, float> || std::is_same_v<T, double>;

/// Null, a primitive, a string, an object or an array.
class NrbfValue {
public:
    NrbfValue() = default;
    template <NrbfPrimitiveType T>
    NrbfValue(T value) : data_(value) {}
    NrbfValue(std::string text) : data_(std::make_shared<const std::string>(std::move(text))) {}
    NrbfValue(const char* text) : NrbfValue(std::string(text)) {}
    NrbfValue(std::shared_ptr<const std::string> text) : data_(std::move(text)) {}
    NrbfValue(std::shared_ptr<NrbfObject> object) : data_(std::move(object)) {}
    NrbfValue(std::shared_ptr<NrbfArray> array) : data_(std::move(array)) {}

    bool isNull() const;
    /// The primitive of exactly this type, or nothing.
    template <NrbfPrimitiveType T>
    std::optional<T> as() const {
        if (const T* value = std::get_if<T>(&data_)) return *value;
        return std::nullopt;
    }
    std::optional<NrbfPrimitive> primitiveType() const;
    const std::string* string() const;
    const std::shared_ptr<const std::string>& sharedString() const;
    const NrbfObject* object() const;
    const std::shared_ptr<NrbfObject>& sharedObject() const;
    const NrbfArray* array() const;
    const std::shared_ptr<NrbfArray>& sharedArray() const;

private:
    std::variant<std::monostate, bool, std::uint8_t, std::int8_t, std::int16_t, std::uint16_t, std::int32_t,
                 std::uint32_t, std::int64_t, std::uint64_t, float, double, std::shared_ptr<const std::string>,
                 std::shared_ptr<NrbfObject>, std::shared_ptr<NrbfArray>>
        data_;
};

struct NrbfMember {
    std::string name;
    NrbfMemberType type;
    NrbfValue value;
};

/// One object: written as a class record. An empty library name marks a system class (one of the platform's
/// own libraries). A value type (struct or enum) is written inline where it is used, never shared.
class NrbfObject {
public:
    std::string className;
    std::string libraryName;
    std::vector<NrbfMember> members;
    bool isValueType = false;

    static std::shared_ptr<NrbfObject> make(std::string className, std::string libraryName = {});

    NrbfObject& add(std::string name, NrbfMemberType type, NrbfValue value);
    /// Adds a member declared as its value's own type (a null value needs the form above).
    NrbfObject& add(std::string name, NrbfValue value);
    const NrbfMember* find(std::string_view name) const;
    /// The member's value, or null when there is no such member.
    const NrbfValue& get(std::string_view name) const;
};

using NrbfPrimitiveArray =
    std::variant<std::vector<bool>, std::vector<std::uint8_t>, std::vector<std::int8_t>, std::vector<std::int16_t>,
                 std::vector<std::uint16_t>, std::vector<std::int32_t>, std::vector<std::uint32_t>,
                 std::vector<std::int64_t>, std::vector<std::uint64_t>, std::vector<float>, std::vector<double>>;

/// A single-dimension array. Its element type decides its record: primitives make an ArraySinglePrimitive (the
/// values are in `primitives`), strings an ArraySingleString, objects an ArraySingleObject, anything else (such
/// as the byte columns of a jagged byte[][]) a BinaryArray; the elements of all but the first are in `elements`.
class NrbfArray {
public:
    NrbfMemberType elementType;
    NrbfPrimitiveArray primitives;
    std::vector<NrbfValue> elements;

    template <NrbfPrimitiveType T>
    static std::shared_ptr<NrbfArray> ofPrimitives(std::vector<T> values);
    static std::shared_ptr<NrbfArray> of(NrbfMemberType elementType, std::vector<NrbfValue> elements);

    bool isPrimitive() const { return elementType.kind == NrbfBinaryType::Primitive; }
    std::size_t size() const;
    /// The primitive values when they are of exactly this type.
    template <NrbfPrimitiveType T>
    const std::vector<T>* primitivesAs() const {
        return isPrimitive() ? std::get_if<std::vector<T>>(&primitives) : nullptr;
    }
};

/// The primitive type of a C++ type.
template <NrbfPrimitiveType T>
constexpr NrbfPrimitive nrbfPrimitiveOf() {
    if constexpr (std::is_same_v<T, bool>) return NrbfPrimitive::Boolean;
    else if constexpr (std::is_same_v<T, std::uint8_t>) return NrbfPrimitive::Byte;
    else if constexpr (std::is_same_v<T, std::int8_t>) return NrbfPrimitive::SByte;
    else if constexpr (std::is_same_v<T, std::int16_t>) return NrbfPrimitive::Int16;
    else if constexpr (std::is_same_v<T, std::uint16_t>) return NrbfPrimitive::UInt16;
    else if constexpr (std::is_same_v<T, std::int32_t>) return NrbfPrimitive::Int32;
    else if constexpr (std::is_same_v<T, std::uint32_t>) return NrbfPrimitive::UInt32;
    else if constexpr (std::is_same_v<T, std::int64_t>) return NrbfPrimitive::Int64;
    else if constexpr (std::is_same_v<T, std::uint64_t>) return NrbfPrimitive::UInt64;
    else if constexpr (std::is_same_v<T, float>) return NrbfPrimitive::Single;
    else return NrbfPrimitive::Double;
}

template <NrbfPrimitiveType T>
std::shared_ptr<NrbfArray> NrbfArray::ofPrimitives(std::vector<T> values) {
    auto array = std::make_shared<NrbfArray>();
    array->elementType = NrbfMemberType::of(nrbfPrimitiveOf<T>());
    array->primitives = std::move(values);
    return array;
}

/// The type a member holding this value is declared with: its primitive, String, its class, or for an array
/// the array type the platform's serializer names (a jagged byte array is the system class "System.Byte[][]").
/// A null value has no type of its own (std::invalid_argument).
NrbfMemberType nrbfTypeOf(const NrbfValue& value);

} // namespace platform
