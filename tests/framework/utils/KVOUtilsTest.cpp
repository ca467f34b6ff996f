/*
 * Checks the static helpers of KVOUtils, and KVOSwipeDetector, which gets its touches through
 * them, against values worked out by hand. The helpers take their clock, input, device data, user
 * ID and language applier from static slots, so a test plugs in its own, calls the helper and then
 * puts the slot back; whatever stayed plugged in would reach the tests that run later in the same
 * process. The clock tests set the time by hand, the scene tests step frames one by one, and the
 * rest are plain calls over small tables of cases.
 */
#include "framework/utils/KVOUtils.h"
#include "framework/localization/KVOLocalization.h"
#include "framework/logging/KVOConst.h"
#include "framework/utils/KVOSwipeDetector.h"
#include "platform/device/ManualClock.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/support/SinkLines.h"

#include <sstream>

namespace {

using platform::SystemLanguage;

constexpr std::int64_t kMs2010 = 1'262'304'000'000;

/// Installs a manual clock for the test and puts the system clock back after it.
struct ClockFixture : testing::Test {
    // The member initializer runs before the constructor body, so setClock gets a finished clock.
    // The test and KVOUtils share it: a later clock->set() changes what the helpers return.
    std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
    ClockFixture() { KVOUtils::setClock(clock); }
    ~ClockFixture() override { KVOUtils::setClock(nullptr); }
};

class FakeInput : public KVOInput {
public:
    // -1 means no key, so a query for an ordinary key code finds nothing until a test sets one.
    int down = -1, up = -1;
    std::optional<KVOTouch> touch;
    bool keyWentDown(int keyCode) const override { return keyCode == down; }
    bool keyWentUp(int keyCode) const override { return keyCode == up; }
    std::optional<KVOTouch> firstTouch() const override { return touch; }
};

// resetScrollView is a template, so this class only needs the two methods it calls. The list keeps
// the order of the calls, and a test can tell a reset followed by an update from the reverse.
class FakeScrollView : public platform::Component {
public:
    std::vector<std::string> calls;
    void resetPosition() { calls.push_back("reset"); }
    void updatePosition() { calls.push_back("update"); }
};

class Marker : public KVOBehaviour {};

} // namespace

using Clocks = ClockFixture;

