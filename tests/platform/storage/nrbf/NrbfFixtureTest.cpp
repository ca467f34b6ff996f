/*
 * Tests the NRBF reader and writer against each other's common ground: a byte stream put together
 * by hand and a model of the same content built by holderModel(). Reading the stream must give the
 * model, and writing the model must give the stream, byte for byte. The remaining tests change the
 * stream or the options to check what the reader refuses: cut-off input and classes that are not
 * allowed. It also has to stop at the end marker and report how far it read.
 */
#include "platform/storage/nrbf/NrbfReader.h"
#include "platform/storage/nrbf/NrbfWriter.h"

#include "tests/platform/storage/nrbf/NrbfDescribe.h"
#include "tests/platform/storage/nrbf/NrbfFixture.h"

#include <gtest/gtest.h>

using namespace platform;
using platform::test::fixtureLibrary;

namespace {

// Both classes of the fixture have to be listed, as the reader refuses a stream with a class that
// is not.
NrbfReadOptions holderOptions() { return {.allowedClasses = {"Holder", "Sample"}}; }

// Builds the content that holderFixture() describes. Names, types and the order of the add() calls
// must follow the fixture, since the writer's output is compared with it byte by byte.
NrbfValue holderModel() {
    const std::string library(fixtureLibrary);
    auto a = NrbfObject::make("Sample", library);
    a->add("count", 5)
        .add("name", "Mulver")
        .add("flag", true)
        .add("data", NrbfArray::ofPrimitives<std::uint8_t>({1, 2, 3}))
        .add("missing", NrbfMemberType::string(), {});
    auto b = NrbfObject::make("Sample", library);
    // Same members, in the same order and of the same types as in a: the fixture stores this
    // object by referring to a's class description. A null value carries no type, so data and
    // missing state theirs explicitly.
    b->add("count", 7)
        .add("name", "Digger")
        .add("flag", false)
        .add("data", NrbfMemberType::arrayOf(NrbfPrimitive::Byte), {})
        .add("missing", NrbfMemberType::string(), {});
    // One value used for both the first and the last name, because the fixture stores the last one
    // as a reference to the first.
    const NrbfValue x("x");
    auto holder = NrbfObject::make("Holder", library);
    holder
        ->add("columns",
              NrbfArray::of(
                  NrbfMemberType::arrayOf(NrbfPrimitive::Byte),
                  {NrbfArray::ofPrimitives<std::uint8_t>({1, 2}), {}, {}, NrbfArray::ofPrimitives<std::uint8_t>({3})}))
        .add("a", a)
        .add("b", b)
        .add("names", NrbfArray::of(NrbfMemberType::string(), {x, {}, {}, x}));
    return holder;
}

} // namespace

TEST(NrbfFixture, TheReaderReadsTheHandMadeStream) {
    const auto stream = test::holderFixture();
    const auto result = NrbfReader(holderOptions()).read(stream);
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.bytesRead, stream.size());

    const NrbfObject* holder = result.root.object();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->className, "Holder");
    EXPECT_EQ(holder->moduleName, fixtureLibrary);
    // The member is declared by the name of a system class, although the array it holds has
    // elements of the type byte[].
    EXPECT_EQ(holder->find("columns")->type, NrbfMemberType::systemClass("System.Byte[][]"));

    const NrbfArray* columns = holder->get("columns").array();
    ASSERT_NE(columns, nullptr);
    // The stream packs the two nulls in the middle into a single record, which has to unfold into
    // two elements.
    ASSERT_EQ(columns->elements.size(), 4u);
    EXPECT_EQ(*columns->elements[0].array()->primitivesAs<std::uint8_t>(), (std::vector<std::uint8_t>{1, 2}));
    EXPECT_TRUE(columns->elements[1].isNull());
    EXPECT_TRUE(columns->elements[2].isNull());
    EXPECT_EQ(*columns->elements[3].array()->primitivesAs<std::uint8_t>(), (std::vector<std::uint8_t>{3}));

    const NrbfObject* a = holder->get("a").object();
    const NrbfObject* b = holder->get("b").object();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->get("count").as<std::int32_t>(), 5);
    EXPECT_EQ(*a->get("name").string(), "Mulver");
    EXPECT_EQ(a->get("flag").as<bool>(), true);
    EXPECT_EQ(a->get("data").array()->size(), 3u);
    EXPECT_TRUE(a->get("missing").isNull());
    EXPECT_EQ(b->get("count").as<std::int32_t>(), 7);
    EXPECT_EQ(*b->get("name").string(), "Digger");
    EXPECT_TRUE(b->get("data").isNull());
    EXPECT_FALSE(a->isValueType);

    const NrbfArray* names = holder->get("names").array();
    ASSERT_EQ(names->elements.size(), 4u);
    // Compares the shared pointers and not the texts, so two equal copies of "x" would fail.
    EXPECT_EQ(names->elements[0].sharedString(), names->elements[3].sharedString()); // one shared string
}

TEST(NrbfFixture, TheWriterWritesTheSameBytesAsThePlatformSerializer) {
    // An exact match also fixes the object ids and the order of the records, which a mere round
    // trip would not notice.
    EXPECT_EQ(NrbfWriter::write(holderModel()), test::holderFixture());
}

TEST(NrbfFixture, ReadingTheFixtureGivesTheModelItWasMadeFrom) {
    const auto result = NrbfReader(holderOptions()).read(test::holderFixture());
    ASSERT_TRUE(result.ok()) << result.error;
    // The description doesn't show whether strings are shared; the first test checks that.
    EXPECT_EQ(test::describe(result.root), test::describe(holderModel()));
}

TEST(NrbfFixture, EveryTruncationIsRefused) {
    const auto stream = test::holderFixture();
    const NrbfReader reader(holderOptions());
    // Runs from the empty stream up to the one that lacks only its last byte, the end marker, so
    // even complete data without the marker is refused.
    for (std::size_t length = 0; length < stream.size(); ++length) {
        const auto result = reader.read(std::span(stream.data(), length));
        EXPECT_FALSE(result.ok()) << "length " << length;
    }
}

TEST(NrbfFixture, BytesAfterTheMessageEndAreNotRead) {
    auto stream = test::holderFixture();
    const auto size = stream.size();
    // Added after the end marker; reading must still succeed and count only the original bytes.
    stream.insert(stream.end(), {0xde, 0xad, 0xbe, 0xef});
    const auto result = NrbfReader(holderOptions()).read(stream);
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.bytesRead, size);
}

TEST(NrbfFixture, AClassOffTheAllowListIsRefused) {
    // The root class is allowed and only the nested Sample is not. That is enough to fail the
    // whole read, and the root stays null instead of holding a partial model.
    const auto result = NrbfReader({.allowedClasses = {"Holder"}}).read(test::holderFixture());
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.error.find("class not allowed: Sample"), std::string::npos) << result.error;
    EXPECT_TRUE(result.root.isNull());
}
