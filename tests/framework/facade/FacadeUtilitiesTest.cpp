/*
 * Covers the facade's smaller services: user and device ids, the country code, typed settings and
 * resource lookup. The tests call KVO's functions and check the results in memory, in the captured
 * log or by reading the data folder afresh. The source of the device id is process-wide, so tests
 * that replace it end by setting an empty one, which brings back the identifier kept in the data
 * folder.
 */
#include "platform/core/Random.h"
#include "tests/framework/facade/FacadeFixture.h"
#include "tests/support/LogCapture.h"

#include <filesystem>

using FacadeUtilities = FacadeFixture;

TEST_F(FacadeUtilities, AUserIdIsKeptOnlyWhenLongerThanFiveCharacters) {
    struct Case {
        std::string stored;
        bool kept;
    };
    // Six characters are kept, five are not. A shorter id is replaced by a generated one, so
    // userId then differs from the stored text.
    for (const Case& c : {Case{"abcdef", true}, Case{"abcde", false}, Case{"", false}}) {
        // The values go in through setUp, so they are in place when the creation hook runs.
        auto& facade = makeFacade(false, [&](TestFacade& f) {
            f.hasConfig = true;
            f.userId = c.stored;
        });
        facade.attachID();
        EXPECT_EQ(facade.userId == c.stored, c.kept) << c.stored;
        EXPECT_EQ(KVO::UserUniqueID(), facade.userId);
        facade.object().destroy();
        frame();
    }
}

TEST_F(FacadeUtilities, ANewUserIdIsDevicePartTimePartAndEightRandomCharacters) {
    KVO::setDeviceIdSource([] { return std::string("ab-c.d,e_fgh"); });
    clock->set(1'700'000'000'000);
    // A fixed seed keeps the random part from changing between runs.
    platform::Random::shared().seed(3);
    const std::string id = KVO::generateString();
    // The prefix has 8 characters; 5 from the device id, 8 from the time and 8 random ones make
    // the other 21, so 29 in all.
    ASSERT_EQ(id.size(), 8u + 21u);
    EXPECT_EQ(id.substr(0, 8), "KVO_AND_");
    // The punctuation is dropped before the first five characters are taken: ab-c.d,e becomes
    // abcde.
    EXPECT_EQ(id.substr(8, 5), "abcde");
    // Eight digits of the clock's value, from the second on: 1700000000000 gives 70000000.
    EXPECT_EQ(id.substr(13, 8), "70000000");
    EXPECT_EQ(id.substr(21).find_first_not_of("abcdefghijklmnouqprstxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"),
              std::string::npos);

    KVO::setDeviceIdSource({});
}

TEST_F(FacadeUtilities, WithoutADeviceIdentifierTheUserIdIsTheMarkerTextAndIsKept) {
    KVO::setDeviceIdSource([] { return std::string(); });
    EXPECT_EQ(KVO::generateString(), "WRONG_UNIQUE_ID");
    auto& facade = makeFacade(false, [](TestFacade& f) { f.hasConfig = true; });
    facade.attachID();
    EXPECT_EQ(facade.userId, "WRONG_UNIQUE_ID");
    // A usable device id is there now, but the marker text has 15 characters and so passes as an
    // id worth keeping.
    KVO::setDeviceIdSource([] { return std::string("ab-c.d,e_fgh"); });
    facade.attachID();
    EXPECT_EQ(facade.userId, "WRONG_UNIQUE_ID") << "longer than five characters: kept from then on";
    KVO::setDeviceIdSource({});
}

TEST_F(FacadeUtilities, TheDeviceIdentifierIsMadeOnceAndKeptInTheDataFolder) {
    KVO::setDeviceIdSource({});
    EXPECT_EQ(KVO::deviceIdentifier(), "") << "no data folder before the facade sets it";
    makeFacade(false);
    const std::string device = KVO::deviceIdentifier();
    // 36 characters is the usual text form of a UUID, 32 digits and 4 dashes. The dashes are
    // erased below because the user id leaves them out.
    EXPECT_EQ(device.size(), 36u) << device;
    EXPECT_TRUE(std::filesystem::exists(dataFolder / KVO::deviceIdFileName));
    EXPECT_EQ(KVO::deviceIdentifier(), device) << "the same on every later start";

    std::string firstFive = device;
    std::erase(firstFive, '-');
    const std::string id = KVO::generateString();
    EXPECT_EQ(id.substr(8, 5), firstFive.substr(0, 5)) << "the user id's device part comes from it";
    // Generated ids have a random tail, so only the device part is compared.
    EXPECT_EQ(KVO::generateString().substr(8, 5), id.substr(8, 5));
}

