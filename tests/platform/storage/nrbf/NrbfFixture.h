#pragma once

#include "tests/platform/storage/nrbf/NrbfStreamBuilder.h"

#include <vector>

namespace platform::test {

inline constexpr std::string_view fixtureLibrary =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

/// The stream the platform's serializer writes for
///
///     class Holder { byte[][] columns; Sample a; Sample b; string[] names; }
///     class Sample { int count; string name; bool flag; byte[] data; string missing; }
///
/// with columns = {{1, 2}, null, null, {3}}, a = {5, "Mulver", true, {1, 2, 3}, null},
/// b = {7, "Digger", false, null, null} and names = {"x", null, null, the same "x"}.
inline std::vector<std::uint8_t> holderFixture() {
    NrbfStreamBuilder s;
    // SerializationHeaderRecord: RootId 1, HeaderId -1, version 1.0.
    s.bytes({0x00}).int32(1).int32(-1).int32(1).int32(0);
    // BinaryLibrary 2.
    s.bytes({0x0C}).int32(2).string(fixtureLibrary);
    // ClassWithMembersAndTypes: object 1, "Holder", 4 members.
    s.bytes({0x05}).int32(1).string("Holder").int32(4).string("columns").string("a").string("b").string("names");
    s.bytes({0x03, 0x04, 0x04, 0x06});                     // SystemClass, Class, Class, StringArray
    s.string("System.Byte[][]");                           // columns: system class name
    s.string("Sample").int32(2).string("Sample").int32(2); // a and b: ClassTypeInfo
    s.int32(2);                                            // LibraryId
    s.bytes({0x09}).int32(3).bytes({0x09}).int32(4).bytes({0x09}).int32(5).bytes({0x09}).int32(6);
    // BinaryArray 3: jagged, rank 1, length 4, of PrimitiveArray Byte.
    s.bytes({0x07}).int32(3).bytes({0x01}).int32(1).int32(4).bytes({0x07, 0x02});
    s.bytes({0x09}).int32(7).bytes({0x0D, 0x02}).bytes({0x09}).int32(8);
    // ClassWithMembersAndTypes: object 4, "Sample", 5 members.
    s.bytes({0x05}).int32(4).string("Sample").int32(5);
    s.string("count").string("name").string("flag").string("data").string("missing");
    s.bytes({0x00, 0x01, 0x00, 0x07, 0x01}); // Primitive, String, Primitive, PrimitiveArray, String
    s.bytes({0x08, 0x01, 0x02});             // Int32, Boolean, Byte
    s.int32(2);
    s.int32(5).bytes({0x06}).int32(9).string("Mulver").bytes({0x01}).bytes({0x09}).int32(10).bytes({0x0A});
    // ClassWithId: object 5 with the metadata of object 4.
    s.bytes({0x01}).int32(5).int32(4);
    s.int32(7).bytes({0x06}).int32(11).string("Digger").bytes({0x00}).bytes({0x0A}).bytes({0x0A});
    // ArraySingleString 6: "x", two nulls, a reference to the same "x".
    s.bytes({0x11}).int32(6).int32(4).bytes({0x06}).int32(12).string("x").bytes({0x0D, 0x02}).bytes({0x09}).int32(12);
    // ArraySinglePrimitive 7, 8 and 10 of Byte.
    s.bytes({0x0F}).int32(7).int32(2).bytes({0x02, 0x01, 0x02});
    s.bytes({0x0F}).int32(8).int32(1).bytes({0x02, 0x03});
    s.bytes({0x0F}).int32(10).int32(3).bytes({0x02, 0x01, 0x02, 0x03});
    s.bytes({0x0B}); // MessageEnd
    return s.data();
}

} // namespace platform::test
