/*
 * Wraps one value of the object model in a variant: null, one of the primitives, or a shared
 * pointer to a string, object or array. Copies of a value that holds a pointer share what it
 * points to, so changing an object through one copy shows in all.
 */
#pragma once

#include "platform/storage/nrbf/NrbfMemberType.h"

#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace platform {

// Only declared here, because objects hold values themselves; shared_ptr accepts the incomplete
// types.
class NrbfObject;
class NrbfArray;

/// Null, a primitive, a string, an object or an array.
class NrbfValue {
public:
    NrbfValue() = default;
    template <NrbfPrimitiveType T>
    NrbfValue(T value) : data_(value) {}
    NrbfValue(std::string text) : data_(std::make_shared<const std::string>(std::move(text))) {}
    // Lets a literal convert in one step, since implicit conversion will not go through
    // std::string first.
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
    // std::monostate comes first, so default construction gives null.
    std::variant<std::monostate, bool, std::uint8_t, std::int8_t, std::int16_t, std::uint16_t, std::int32_t,
                 std::uint32_t, std::int64_t, std::uint64_t, float, double, std::shared_ptr<const std::string>,
                 std::shared_ptr<NrbfObject>, std::shared_ptr<NrbfArray>>
        data_;
};

} // namespace platform
