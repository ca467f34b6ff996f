/*
 * Builds object graphs, sends them through NrbfWriter and NrbfReader and compares a textual
 * description of both ends; a second half feeds the reader streams laid out byte by byte. The
 * round trips cover values, arrays, shared objects and value types, and what the writer refuses.
 * The hand-built streams start from a common header that names object 1 as the root, so a test's
 * root record has to carry id 1. Refusals are matched by a piece of the error text, so a stream
 * turned down for another reason fails its test. The last tests bound the memory a stream can make
 * the reader hold.
 */
#include "platform/storage/nrbf/NrbfReader.h"
#include "platform/storage/nrbf/NrbfWriter.h"

#include "tests/platform/storage/nrbf/NrbfDescribe.h"
#include "tests/platform/storage/nrbf/NrbfStreamBuilder.h"

#include <chrono>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <malloc.h>

using namespace platform;

namespace {

const std::string library = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// The reader gets the class names a test expects and otherwise default limits. A graph without
// class objects, such as a bare string or byte array, passes with an empty set.
NrbfReadResult roundTrip(const NrbfValue& value, std::set<std::string, std::less<>> allowed) {
    return NrbfReader({.allowedClasses = std::move(allowed)}).read(NrbfWriter::write(value));
}

} // namespace

TEST(NrbfRoundTrip, EveryPrimitiveTypeKeepsItsValue) {
    auto object = NrbfObject::make("AllTypes", library);
    // The last two members state their type: a null has none to deduce, and the short is meant to
    // sit in a member declared as object, not as Int16.
    object->add("b", true)
        .add("u8", std::uint8_t(255))
        .add("i8", std::int8_t(-128))
        .add("i16", std::int16_t(-32768))
        .add("u16", std::uint16_t(65535))
        .add("i32", std::numeric_limits<std::int32_t>::min())
        .add("u32", std::numeric_limits<std::uint32_t>::max())
        .add("i64", std::numeric_limits<std::int64_t>::min())
        .add("u64", std::numeric_limits<std::uint64_t>::max())
        .add("f", 1.21f)
        .add("fNaN", std::numeric_limits<float>::quiet_NaN())
        .add("d", -0.0)
        .add("text", "Grüße, 世界")
        .add("empty", "")
        .add("none", NrbfMemberType::string(), {})
        .add("boxed", NrbfMemberType::object(), std::int16_t(12));
    const auto result = roundTrip(object, {"AllTypes"});
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(test::describe(result.root), test::describe(object));
    // NaN differs from itself and -0.0 equals 0.0, so == could not confirm either value; isnan and
    // signbit can.
    EXPECT_TRUE(std::isnan(*result.root.object()->get("fNaN").as<float>()));
    EXPECT_TRUE(std::signbit(*result.root.object()->get("d").as<double>()));
}

TEST(NrbfRoundTrip, ArraysOfEveryKind) {
    auto inner = NrbfObject::make("Inner", library);
    inner->add("v", 1);
    // One string at index 150 splits the nulls into runs of 150 and 149, so the array mixes null
    // runs with a real element.
    std::vector<NrbfValue> manyNulls(300);
    manyNulls[150] = NrbfValue("middle");
    auto object = NrbfObject::make("Arrays", library);
    // The cases include an array with no elements, an object array of mixed kinds with a null, and
    // a typed member whose array is itself null. The same inner object appears in two arrays and
    // twice in the second.
    object->add("bools", NrbfArray::ofPrimitives<bool>({true, false, true}))
        .add("shorts", NrbfArray::ofPrimitives<std::int16_t>({-1, 2, 3}))
        .add("floats", NrbfArray::ofPrimitives<float>({0.5f, -2.25f}))
        .add("longs", NrbfArray::ofPrimitives<std::int64_t>({}))
        .add("strings", NrbfArray::of(NrbfMemberType::string(), std::move(manyNulls)))
        .add("objects", NrbfArray::of(NrbfMemberType::object(), {inner, "text", 3.5, {}, std::uint8_t(4)}))
        .add("classes", NrbfArray::of(NrbfMemberType::userClass("Inner", library), {inner, {}, inner}))
        .add("nullArray", NrbfMemberType::arrayOf(NrbfPrimitive::Int32), {});
    const auto result = roundTrip(object, {"Arrays", "Inner"});
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(test::describe(result.root), test::describe(object));
    // The shared object stays one object.
    const NrbfArray* classes = result.root.object()->get("classes").array();
    // Compares identity, not content: two equal copies would have equal members but different
    // pointers. Element 1 between them is the null.
    EXPECT_EQ(classes->elements[0].sharedObject(), classes->elements[2].sharedObject());
    // No member type was given for this array, so it was derived from the element type: class
    // Inner becomes Inner[] of the same library.
    EXPECT_EQ(result.root.object()->find("classes")->type, NrbfMemberType::userClass("Inner[]", library));
}

