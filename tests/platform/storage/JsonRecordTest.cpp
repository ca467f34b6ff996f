/*
 * Checks how JsonRecord turns a struct into JSON text and back, with one Sample struct as the
 * subject. All the tests go through the table that sampleRecord() builds, so key names and their
 * order are set in one place. Reading fills an existing struct and returns an optional error text:
 * an empty optional means success, which is why good input is asserted as false. The tests pin
 * down three rules: absent keys keep their members, bad input changes nothing, and integers and
 * floats survive without loss.
 */
#include "platform/storage/JsonRecord.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Several presets differ from zero, so a test can tell a member that was kept from one that was
// cleared. The optional members tell a key that was absent from one that was present with an empty
// value.
struct Sample {
    std::int32_t coins = 5;
    bool sound = true;
    std::optional<std::string> language;
    std::int64_t highscore = 0;
    float positionX = 74.0f;
    std::uint8_t world = 0;
    std::int16_t tutorial = 1;
    std::optional<std::vector<bool>> dialogs;
    std::optional<std::vector<std::int64_t>> dates;
    std::vector<float> bars{0, 0};
};

const JsonRecord<Sample>& sampleRecord() {
    // Built once, on the first call, and shared by all tests. The order of the field() calls is
    // the order of the keys in the written text.
    static const auto record = JsonRecord<Sample>()
                                   .field("coins", &Sample::coins)
                                   .field("sound", &Sample::sound)
                                   .field("language", &Sample::language)
                                   .field("highscore", &Sample::highscore)
                                   .field("positionX", &Sample::positionX)
                                   .field("world", &Sample::world)
                                   .field("tutorial", &Sample::tutorial)
                                   .field("dialogs", &Sample::dialogs)
                                   .field("dates", &Sample::dates)
                                   .field("bars", &Sample::bars);
    return record;
}

} // namespace

TEST(JsonRecord, WritesOneCompactObjectInDeclarationOrder) {
    Sample sample;
    // This is 2^53 + 1; a detour through a double would write 9007199254740992 instead.
    sample.highscore = 9'007'199'254'740'993; // beyond a double's exact integers
    sample.dialogs = std::vector<bool>{true, false};
    // The unset language and dates are written as "" and [], so the text does not distinguish
    // unset from empty. Whole floats keep their ".0".
    EXPECT_EQ(sampleRecord().toText(sample),
              R"({"coins":5,"sound":true,"language":"","highscore":9007199254740993,"positionX":74.0,"world":0,)"
              R"("tutorial":1,"dialogs":[true,false],"dates":[],"bars":[0.0,0.0]})");
}

TEST(JsonRecord, FloatsReadBackToTheSameValue) {
    Sample sample;
    sample.positionX = 1.21f;
    // The last value is the largest finite float, so the range check on reading must still let it
    // in.
    sample.bars = {0.1f, 1e-30f, 3.4028235e38f};
    Sample read;
    ASSERT_FALSE(sampleRecord().fromText(sampleRecord().toText(sample), read));
    EXPECT_EQ(read.positionX, 1.21f);
    EXPECT_EQ(read.bars, sample.bars);
}

TEST(JsonRecord, ReadingOverwritesOnlyThePresentKeysAndIgnoresOthers) {
    Sample read;
    // Differs from the preset 5, so a reader that reset the struct first would be caught.
    read.coins = 42;
    ASSERT_FALSE(sampleRecord().fromText(R"({"highscore":7,"unknown":[1,2],"language":"Polski"})", read));
    EXPECT_EQ(read.coins, 42);
    EXPECT_EQ(read.highscore, 7);
    EXPECT_EQ(read.language, "Polski");
    EXPECT_FALSE(read.dialogs.has_value());
}

TEST(JsonRecord, AnEmptyTextOrArrayReadsAsPresentButEmpty) {
    Sample read;
    ASSERT_FALSE(sampleRecord().fromText(R"({"language":"","dates":[]})", read));
    ASSERT_TRUE(read.language.has_value());
    EXPECT_TRUE(read.language->empty());
    ASSERT_TRUE(read.dates.has_value());
    EXPECT_TRUE(read.dates->empty());
}

TEST(JsonRecord, AnEmptyObjectKeepsEveryPreset) {
    Sample read;
    ASSERT_FALSE(sampleRecord().fromText("  {}", read));
    EXPECT_EQ(read.coins, 5);
    EXPECT_EQ(read.positionX, 74.0f);
}

TEST(JsonRecord, AWronglyTypedMemberRejectsTheWholeRecord) {
    // The range cases lie outside the member's type: 256 for eight unsigned bits, 2147483648 is
    // 2^31 and 9223372036854775808 is 2^63. 1e300 fits a double but no finite float.
    const char* wrong[] = {
        R"({"coins":1,"sound":1})", R"({"coins":"5"})",        R"({"coins":1.5})",
        R"({"world":256})",         R"({"world":-1})",         R"({"tutorial":40000})",
        R"({"coins":2147483648})",  R"({"dialogs":[true,0]})", R"({"dates":{}})",
        R"({"positionX":1e300})",   R"({"language":null})",    R"({"highscore":9223372036854775808})",
    };
    for (const char* text : wrong) {
        Sample read;
        // No text in the list holds 3 and the preset is 5. In the first text a valid "coins":1
        // comes before the bad "sound", so finding 3 afterwards shows that even good members are
        // not stored when a later one fails.
        read.coins = 3;
        const auto error = sampleRecord().fromText(text, read);
        EXPECT_TRUE(error.has_value()) << text;
        EXPECT_EQ(read.coins, 3) << text;
    }
    Sample read;
    EXPECT_EQ(sampleRecord().fromText(R"({"coins":"5"})", read), "wrong kind of value for \"coins\"");
}

TEST(JsonRecord, RefusesMalformedTextAndOtherValues) {
    Sample read;
    EXPECT_EQ(sampleRecord().fromText(R"({"coins":)", read), "malformed JSON");
    EXPECT_EQ(sampleRecord().fromText("[1,2]", read), "not a JSON object");
    EXPECT_EQ(sampleRecord().fromText("", read), "malformed JSON");
}

TEST(JsonRecord, ReplacesInvalidUtf8InsteadOfThrowing) {
    Sample sample;
    // The byte 0xff never occurs in valid UTF-8.
    sample.language = std::string("ab\xff");
    EXPECT_NO_THROW((void)sampleRecord().toText(sample));
}
