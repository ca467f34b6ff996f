/*
 * Builds arrays of non-primitive elements and counts the elements of either storage, chosen by the
 * element type.
 */
#include "platform/storage/nrbf/NrbfArray.h"

#include <stdexcept>

namespace platform {

std::shared_ptr<NrbfArray> NrbfArray::of(NrbfMemberType elementType, std::vector<NrbfValue> elements) {
    // For this kind size() looks only in `primitives`, so values put in `elements` would not be
    // counted.
    if (elementType.kind == NrbfBinaryType::Primitive)
        throw std::invalid_argument("an array of primitives holds its values in `primitives`");
    auto array = std::make_shared<NrbfArray>();
    array->elementType = std::move(elementType);
    array->elements = std::move(elements);
    return array;
}

std::size_t NrbfArray::size() const {
    if (isPrimitive()) return std::visit([](const auto& values) { return values.size(); }, primitives);
    return elements.size();
}

} // namespace platform
