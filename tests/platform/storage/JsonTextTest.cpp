#include "platform/storage/JsonText.h"
#include "platform/services/AccountSettings.h"

#include <gtest/gtest.h>

using platform::maxJsonDepth;
using platform::parseJsonText;

namespace {

/// `depth` arrays, one inside the other, inside {"key": ...}: valid JSON one level deeper than `depth`.
std::string nested(int depth, const std::string& key = "ads") {
    return "{\"" + key + "\": " + std::string(std::size_t(depth), '[') + std::string(std::size_t(depth), ']') + "}";
}

/// {"key": {"a": {"a": ... 1}}}, `depth` objects deep below the key.
std::string nestedObjects(int depth, const std::string& key = "ads") {
    std::string text = "{\"" + key + "\": ";
    for (int i = 0; i < depth; ++i) text += "{\"a\": ";
    return text + "1" + std::string(std::size_t(depth) + 1, '}');
}

} // namespace

TEST(JsonText, NestingPastTheLimitCountsAsDamaged) {
    struct Case {
        std::string text;
        bool readable;
    };
    const Case cases[] = {
        {nested(maxJsonDepth - 1), true},
        {nested(maxJsonDepth), false},
        {nested(200'000), false},
        // Brackets inside texts, escaped quotes included, are not nesting.
        {"{\"a\": \"" + std::string(200, '[') + "\\\"" + std::string(200, '{') + "\"}", true},
        {"[" + std::string(100, '{'), false}, // unfinished and deep
        {"{\"a\": ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        const auto json = parseJsonText(c.text);
        EXPECT_EQ(!json.is_discarded(), c.readable);
    }
    EXPECT_FALSE(parseJsonText("{\n // a comment\n \"a\": 1}", true).is_discarded());
}

TEST(JsonText, ADeeplyNestedAccountOverrideIsABrokenFile) {
    // It used to overflow the stack while the section was merged into the settings.
    platform::AccountSettings settings;
    try {
        platform::AccountSettings::apply(settings, nestedObjects(100'000), "/data/account.json");
        ADD_FAILURE() << "read";
    } catch (const platform::SettingsError& e) { EXPECT_STREQ(e.what(), "/data/account.json: not readable JSON"); }
    EXPECT_EQ(settings, platform::AccountSettings());
    platform::AccountSettings::apply(settings, nestedObjects(20), "/data/account.json");
    EXPECT_EQ(settings.otherSections["ads"]["a"]["a"].size(), 1u);
}
