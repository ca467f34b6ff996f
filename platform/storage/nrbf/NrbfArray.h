#pragma once

#include "platform/storage/nrbf/NrbfValue.h"

#include <memory>
#include <variant>
#include <vector>

namespace platform {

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

template <NrbfPrimitiveType T>
std::shared_ptr<NrbfArray> NrbfArray::ofPrimitives(std::vector<T> values) {
    auto array = std::make_shared<NrbfArray>();
    array->elementType = NrbfMemberType::of(nrbfPrimitiveOf<T>());
    array->primitives = std::move(values);
    return array;
}

} // namespace platform