TEST(NrbfRoundTrip, ValueTypesAreWrittenInlineAndReadAsValueTypes) {
    // A .NET enum is serialized as a class with the single member value__. Two separate objects of
    // that class with different values show that the second does not come back as the first.
    auto status = NrbfObject::make("KVOConset", library);
    status->isValueType = true;
    status->add("value__", 2);
    auto other = NrbfObject::make("KVOConset", library);
    other->isValueType = true;
    other->add("value__", 1);
    auto config = NrbfObject::make("Config", library);
    config->add("trackingStatus", status).add("consetStatus", other);
    const auto stream = NrbfWriter::write(config);
    const auto result = NrbfReader({.allowedClasses = {"Config", "KVOConset"}}).read(stream);
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(test::describe(result.root), test::describe(config));
    EXPECT_TRUE(result.root.object()->get("trackingStatus").object()->isValueType);
}

TEST(NrbfRoundTrip, RootsThatAreAStringOrAByteArray) {
    const auto text = roundTrip(NrbfValue("enciphered base64 text"), {});
    ASSERT_TRUE(text.ok()) << text.error;
    EXPECT_EQ(*text.root.string(), "enciphered base64 text");

    const auto bytes = roundTrip(NrbfArray::ofPrimitives<std::uint8_t>({9, 8, 7}), {});
    ASSERT_TRUE(bytes.ok()) << bytes.error;
    EXPECT_EQ(*bytes.root.array()->primitivesAs<std::uint8_t>(), (std::vector<std::uint8_t>{9, 8, 7}));
}