TEST_F(Clocks, EveryClockTruncatesTowardZero) {
    struct Case {
        std::int64_t utcMs;
        std::int64_t ms, seconds, minutes;
        // These two count from kMs2010, the start of 2010 in UTC, the others from 1970. For 999 ms
        // the difference is -1'262'303'999'001 ms, or -1'262'303'999.001 s; cutting the fraction
        // gives -1'262'303'999, where rounding down would give -1'262'304'000.
        std::int32_t seconds2010, minutes2010;
    };
    const Case cases[] = {
        {999, 999, 0, 0, -1'262'303'999, -21'038'399},
        {kMs2010 + 59'999, kMs2010 + 59'999, 1'262'304'059, 21'038'400, 59, 0},
        {kMs2010 + 60'000, kMs2010 + 60'000, 1'262'304'060, 21'038'401, 60, 1},
        {1'700'000'000'500, 1'700'000'000'500, 1'700'000'000, 28'333'333, 437'696'000, 7'294'933},
        // Before 2010 the 32-bit counts go negative and still truncate toward zero, not down.
        {kMs2010 - 1'500, kMs2010 - 1'500, 1'262'303'998, 21'038'399, -1, 0},
    };
    for (const Case& c : cases) {
        clock->set(c.utcMs);
        EXPECT_EQ(KVOUtils::getTimeInMiliseconds(), c.ms) << c.utcMs;
        EXPECT_EQ(KVOUtils::getTimeInSeconds(), c.seconds) << c.utcMs;
        EXPECT_EQ(KVOUtils::getTimeInMinutes(), c.minutes) << c.utcMs;
        EXPECT_EQ(KVOUtils::getTimeInSecondsAsInt(), c.seconds2010) << c.utcMs;
        EXPECT_EQ(KVOUtils::getTimeInMinutesAsInt(), c.minutes2010) << c.utcMs;
    }
}

TEST_F(Clocks, TheDayOfTheYearFollowsUtcAndTheFormattedTimeTheLocalClock) {
    const std::int64_t lastOf2024 = 1'735'603'200'000; // 2024-12-31 00:00 UTC, a leap year
    // 23:30 UTC on the last day of the year, so an offset of one hour is enough to reach the next
    // year.
    clock->set(lastOf2024 + 23 * 3'600'000LL + 30 * 60'000);
    EXPECT_EQ(KVOUtils::getTodaysDay(), 366);
    clock->setOffset(3600); // already 1 January locally
    EXPECT_EQ(KVOUtils::getTodaysDay(), 366);
    // The day stands before the month, and the hour is the one part written without a leading
    // zero.
    EXPECT_EQ(KVOUtils::getFormatedRightNowTime(), "01/01/2025 0:30:00");

    clock->set(1'700'000'005'000); // 2023-11-14 22:13:25 UTC
    clock->setOffset(-5 * 3600);
    // The months up to the end of October have 304 days in 2023, plus 14 gives 318: 1 January
    // counts as day 1, not 0.
    EXPECT_EQ(KVOUtils::getTodaysDay(), 318);
    EXPECT_EQ(KVOUtils::getFormatedRightNowTime(), "14/11/2023 17:13:25");
    clock->set(1'704'067'200'000 + 5'000); // 2024-01-01 00:00:05 UTC, local 31 December
    EXPECT_EQ(KVOUtils::getTodaysDay(), 1);
    EXPECT_EQ(KVOUtils::getFormatedRightNowTime(), "31/12/2023 19:00:05");
}

TEST(KVOUtilsCountry, TheCountryTableAndItsFallback) {
    struct Case {
        SystemLanguage language;
        const char* code;
    };
    for (const Case c :
         {Case{SystemLanguage::Czech, "HK"}, Case{SystemLanguage::Greek, "JR"}, Case{SystemLanguage::Bulgarian, "BJ"},
          Case{SystemLanguage::Basque, "US"}, Case{SystemLanguage::Hindi, "US"}, Case{SystemLanguage::Unknown, "US"},
          Case{SystemLanguage::ChineseTraditional, "CN"}, Case{SystemLanguage::Faroese, "FU"},
          Case{SystemLanguage::Vietnamese, "VN"}})
        EXPECT_EQ(KVOUtils::ToCountryCode(c.language), c.code) << platform::systemLanguageName(c.language);
}

// isLanguageSet looks for a known code inside the text, in upper or lower case, hands the
// language's name to the applier and returns true. Without a match it returns false and the
// applier is not called. "xRUx" shows that the code may stand anywhere, and "USPL", which holds
// both US and PL, applies one language, not two.
TEST(KVOUtilsCountry, ALanguageIsChosenFromTheFirstCodeTheCountryContains) {
    std::vector<std::string> applied;
    KVOUtils::setLanguageApplier([&](const std::string& language) { applied.push_back(language); });
    struct Case {
        const char* code;
        std::optional<std::string> language;
    };
    const Case cases[] = {
        {"gb", "English"}, {"AT", "Deutschland"}, {"BR", std::nullopt}, {"USPL", "English"},   {"pl", "Polski"},
        {"in", "Hindi"},   {"", std::nullopt},    {"xRUx", "Russian"},  {"PTES", "Portugues"}, {"es", "Spain"},
    };
    for (const Case& c : cases) {
        applied.clear();
        EXPECT_EQ(KVOUtils::isLanguageSet(c.code), c.language.has_value()) << c.code;
        EXPECT_EQ(applied, c.language ? std::vector<std::string>{*c.language} : std::vector<std::string>{}) << c.code;
    }
    // Once the table is loaded, only its own languages are chosen: Polish players without Polish texts are asked.
    KVOConst::localizableString = "Keys,English,Deutschland\nmenu_play,Play,Spielen\n";
    KVOLocalization::loadLocalization();
    applied.clear();
    EXPECT_TRUE(KVOUtils::isLanguageSet("AT"));
    EXPECT_FALSE(KVOUtils::isLanguageSet("pl"));
    EXPECT_EQ(applied, std::vector<std::string>{"Deutschland"});
    // The loaded table, its source text and the applier are static. The applier also refers to the
    // local list of applied languages, so it must be gone before this function returns.
    KVOLocalization::clear();
    KVOConst::localizableString.clear();
    KVOUtils::setLanguageApplier({});
}

TEST(KVOUtilsText, ExtensionsBytesAndBase64) {
    struct Case {
        const char* name;
        const char* extension;
    };
    // Only a dot in the last part of the path counts: the one in the folder b.c gives no
    // extension, and of several dots the last one decides.
    for (const Case c : {Case{"gameConfigSave.save", "save"}, Case{"/a/b.c/file", ""}, Case{"name", ""},
                         Case{"archive.tar.gz", "gz"}, Case{"trailing.", ""}})
        EXPECT_EQ(KVOUtils::getExtension(c.name), c.extension) << c.name;

    EXPECT_EQ(KVOUtils::getByteArray("Ü"), (std::vector<std::uint8_t>{0xC3, 0x9C})) << "UTF-8, no byte-order mark";
    // Sixteen characters without padding carry 12 bytes, which are the six Cyrillic letters at two
    // UTF-8 bytes each.
    EXPECT_EQ(KVOUtils::Base64Decode("0J/RgNC40LLQtdGC"), "Привет");
    EXPECT_THROW(KVOUtils::Base64Decode("not base64!"), std::invalid_argument);

    std::string big(2500, 'x');
    // One byte that differs from the rest shows that the data also keeps its order, which the size
    // alone would not tell. The size is asserted first because index 1024 must exist.
    big[1024] = 'y';
    std::istringstream stream(big);
    const auto bytes = KVOUtils::readAllBytes(stream);
    ASSERT_EQ(bytes.size(), big.size()) << "more than one chunk";
    EXPECT_EQ(bytes[1024], 'y');
}

TEST(KVOUtilsScreen, AnIPadIsAFourToThreeScreen) {
    EXPECT_TRUE(KVOUtils::isiPad(2048, 1536));
    EXPECT_TRUE(KVOUtils::isiPad(1536, 2048)) << "either orientation";
    EXPECT_FALSE(KVOUtils::isiPad(1920, 1080));
    EXPECT_FALSE(KVOUtils::isiPad(1280, 1024)) << "1.25";
    // A screen without a size must give a plain false, with no division by its zero height.
    EXPECT_FALSE(KVOUtils::isiPad(0, 0));
    EXPECT_TRUE(KVOUtils::isAndroid());
    EXPECT_FALSE(KVOUtils::isiOS());
}

TEST(KVOUtilsDevice, DeviceLinesAndTheSupportText) {
    const auto before = KVOUtils::device();
    KVOUtils::setDevice({"Box", "ACME X1", "Desktop", "Debian GNU/Linux 12 (bookworm), Linux 6.1.0", 1920, 1080});
    KVOUtils::setUserIdSource([] { return std::string("KVO_AND_abcde12345678xyzXYZ01"); });
    // The sink must exist before printFullInfo, whose lines it collects.
    testing_support::SinkLines sink;
    KVOUtils::printFullInfo();
    EXPECT_EQ(sink.lines(), (std::vector<std::string>{"I: DeviceModel: ACME X1", "I: DeviceType: Desktop",
                                                      "I: OperatingSystem: Debian GNU/Linux 12 (bookworm), Linux 6.1.0",
                                                      "I: ResolutionSize: 1920x1080", "I: IsIphoneXFamily: False"}));
    EXPECT_EQ(KVOUtils::getDeviceNiceInfoString(),
              "\nDevice Name: Box<br>\nDevice Model: ACME X1<br>\nDevice Type: Desktop<br>\nSystem: Debian GNU/Linux "
              "12 (bookworm), Linux 6.1.0<br>\nID: KVO_AND_abcde12345678xyzXYZ01");
    KVOUtils::setUserIdSource({});
    EXPECT_EQ(KVOUtils::getUniqueID(), "");
    KVOUtils::setDevice(before);
}

using KVOUtilsScene = FrameworkFixture;

TEST_F(KVOUtilsScene, TimeScaleKeysAndFindIncludingInactiveObjects) {
    KVOUtils::updateTime(0);
    EXPECT_EQ(engine.time().timeScale, 0);
    KVOUtils::updateTime(1);
    EXPECT_EQ(engine.time().timeScale, 1);

    EXPECT_FALSE(KVOUtils::GetKeyDown(7)) << "no input installed";
    auto input = std::make_shared<FakeInput>();
    input->down = 7;
    input->up = 9;
    KVOUtils::setInput(input);
    EXPECT_TRUE(KVOUtils::GetKeyDown(7));
    EXPECT_FALSE(KVOUtils::GetKeyUp(7));
    EXPECT_TRUE(KVOUtils::GetKey(9)) << "GetKey tests a release";
    EXPECT_FALSE(KVOUtils::GetKey(7));
    KVOUtils::setInput(nullptr);

    auto& parent = platform::SceneObject::create("Parent");
    auto& hidden = platform::SceneObject::create("Target", &parent);
    hidden.add<Marker>();
    parent.setActive(false);
    // This object has the right name but no Marker. A lookup that stopped at the first matching
    // name could end here and return null, so name and component have to match on the same object.
    platform::SceneObject::create("Target");
    EXPECT_EQ(KVOUtils::Find<Marker>("Target"), hidden.get<Marker>()) << "an inactive object is found";
    EXPECT_EQ(KVOUtils::Find<Marker>("Targe"), nullptr) << "names match exactly";
    EXPECT_EQ(KVOUtils::Find<KVO>("Target"), nullptr) << "of the asked type only";
}

TEST_F(KVOUtilsScene, AScrollViewIsResetNowWhenActiveAndAgainLaterInAnyCase) {
    auto& owner = platform::SceneObject::create("Grid");
    auto& behaviour = owner.add<Marker>();
    auto& view = owner.add<FakeScrollView>();
    KVOUtils::resetScrollView(&behaviour, &view);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"reset", "update"}));

    owner.setActive(false);
    view.calls.clear();
    KVOUtils::resetScrollView(&behaviour, &view);
    EXPECT_TRUE(view.calls.empty());
    // 50 ms have passed, too early for the delayed resets. The 12 frames that follow bring the
    // time to 170 ms, past the delay of both calls: the one made while the owner was active and
    // the one made after it was switched off.
    frames(5, 0.01f);
    EXPECT_TRUE(view.calls.empty());
    frames(12, 0.01f);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"reset", "update", "reset", "update"}))
        << "both resets, 100 ms later, also on an inactive owner";

    KVOUtils::resetScrollView(&behaviour, &view);
    owner.destroy();
    frames(20, 0.01f); // the delayed reset finds the view gone and does nothing
    // Null pointers are accepted. The type must be written out because it cannot be deduced from
    // nullptr.
    KVOUtils::resetScrollView<FakeScrollView>(nullptr, nullptr);
}

TEST_F(KVOUtilsScene, ASwipeIsADistanceAboveItsThresholdBetweenTouchStartAndEnd) {
    auto input = std::make_shared<FakeInput>();
    KVOUtils::setInput(input);
    auto& swipe = platform::SceneObject::create("Swipe").add<KVOSwipeDetector>();
    swipe.minSwipeDistX = 50;
    swipe.minSwipeDistY = 30;
    input->touch = KVOTouch{{100, 100}, KVOTouchPhase::Began};
    frame();
    EXPECT_EQ(swipe.startPos, (platform::Vec2{100, 100}));
    // 200 away on both axes, far above the thresholds: a detector that measured during a move
    // would show it here.
    input->touch = KVOTouch{{300, 300}, KVOTouchPhase::Moved};
    frame();
    EXPECT_EQ(swipe.startPos, (platform::Vec2{100, 100})) << "moves change nothing";
    // Only the distance from the start counts, each axis against its own threshold: 140 - 100 = 40
    // and 131 - 100 = 31.
    input->touch = KVOTouch{{140, 131}, KVOTouchPhase::Ended};
    frame();
    EXPECT_FALSE(swipe.lastSwipe().horizontal) << "40 is not above 50";
    EXPECT_TRUE(swipe.lastSwipe().vertical) << "31 is above 30";
    input->touch.reset();
    frame();
    EXPECT_TRUE(swipe.lastSwipe().vertical) << "no touch changes nothing";
    KVOUtils::setInput(nullptr);
}
