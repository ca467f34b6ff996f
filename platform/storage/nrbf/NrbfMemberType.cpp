/*
 * Names, compares and derives the declared types of the object model. forValue works from the
 * value alone and, for arrays, from the element type they carry; it uses nrbfPrimitiveName to
 * spell the class names of jagged arrays.
 */
#include "platform/storage/nrbf/NrbfMemberType.h"

#include "platform/storage/nrbf/NrbfArray.h"
#include "platform/storage/nrbf/NrbfObject.h"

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

// Compares only the fields that the kind uses, so two String types are equal whatever their
// `primitive` holds.
bool NrbfMemberType::operator==(const NrbfMemberType& other) const {
    if (kind != other.kind) return false;
    switch (kind) {
    case NrbfBinaryType::Primitive:
    case NrbfBinaryType::PrimitiveArray: return primitive == other.primitive;
    case NrbfBinaryType::SystemClass: return className == other.className;
    case NrbfBinaryType::Class: return className == other.className && moduleName == other.moduleName;
    default: return true;
    }
}

NrbfMemberType NrbfMemberType::forValue(const NrbfValue& value) {
    if (auto primitive = value.primitiveType()) return NrbfMemberType::of(*primitive);
    if (value.string()) return NrbfMemberType::string();
    if (const NrbfObject* object = value.object()) {
        // An empty library name is what marks a system class.
        if (object->moduleName.empty()) return NrbfMemberType::systemClass(object->className);
        return NrbfMemberType::userClass(object->className, object->moduleName);
    }
    if (const NrbfArray* array = value.array()) {
        const NrbfMemberType& element = array->elementType;
        // The result is one array level above the element type: Int32 elements give a
        // PrimitiveArray of Int32, and elements that are themselves Byte arrays give the system
        // class "System.Byte[][]".
        switch (element.kind) {
        case NrbfBinaryType::Primitive: return NrbfMemberType::arrayOf(element.primitive);
        case NrbfBinaryType::String: return NrbfMemberType::stringArray();
        case NrbfBinaryType::Object: return NrbfMemberType::objectArray();
        case NrbfBinaryType::PrimitiveArray:
            return NrbfMemberType::systemClass("System." + std::string(nrbfPrimitiveName(element.primitive)) + "[][]");
        case NrbfBinaryType::StringArray: return NrbfMemberType::systemClass("System.String[][]");
        case NrbfBinaryType::ObjectArray: return NrbfMemberType::systemClass("System.Object[][]");
        // Deeper nesting adds one more pair of brackets: "System.Byte[][]" elements give
        // "System.Byte[][][]".
        case NrbfBinaryType::SystemClass: return NrbfMemberType::systemClass(element.className + "[]");
        case NrbfBinaryType::Class: return NrbfMemberType::userClass(element.className + "[]", element.moduleName);
        }
    }
    // Each element kind listed in NrbfBinaryType has returned above, so an array with one of them
    // does not get here; a null does.
    throw std::invalid_argument("a null member needs a declared type");
}

} // namespace platform
