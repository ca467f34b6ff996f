/*
 * Answers what kind of value is held. An accessor asked for another kind gives nullptr, an empty
 * optional or an empty shared pointer, so callers can test kinds by calling them in turn.
 */
#include "platform/storage/nrbf/NrbfValue.h"

namespace platform {

bool NrbfValue::isNull() const { return std::holds_alternative<std::monostate>(data_); }

std::optional<NrbfPrimitive> NrbfValue::primitiveType() const {
    return std::visit(
        [](const auto& value) -> std::optional<NrbfPrimitive> {
            using T = std::decay_t<decltype(value)>;
            // Null and the shared_ptr alternatives do not satisfy the concept and give nothing.
            if constexpr (NrbfPrimitiveType<T>)
                return nrbfPrimitiveOf<T>();
            else
                return std::nullopt;
        },
        data_);
}

const std::string* NrbfValue::string() const { return sharedString().get(); }

const std::shared_ptr<const std::string>& NrbfValue::sharedString() const {
    // A static empty pointer lets the function return a reference even when no string is held;
    // sharedObject() and sharedArray() do the same.
    static const std::shared_ptr<const std::string> none;
    const auto* text = std::get_if<std::shared_ptr<const std::string>>(&data_);
    return text ? *text : none;
}

const NrbfObject* NrbfValue::object() const { return sharedObject().get(); }

const std::shared_ptr<NrbfObject>& NrbfValue::sharedObject() const {
    static const std::shared_ptr<NrbfObject> none;
    const auto* object = std::get_if<std::shared_ptr<NrbfObject>>(&data_);
    return object ? *object : none;
}

const NrbfArray* NrbfValue::array() const { return sharedArray().get(); }

const std::shared_ptr<NrbfArray>& NrbfValue::sharedArray() const {
    static const std::shared_ptr<NrbfArray> none;
    const auto* array = std::get_if<std::shared_ptr<NrbfArray>>(&data_);
    return array ? *array : none;
}

} // namespace platform