TEST(NrbfRoundTrip, AWholeWorldOfByteColumns) {
    std::vector<NrbfValue> columns;
    for (int x = 0; x < 100; ++x) {
        std::vector<std::uint8_t> cells(10'000);
        // The value depends on both column and row, so swapped columns or shifted cells would
        // show. The modulus keeps it within 0 to 101, which fits a byte.
        for (int y = 0; y < 10'000; ++y) cells[std::size_t(y)] = std::uint8_t((x * 31 + y * 7) % 102);
        columns.emplace_back(NrbfArray::ofPrimitives(std::move(cells)));
    }
    auto save = NrbfObject::make("GameSaveData", library);
    save->add("isTutorial", false)
        .add("activeFieldArray", NrbfArray::of(NrbfMemberType::arrayOf(NrbfPrimitive::Byte), columns));

    // The clock covers writing and reading together; building the million cells above is left out.
    const auto start = std::chrono::steady_clock::now();
    const auto stream = NrbfWriter::write(save);
    const auto result = NrbfReader({.allowedClasses = {"GameSaveData"}}).read(stream);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_LT(elapsed, std::chrono::seconds(2));
    // 100 columns of 10,000 bytes are a million bytes of cells alone, so with the records around
    // them the stream must be longer.
    EXPECT_GT(stream.size(), 1'000'000u);

    const NrbfArray* world = result.root.object()->get("activeFieldArray").array();
    ASSERT_EQ(world->elements.size(), 100u);
    const auto* column = world->elements[57].array()->primitivesAs<std::uint8_t>();
    ASSERT_EQ(column->size(), 10'000u);
    // For column 57 and row 9,999 the sum is 1,767 + 69,993 = 71,760, which leaves 54 modulo 102.
    EXPECT_EQ((*column)[9'999], std::uint8_t((57 * 31 + 9'999 * 7) % 102));
}

TEST(NrbfRoundTrip, TheWriterRefusesMembersThatDoNotFitTheirType) {
    auto object = NrbfObject::make("Bad", library);
    // add accepts the mismatch between the declared Int32 and the string; the exception comes from
    // the write.
    object->add("count", NrbfMemberType::of(NrbfPrimitive::Int32), "text");
    EXPECT_THROW(NrbfWriter::write(object), std::invalid_argument);
    // A bare number cannot be the root of a stream, unlike the string and the byte array above.
    EXPECT_THROW(NrbfWriter::write(NrbfValue(5)), std::invalid_argument);
    // Here add itself throws, because a null without a stated type leaves nothing to declare the
    // member as.
    EXPECT_THROW(NrbfObject::make("X")->add("nothing", NrbfValue()), std::invalid_argument);
}

namespace {

// The hand-built streams name their class A, hence the default set. The depth limit is fixed here
// so that these tests do not rest on the reader's own default.
NrbfReadResult readBuilt(const test::NrbfStreamBuilder& builder, std::set<std::string, std::less<>> allowed = {"A"},
                         int maxDepth = 32) {
    return NrbfReader({.allowedClasses = std::move(allowed), .maxDepth = maxDepth}).read(builder.data());
}

test::NrbfStreamBuilder header() {
    test::NrbfStreamBuilder s;
    // Seventeen bytes: the record type, then four 32-bit numbers, the first being the root's id.
    s.bytes({0x00}).int32(1).int32(-1).int32(1).int32(0);
    return s;
}

void expectRefused(const NrbfReadResult& result, std::string_view reason) {
    EXPECT_FALSE(result.ok());
    // The reason may be any part of the message; on a mismatch the whole message is printed.
    EXPECT_NE(result.error.find(reason), std::string::npos) << result.error;
}

} // namespace

TEST(NrbfReader, RefusesAReferenceCycle) {
    // System class A { A self; } whose member refers to the object itself.
    auto s = header();
    s.bytes({0x04}).int32(1).string("A").int32(1).string("self").bytes({0x03}).string("A");
    // The reference names id 1, the very object whose member is being read, so following it would
    // never end.
    s.bytes({0x09}).int32(1).bytes({0x0B});
    expectRefused(readBuilt(s), "cycle");
}

TEST(NrbfReader, RefusesUnknownRecordTypesAndReferences) {
    auto methodCall = header();
    // 0x15 is 21 in decimal, the number the message reports.
    methodCall.bytes({0x15, 0x00, 0x00, 0x00, 0x00});
    expectRefused(readBuilt(methodCall), "unexpected record type 21");

    auto dangling = header();
    dangling.bytes({0x04}).int32(1).string("A").int32(1).string("other").bytes({0x02});
    // No record in the stream has id 77, so the reference is still open when the stream ends.
    dangling.bytes({0x09}).int32(77).bytes({0x0B});
    expectRefused(readBuilt(dangling), "unknown object 77");

    auto noRoot = header();
    // The header promises object 1 and the stream ends at once, so the root itself stays
    // unresolved.
    noRoot.bytes({0x0B});
    expectRefused(readBuilt(noRoot), "unknown object 1");
}

TEST(NrbfReader, ChecksLengthsAgainstTheBytesLeftBeforeAllocating) {
    auto hugePrimitive = header();
    // Claims 2,147,483,647 elements; after the byte for the element type just two bytes remain.
    hugePrimitive.bytes({0x0F}).int32(1).int32(0x7fffffff).bytes({0x09, 0x01, 0x02});
    expectRefused(readBuilt(hugePrimitive), "ends too early");

    auto hugeString = header();
    // Four groups of seven set bits and a last group of 7 make 2^31 - 1, the largest length that
    // passes the range check, with a single character behind it.
    hugeString.bytes({0x06}).int32(1).bytes({0xff, 0xff, 0xff, 0xff, 0x07, 'a'});
    expectRefused(readBuilt(hugeString), "ends too early");

    auto hugeMembers = header();
    // The member count is as large, but one name follows.
    hugeMembers.bytes({0x04}).int32(1).string("A").int32(0x7fffffff).string("a");
    expectRefused(readBuilt(hugeMembers), "ends too early");

    auto badLength = header();
    // With 0x0f as its last group the length becomes 2^32 - 1, so it is refused for its range
    // before the bytes left matter.
    badLength.bytes({0x06}).int32(1).bytes({0xff, 0xff, 0xff, 0xff, 0x0f});
    expectRefused(readBuilt(badLength), "beyond 2^31");

    // A few bytes that claim two billion nulls.
    auto nullBomb = header();
    // A run of nulls takes no bytes per element, so comparing with the bytes left cannot catch it;
    // the limit on the number of values does.
    nullBomb.bytes({0x10}).int32(1).int32(0x7fffffff).bytes({0x0E}).int32(0x7fffffff).bytes({0x0B});
    expectRefused(readBuilt(nullBomb), "more values than allowed");

    auto negative = header();
    // The length is signed in the stream; converted unchecked to an unsigned size, -1 would become
    // an enormous count.
    negative.bytes({0x11}).int32(1).int32(-1);
    expectRefused(readBuilt(negative), "negative array length");
}

TEST(NrbfReader, RefusesExcessiveDepth) {
    auto innermost = NrbfObject::make("A");
    innermost->isValueType = true;
    innermost->add("v", 1);
    std::shared_ptr<NrbfObject> current = innermost;
    // Forty wrappers around the innermost object make 41 levels, between the two limits of 32 and
    // 64 tried below.
    for (int i = 0; i < 40; ++i) {
        auto outer = NrbfObject::make("A");
        // The inner objects are value types, so they nest in the stream itself. The outermost,
        // made when i is 39, is the root and stays an ordinary object.
        outer->isValueType = i < 39;
        outer->add("inner", NrbfMemberType::systemClass("A"), current);
        current = outer;
    }
    const auto stream = NrbfWriter::write(current);
    expectRefused(NrbfReader({.allowedClasses = {"A"}, .maxDepth = 32}).read(stream), "too deep");
    EXPECT_TRUE(NrbfReader({.allowedClasses = {"A"}, .maxDepth = 64}).read(stream).ok());
}

TEST(NrbfReader, RefusesAReferenceToTheWrongKindOfRecord) {
    // A { String name; } whose member refers to a byte array.
    auto s = header();
    s.bytes({0x04}).int32(1).string("A").int32(1).string("name").bytes({0x01});
    // Object 2 follows later in the stream, so its kind is unknown when the reference is read and
    // has to be checked once it is resolved.
    s.bytes({0x09}).int32(2);
    s.bytes({0x0F}).int32(2).int32(1).bytes({0x02, 0x05}).bytes({0x0B});
    expectRefused(readBuilt(s), "does not fit");
}

namespace {

/// Bytes the process holds in its heap now; 0 where the allocator keeps its own books (the sanitizers').
std::size_t heapInUse() { return mallinfo2().uordblks; }

/// A library whose name has `libraryName` bytes; class A of that library with one Byte member whose name has
/// `memberName` bytes and one member of class `B` (a class name of `typeName` bytes); then an object array of
/// `objects` such objects, each after the first a ClassWithId record of ten bytes.
test::NrbfStreamBuilder manyObjectsOfOneClass(std::size_t libraryName, std::size_t memberName, std::size_t typeName,
                                              std::int32_t objects) {
    // Ids: 1 is the array, 2 the library, 10 the first object and 10 + i the later ones, so none
    // collide. The first object is written unconditionally, which requires a count of at least
    // one.
    auto s = header();
    s.bytes({0x0C}).int32(2).string(std::string(libraryName, 'L'));
    s.bytes({0x10}).int32(1).int32(objects);
    s.bytes({0x05}).int32(10).string("A").int32(2).string(std::string(memberName, 'm')).string("b");
    s.bytes({0x00, 0x04, 0x02}).string(std::string(typeName, 'B')).int32(2).int32(2);
    s.bytes({0x07, 0x0A});
    // Each later object names object 10 as the source of its class description and then gives just
    // its two values, a byte and a null. The long names therefore occur once in the stream.
    for (std::int32_t i = 1; i < objects; ++i) s.bytes({0x01}).int32(10 + i).int32(10).bytes({0x07, 0x0A});
    s.bytes({0x0B});
    return s;
}

} // namespace

TEST(NrbfReader, ObjectsOfOneClassShareItsMetadata) {
    // Every object held its own copy of its class's names: a few kilobytes of stream held tens of megabytes.
    struct Case {
        const char* what;
        std::size_t libraryName, memberName, typeName;
    };
    // Each case makes one name 20,000 bytes long. Copied into 3,000 objects it would take 60 MB,
    // while the stream is about 53 KB and the bound below about 6.8 MB.
    for (const Case& c : {Case{"a long member name", 1, 20'000, 1}, Case{"a long library name", 20'000, 1, 1},
                          Case{"a long member type", 1, 1, 20'000}}) {
        SCOPED_TRACE(c.what);
        const auto stream = manyObjectsOfOneClass(c.libraryName, c.memberName, c.typeName, 3'000);
        const std::size_t before = heapInUse();
        const auto result = readBuilt(stream, {"A"});
        // The subtraction is clamped at zero, since the heap may have shrunk and the sizes are
        // unsigned. Where the allocator reports 0 the bound holds trivially, and the address
        // comparisons below do the checking.
        const std::size_t held = heapInUse() - std::min(before, heapInUse());
        ASSERT_TRUE(result.ok()) << result.error;
        EXPECT_LT(held, 128 * stream.data().size()) << "bytes held for a stream of " << stream.data().size();

        const auto& elements = result.root.array()->elements;
        ASSERT_EQ(elements.size(), 3'000u);
        // The first object came with the full class description and the last merely refers to it,
        // so this pair shows whether the names are shared.
        const NrbfObject& first = *elements.front().object();
        const NrbfObject& last = *elements.back().object();
        EXPECT_EQ(last.members[0].name.size(), c.memberName);
        EXPECT_EQ(last.members[1].type.className.size(), c.typeName);
        EXPECT_EQ(last.moduleName.size(), c.libraryName);
        // Equal addresses mean one stored string; equal text would also pass with a copy per
        // object.
        EXPECT_EQ(&first.members[0].name.str(), &last.members[0].name.str());
        EXPECT_EQ(&first.members[1].type.className.str(), &last.members[1].type.className.str());
        EXPECT_EQ(&first.moduleName.str(), &last.moduleName.str());
    }
}

TEST(NrbfReader, WhatTheModelTakesIsBoundedByTheStreamsSize) {
    // Runs of nulls: 32 bytes that claim four million elements, under the value count a slot file allows.
    auto nullRun = header();
    // 4 << 20 is 4,194,304, exactly the value limit set below, so the count is allowed and the
    // memory bound has to refuse the stream.
    nullRun.bytes({0x10}).int32(1).int32(4 << 20).bytes({0x0E}).int32(4 << 20).bytes({0x0B});
    expectRefused(NrbfReader({.allowedClasses = {}, .maxValues = std::size_t(4) << 20}).read(nullRun.data()),
                  "more memory");

    // Many short runs in many small arrays add up the same way.
    auto manyRuns = header();
    // 200 arrays of 60,000 nulls make 12 million elements from under 3 KB. The value limit of 2^30
    // is far above that, so again memory is the reason.
    manyRuns.bytes({0x10}).int32(1).int32(200);
    for (std::int32_t i = 0; i < 200; ++i)
        manyRuns.bytes({0x10}).int32(2 + i).int32(60'000).bytes({0x0E}).int32(60'000);
    manyRuns.bytes({0x0B});
    expectRefused(NrbfReader({.allowedClasses = {}, .maxValues = std::size_t(1) << 30}).read(manyRuns.data()),
                  "more memory");

    // A stream of the same shape and honest size reads.
    auto honest = header();
    // These runs have a one-byte count, at most 255: three of 255 and one of 235 (0xEB) make the
    // 1,000 elements.
    honest.bytes({0x10}).int32(1).int32(1'000).bytes({0x0D, 0xFF, 0x0D, 0xFF, 0x0D, 0xFF, 0x0D, 0xEB});
    honest.bytes({0x0B});
    const auto result = readBuilt(honest, {});
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.root.array()->elements.size(), 1'000u);
}
