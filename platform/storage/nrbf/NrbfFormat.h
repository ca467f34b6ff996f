/*
 * Holds the record and array numbers of the binary format as one-byte enums, and gives the width
 * in bytes of each primitive's value.
 */
#pragma once

#include "platform/storage/nrbf/NrbfMemberType.h"

#include <cstddef>
#include <cstdint>

namespace platform {

/// RecordTypeEnumeration of [MS-NRBF] 2.1.2.1.
enum class NrbfRecord : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

/// BinaryArrayTypeEnumeration of [MS-NRBF] 2.4.1.1; this model uses the single-dimension forms.
enum class NrbfArrayKind : std::uint8_t { Single = 0, Jagged = 1 };

/// The size of a primitive's value in a stream.
constexpr std::size_t nrbfPrimitiveSize(NrbfPrimitive type) {
    // There is no default, so a compiler that warns of unhandled enumerators points here when
    // NrbfPrimitive grows.
    switch (type) {
    case NrbfPrimitive::Boolean:
    case NrbfPrimitive::Byte:
    case NrbfPrimitive::SByte: return 1;
    case NrbfPrimitive::Int16:
    case NrbfPrimitive::UInt16: return 2;
    case NrbfPrimitive::Int32:
    case NrbfPrimitive::UInt32:
    case NrbfPrimitive::Single: return 4;
    case NrbfPrimitive::Int64:
    case NrbfPrimitive::UInt64:
    case NrbfPrimitive::Double: return 8;
    }
    // Reached only by a number cast to NrbfPrimitive that names no enumerator, such as 3. A caller
    // that divides by the size must rule out 0 first.
    return 0;
}

} // namespace platform
