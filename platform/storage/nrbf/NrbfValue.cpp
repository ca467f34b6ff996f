#include "platform/storage/nrbf/NrbfValue.h"

#include <stdexcept>

namespace platform {

std::string_view nrbfPrimitiveName(NrbfPrimitive type) {
    switch (type) {
    case NrbfPrimitive::Boolean: return "Boolean";
    case NrbfPrimitive::Byte: return "Byte";
    case NrbfPrimitive::Double: return "Double";
    case NrbfPrimitive::Int16: return "Int16";
    case NrbfPrimitive::Int32: return "Int32";
    case NrbfPrimitive::Int64: return "Int64";
    case NrbfPrimitive::SByte: return "SByte";
    case NrbfPrimitive::Single: return "Single";
    case NrbfPrimitive::UInt16: return "UInt16";
    case NrbfPrimitive::UInt32: return "UInt32";
    case NrbfPrimitive::UInt64: return "UInt64";
    }
    return "Unknown";
}

bool NrbfMemberType::operator==(const NrbfMemberType& other) const {
    if (kind != other.kind) return false;
    switch (kind) {
    case NrbfBinaryType::Primitive:
    case NrbfBinaryType::PrimitiveArray: return primitive == other.primitive;
    case NrbfBinaryType::SystemClass: return className == other.className;
    case NrbfBinaryType::Class: return className == other.className && libraryName == other.libraryName;
    default: return true;
    }
}

bool NrbfValue::isNull() const { return std::holds_alternative<std::monostate>(data_); }

std::optional<NrbfPrimitive> NrbfValue::primitiveType() const {
    return std::visit(
        [](const auto& value) -> std::optional<NrbfPrimitive> {
            using T = std::decay_t<decltype(value)>;
            if constexpr (NrbfPrimitiveType<T>) return nrbfPrimitiveOf<T>();
            else return std::nullopt;
        },
        data_);
}

const std::string* NrbfValue::string() const { return sharedString().get(); }

const std::shared_ptr<const std::string>& NrbfValue::sharedString() const {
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

std::shared_ptr<NrbfObject> NrbfObject::make(std::string className, std::string libraryName) {
    auto object = std::make_shared<NrbfObject>();
    object->className = std::move(className);
    object->libraryName = std::move(libraryName);
    return object;
}

NrbfObject& NrbfObject::add(std::string name, NrbfMemberType type, NrbfValue value) {
    members.push_back({std::move(name), std::move(type), std::move(value)});
    return *this;
}

NrbfObject& NrbfObject::add(std::string name, NrbfValue value) {
    NrbfMemberType type = nrbfTypeOf(value);
    return add(std::move(name), std::move(type), std::move(value));
}

const NrbfMember* NrbfObject::find(std::string_view name) const {
    for (const NrbfMember& member : members)
        if (member.name == name) return &member;
    return nullptr;
}

const NrbfValue& NrbfObject::get(std::string_view name) const {
    static const NrbfValue null;
    const NrbfMember* member = find(name);
    return member ? member->value : null;
}

std::shared_ptr<NrbfArray> NrbfArray::of(NrbfMemberType elementType, std::vector<NrbfValue> elements) {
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

NrbfMemberType nrbfTypeOf(const NrbfValue& value) {
    if (auto primitive = value.primitiveType()) return NrbfMemberType::of(*primitive);
    if (value.string()) return NrbfMemberType::string();
    if (const NrbfObject* object = value.object()) {
        if (object->libraryName.empty()) return NrbfMemberType::systemClass(object->className);
        return NrbfMemberType::userClass(object->className, object->libraryName);
    }
    if (const NrbfArray* array = value.array()) {
        const NrbfMemberType& element = array->elementType;
        switch (element.kind) {
        case NrbfBinaryType::Primitive: return NrbfMemberType::arrayOf(element.primitive);
        case NrbfBinaryType::String: return NrbfMemberType::stringArray();
        case NrbfBinaryType::Object: return NrbfMemberType::objectArray();
        case NrbfBinaryType::PrimitiveArray:
            return NrbfMemberType::systemClass("System." + std::string(nrbfPrimitiveName(element.primitive)) + "[][]");
        case NrbfBinaryType::StringArray: return NrbfMemberType::systemClass("System.String[][]");
        case NrbfBinaryType::ObjectArray: return NrbfMemberType::systemClass("System.Object[][]");
        case NrbfBinaryType::SystemClass: return NrbfMemberType::systemClass(element.className + "[]");
        case NrbfBinaryType::Class: return NrbfMemberType::userClass(element.className + "[]", element.libraryName);
        }
    }
    throw std::invalid_argument("a null member needs a declared type");
}

} // namespace platform