TEST_F(FacadeUtilities, TheCountryIsDerivedWhenUnsetAndKeptOnceSet) {
    auto& facade = makeFacade(false);
    for (const char* unset : {"unknown", "N/A", ""}) {
        facade.countryCode = unset;
        EXPECT_FALSE(facade.isCountrySet()) << unset;
    }
    facade.countryCode = "PL";
    EXPECT_EQ(facade.getCountry(), "PL");
    facade.countryCode = "unknown";
    // The derived value itself is not checked, only that it was stored in countryCode and logged.
    const std::string derived = facade.getCountry();
    EXPECT_TRUE(facade.isCountrySet());
    EXPECT_TRUE(log.has("Active countryCode: " + derived));
    EXPECT_EQ(KVO::getGameVersion().front(), 'v');
}

TEST_F(FacadeUtilities, PreferenceWritesAreSavedAndBadNamesOrTypesStoreNothing) {
    makeFacade(false);
    // Opens the file anew at each call, so a setting shows up only once it has been written to
    // disk.
    const auto saved = [&] {
        platform::PosixFileSystem files;
        return platform::Preferences(files, dataFolder / KVOPrefs::fileName);
    };
    KVO::settingsSave("lives", 5);
    KVO::settingsSave("speed", 1.5f);
    KVO::settingsSave("name", std::string("mole"));
    // A 64-bit number is stored as an int if it fits. The 1 << 40 used below is 1,099,511,627,776,
    // far above the int limit of 2,147,483,647, and is refused with an error.
    KVO::settingsSave("big", std::int64_t(7));
    EXPECT_EQ(saved().getInt("lives"), 5);
    EXPECT_EQ(saved().getFloat("speed"), 1.5f);
    EXPECT_EQ(saved().getString("name"), "mole");
    EXPECT_EQ(saved().getInt("big"), 7);

    KVO::settingsSave("", 9);
    EXPECT_FALSE(saved().has(""));
    {
        // The block limits the expectation to this one write, so the same line would not be
        // excused later in the test.
        testing_support::ExpectLog unknown("Unknown type! bool for name flag");
        KVO::settingsSave("flag", true);
        EXPECT_EQ(log.count("E: Unknown type! bool for name flag"), 1);
    }
    {
        testing_support::ExpectLog overflow("too large");
        KVO::settingsSave("huge", std::int64_t(1) << 40);
        EXPECT_EQ(log.count("too large"), 1);
    }
    EXPECT_FALSE(saved().has("flag"));
    EXPECT_FALSE(saved().has("huge"));

    // An empty name or a missing key gives back the default. The type of the default also picks
    // the type that is read, and a string literal reads as text.
    EXPECT_EQ(KVO::settingsGet("", 7), 7);
    EXPECT_EQ(KVO::settingsGet("missing", 2.5f), 2.5f);
    EXPECT_EQ(KVO::settingsGet("name", "none"), "mole");
    KVO::settingsDelete("lives");
    EXPECT_FALSE(saved().has("lives"));
}

TEST_F(FacadeUtilities, AMissingResourceIsLoggedAndNotCached) {
    makeFacade(false);
    testing_support::ExpectLog missing("Resource not found: Models/None");
    EXPECT_EQ(KVO::getObjectOrCreate("Models/None"), nullptr);
    EXPECT_EQ(KVO::getObjectOrCreate("Models/None"), nullptr);
    // Two lookups give two lines: the failure is not remembered, so the resource is looked for
    // again.
    EXPECT_EQ(log.count("E: Resource not found: Models/None"), 2);
}
