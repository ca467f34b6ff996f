/*
 * Checks how account settings are merged from the content file and an override file in the data
 * folder, and how broken text is refused. Merging is tested through load() on real files, refusal
 * through apply() on text in memory. Both compare with a default-built AccountSettings, so a
 * changed default in code has to be matched in the content file.
 */
#include "platform/services/AccountSettings.h"
#include "platform/storage/PosixFileSystem.h"
#include "tests/platform/storage/TemporaryFolder.h"

#include <gtest/gtest.h>

using platform::AccountSettings;

TEST(AccountSettings, TheContentFileHoldsTheLocalDefaultsAndTheDataFolderOverridesKeyByKey) {
    platform::PosixFileSystem files;
    platform::test::TemporaryFolder folder;
    const std::string content = std::string(MULVER_SOURCE_CONTENT_DIR) + "/settings/account.json";
    // The two sections added below are held as plain JSON in otherSections; everything else in the
    // content must equal the defaults in code.
    AccountSettings defaults;
    // The connectivity probe's addresses are named in the content; without them the game counts as online.
    defaults.otherSections["connectivity"] = {{"checkUrls", platform::Json::array()}};
    // Every page the menus open is named in the content, and none opens anything until it is set.
    defaults.otherSections["menuLinks"] = {{"likeUs", ""},  {"sequel", ""}, {"social1", ""}, {"social2", ""},
                                           {"website", ""}, {"faq", ""},    {"contact", ""}};
    // The override file does not exist yet, so this also shows that load() accepts its absence.
    EXPECT_EQ(AccountSettings::load(files, content, folder / "account.json"), defaults);

    // The text carries a // comment, so the reader has to accept comments in JSON.
    ASSERT_EQ(files.writeText(folder / "account.json", R"({
        // real values stay out of the content
        "backend": {"baseAddress": "https://backend.example"},
        "gameServices": {"leaderboards": {"leaderboardMoneyLover": {"play": "P"}}},
        "files": {"localizationCacheVector": "000102030405060708090a0b0c0d0e0f"},
        "ads": {"unit": "local"}
    })"),
              platform::FileError::None);
    const AccountSettings merged = AccountSettings::load(files, content, folder / "account.json");
    EXPECT_EQ(merged.backendBaseAddress, "https://backend.example");
    // The override names another key of the same section, so this one keeps its default: merging
    // goes by key, not by whole section.
    EXPECT_EQ(merged.backendCipherKey, AccountSettings().backendCipherKey);
    // The 32 digits give 16 bytes, and the last pair, "0f", lands at index 15.
    EXPECT_EQ(merged.fileCacheVector[15], 0x0f);
    EXPECT_EQ(merged.fileStringVector, AccountSettings().fileStringVector);
    EXPECT_EQ(merged.leaderboardIds.at("leaderboardMoneyLover").play, "P");
    // A section without fields of its own is kept as JSON, whereas an unknown key inside "backend"
    // is an error in the next test.
    EXPECT_EQ(merged.otherSections["ads"]["unit"], "local");
}

TEST(AccountSettings, ABrokenFileNamesItselfAndWhatIsWrong) {
    // Pairs a broken text with a part of the message it must cause. The vectors fail in two ways:
    // "00112233" has only 8 digits, while the one starting with "zz" has the right length but
    // wrong characters.
    const std::pair<const char*, const char*> cases[] = {
        {"{\"backend\": ", "not readable JSON"},
        {"[]", "must be an object"},
        {R"({"backend": {"baseAddress": 5}})", "\"backend.baseAddress\" must be a text"},
        {R"({"backend": {"cipherKey": "short"}})", "\"backend.cipherKey\" needs at least 16 bytes"},
        {R"({"backend": {"cipherVector": "00112233"}})", "\"backend.cipherVector\" must be 32 hexadecimal digits"},
        {R"({"backend": {"cipherVector": "zz112233445566778899aabbccddeeff"}})", "32 hexadecimal digits"},
        {R"({"backend": {"baseAdress": ""}})", "unknown key \"backend.baseAdress\""},
        {R"({"files": {"cipherKey": "short"}})", "\"files.cipherKey\" needs at least 16 bytes"},
        {R"({"files": {"stringFileVector": "0011"}})", "\"files.stringFileVector\" must be 32 hexadecimal digits"},
        {R"({"analytics": {"fileLimitBytes": 10}})", "\"analytics.fileLimitBytes\""},
        {R"({"store": {"products": {"IAP_REMOVE_ADS": true}}})", "\"store.products.IAP_REMOVE_ADS\" must be a text"},
    };
    for (const auto& [text, problem] : cases) {
        AccountSettings settings;
        try {
            // The path given here must come back as the start of the message, so the reader learns
            // which file to mend.
            AccountSettings::apply(settings, text, "/data/account.json");
            ADD_FAILURE() << text;
        } catch (const platform::SettingsError& e) {
            EXPECT_TRUE(std::string(e.what()).starts_with("/data/account.json: ")) << e.what();
            EXPECT_NE(std::string(e.what()).find(problem), std::string::npos) << e.what();
        }
        EXPECT_EQ(settings, AccountSettings()) << text; // nothing half applied
    }
}
