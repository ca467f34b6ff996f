/*
 * Checks how XmlRecord turns a struct into an XML document and back, through one field table
 * shared by the tests. Writing follows the order of the table and leaves out unset optionals;
 * reading changes only the members whose elements are present. Reading returns an optional error
 * text, empty on success, and on an error the target struct stays as it was. The last test goes
 * below the record and checks the text form of single values.
 */
#include "platform/storage/XmlRecord.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Holds both an optional and a plain list, since the two differ when empty: an unset optional has
// no element at all, while a plain list is written even without items.
struct Settings {
    std::int32_t level = 1;
    bool music = true;
    float volume = 0.5f;
    std::optional<std::string> name;
    std::optional<std::vector<std::int16_t>> counts;
    std::vector<std::string> tags;
};

const XmlRecord<Settings>& settingsRecord() {
    // The constructor argument is the name of the root element, and reading refuses a document
    // with another root.
    static const auto record = XmlRecord<Settings>("Settings")
                                   .field("level", &Settings::level)
                                   .field("music", &Settings::music)
                                   .field("volume", &Settings::volume)
                                   .field("name", &Settings::name)
                                   .field("counts", &Settings::counts)
                                   .field("tags", &Settings::tags);
    return record;
}

} // namespace

TEST(XmlRecord, WritesElementsInDeclarationOrderAndLeavesOutAbsentValues) {
    Settings settings;
    settings.tags = {"a<b", "c"};
    // Neither name nor counts is set, so no element appears for them. List items are named after
    // their type, and "<" in a text is escaped.
    EXPECT_EQ(settingsRecord().toText(settings), "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                                 "<Settings>\n"
                                                 "  <level>1</level>\n"
                                                 "  <music>true</music>\n"
                                                 "  <volume>0.5</volume>\n"
                                                 "  <tags>\n"
                                                 "    <string>a&lt;b</string>\n"
                                                 "    <string>c</string>\n"
                                                 "  </tags>\n"
                                                 "</Settings>\n");
}

TEST(XmlRecord, RoundTripsEveryField) {
    Settings settings;
    settings.level = -7;
    settings.music = false;
    settings.volume = 0.1f;
    settings.name = "Mulver & co";
    settings.counts = std::vector<std::int16_t>{1, -2, 32767};
    settings.tags = {};
    Settings read;
    // Must be gone after reading. As absent elements leave their members alone, this works only if
    // the empty tags list was written as an element.
    read.tags = {"old"};
    ASSERT_FALSE(settingsRecord().fromText(settingsRecord().toText(settings), read));
    EXPECT_EQ(read.level, -7);
    EXPECT_FALSE(read.music);
    EXPECT_EQ(read.volume, 0.1f);
    EXPECT_EQ(read.name, "Mulver & co");
    EXPECT_EQ(read.counts, settings.counts);
    EXPECT_TRUE(read.tags.empty());
}

TEST(XmlRecord, ReadsOnlyThePresentElements) {
    Settings read;
    read.level = 9;
    // Spaces around a number are ignored, and so is an element that the table doesn't know.
    ASSERT_FALSE(settingsRecord().fromText("<Settings><volume> 2.5 </volume><other>x</other></Settings>", read));
    EXPECT_EQ(read.level, 9);
    EXPECT_EQ(read.volume, 2.5f);
}

TEST(XmlRecord, RejectsBadValuesWithoutChangingTheRecord) {
    // In turn: a fraction for an int, a word that is no bool, a number above the int32 limit of
    // 2147483647, a bad list item, a wrong root and a root that is never closed.
    for (const char* text : {"<Settings><level>1.5</level></Settings>", "<Settings><music>yes</music></Settings>",
                             "<Settings><level>99999999999</level></Settings>",
                             "<Settings><counts><short>x</short></counts></Settings>", "<Other/>", "<Settings>"}) {
        Settings read;
        read.level = 3;
        EXPECT_TRUE(settingsRecord().fromText(text, read).has_value()) << text;
        EXPECT_EQ(read.level, 3) << text;
    }
}

TEST(XmlRecord, WritesFloatsInSchemaFormRegardlessOfLocale) {
    EXPECT_EQ(XmlText<float>::format(1.21f), "1.21");
    // XML Schema spells the infinities INF and -INF, where printf would give "inf" and "-inf".
    EXPECT_EQ(XmlText<float>::format(-INFINITY), "-INF");
    float value = 0;
    ASSERT_TRUE(XmlText<float>::parse("INF", value));
    EXPECT_EQ(value, INFINITY);
    EXPECT_EQ(XmlText<std::uint8_t>::itemName, "unsignedByte");
}
