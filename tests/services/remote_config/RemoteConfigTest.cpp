/*
 * Starts KVOBaseInitializer against an HTTP server on loopback and checks its callbacks, its cache
 * and how often the server is asked. A test sets the backend's reply, calls start() or
 * startAndWait(), and reads the outcome from the Start it gets back. A reply passes through HTTP
 * status, JSON, Base64, AES and the configuration record, and a failure in one of these layers
 * lets the game start without a record. The cache file and the day marker in the preferences link
 * one start to the next, and the fixture's clock moves the day. Further tests take the version
 * arithmetic, the update rule and the store link by themselves.
 */
#include "framework/files/KVOFilesUtils.h"
#include "platform/services/LocalBackendClient.h"
#include "platform/services/ServiceLinks.h"
#include "platform/storage/Base64.h"
#include "services/remote_config/AppUpdateRule.h"
#include "services/remote_config/KVOBaseInitializer.h"
#include "services/remote_config/UpdateDialogLink.h"
#include "services/remote_config/VersionStringUtils.h"
#include "tests/platform/net/LoopbackHttpServer.h"
#include "tests/services/ServicesFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SinkLines.h"

#include <fmt/format.h>

#include <mutex>

using namespace std::chrono_literals;
using platform::test::LoopbackHttpServer;
using testing_support::ExpectLog;

namespace {

// Reads the settings on each call, so envelope() follows a test that changes the key or the
// vector.
platform::Aes128 cipher() {
    const auto& settings = platform::AccountSettings::current();
    return platform::Aes128(settings.backendCipherKey, settings.backendCipherVector);
}

std::string envelope(std::string_view payload) { return platform::LocalBackendClient::envelopeFor(cipher(), payload); }

/// A backend on loopback whose reply the test changes between starts.
struct Backend {
    // Guards reply, which the test writes and the server's handler reads.
    std::mutex mutex;
    // An empty optional makes the server hold the request without a reply, which is how a time-out
    // is played.
    std::optional<LoopbackHttpServer::Reply> reply = LoopbackHttpServer::Reply{200, ""};
    // Declared last because the handler uses the two members above: they exist before the server
    // starts and are destroyed after it.
    LoopbackHttpServer server{[this](const LoopbackHttpServer::Request&) {
        std::lock_guard lock(mutex);
        return reply;
    }};

    void answer(int status, std::string body) {
        std::lock_guard lock(mutex);
        reply = LoopbackHttpServer::Reply{status, std::move(body)};
    }
    void holdForever() {
        std::lock_guard lock(mutex);
        reply.reset();
    }
};

struct RemoteConfig : ServicesFixture {
    Backend backend;
    testing_support::SinkLines sink;

    RemoteConfig() {
        auto settings = platform::AccountSettings::current();
        // Changes the address in a copy of the current settings, so the cipher values that
        // envelope() uses stay as they were.
        settings.backendBaseAddress = backend.server.url("");
        platform::AccountSettings::set(settings);
    }

    /// One start of the game: how often the start went on, the update link asked for, the version kept.
    struct Start {
        // Held by pointer so that a test can destroy the initializer early while the counters, to
        // which the callbacks point, live on.
        std::unique_ptr<KVOBaseInitializer> initializer = std::make_unique<KVOBaseInitializer>();
        int started = 0;
        std::optional<std::string> updateLink;
        std::optional<std::string> acceptedVersion;
        // Tests for the presence of a link and not for its text, so an empty link would still
        // count as an answer.
        bool answered() const { return started > 0 || updateLink.has_value(); }
    };

    std::unique_ptr<Start> start(std::string installed = "1.4.0", std::chrono::milliseconds timeout = 3000ms) {
        auto s = std::make_unique<Start>();
        // The callbacks capture the heap address, which stays the same when the unique_ptr is
        // returned. The caller must keep the Start alive for as long as a callback can run.
        Start* raw = s.get();
        s->initializer->appVersion = std::move(installed);
        s->initializer->requestTimeout = timeout;
        s->initializer->delegateOnStartGame = [raw] { ++raw->started; };
        s->initializer->delegateForceNeedGameUpdate = [raw](const std::string& link) { raw->updateLink = link; };
        s->initializer->onVersionAccepted = [raw](const std::string& v) { raw->acceptedVersion = v; };
        // Called after the callbacks are set, because a cached reply or a missing connection
        // answers before this call returns.
        s->initializer->onStartInit("My Game");
        return s;
    }

    // For starts that answer in a later frame. The wait ends with the game's start or an update
    // link, whichever comes.
    std::unique_ptr<Start> startAndWait(std::string installed = "1.4.0", std::chrono::milliseconds timeout = 3000ms) {
        auto s = start(std::move(installed), timeout);
        EXPECT_TRUE(runUntil([&] { return s->answered(); }));
        frames(3); // nothing more may follow
        return s;
    }

    // The default differs from the -1 of a failed start and from any day number, so a marker that
    // was never written can be told apart.
    int marker() const { return prefs->getInt("cacheApi", -7); }
    bool cached() { return files.exists(folder / "cacheApi"); }
};

/// A good record whose "adPolicy" holds `depth` arrays, one inside the other.
std::string recordWithPolicyNested(int depth) {
    // A depth of 2 gives "adPolicy":[[]]. The text is valid JSON at any depth, so nesting is the
    // one thing that can get it refused.
    return R"({"versionApp_Android":"1.4.0","adPolicy":)" + std::string(std::size_t(depth), '[') +
           std::string(std::size_t(depth), ']') + "}";
}

// The tests expect the adPolicy object back with exactly this text, so its spacing and member
// order matter.
const std::string kGoodRecord =
    R"({"versionApp_Android":"1.4.0","versionUrlAndroid":"https://store.example/mulver","versionApp_iOS":"1.4.0",)"
    R"("versionUrlIOS":"","versionForceUpdate":false,"versionForceList_Android":[],"versionForceList_iOS":[],)"
    R"("adPolicy":{"version":3,"mode":"Live"}})";

} // namespace

TEST_F(RemoteConfig, AGoodReplyStartsTheGameOnceAndIsCachedForTheRestOfTheUtcDay) {
    backend.answer(200, envelope(kGoodRecord));
    auto first = startAndWait();
    EXPECT_EQ(first->started, 1);
    EXPECT_EQ(first->acceptedVersion, "v1.4.0");
    EXPECT_EQ(first->initializer->adPolicyJson(), R"({"version":3,"mode":"Live"})");
    const auto requests = backend.server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    // start() passes "My Game". The name is put in lower case, and its space is escaped as %20 in
    // the address.
    EXPECT_EQ(requests[0].target, "/info.php?game=my%20game");
    EXPECT_EQ(requests[0].body, platform::encodeForm({{"game", "my game"}}));
    EXPECT_TRUE(cached());
    EXPECT_EQ(marker(), KVOUtils::getTodaysDay());

    // Later the same day the cache answers before the call returns, and the server is not asked.
    clock->advance(10 * 3600 * 1000);
    backend.answer(500, "down");
    // Plain start() without a wait: the count is checked right after the call, which proves that
    // the cache answered inside it. The server would now reply 500, so a request would not go
    // unnoticed.
    auto second = start();
    EXPECT_EQ(second->started, 1);
    EXPECT_EQ(second->initializer->adPolicyJson(), R"({"version":3,"mode":"Live"})");
    frames(3);
    EXPECT_EQ(backend.server.requests().size(), 1u);

    // The next day asks again.
    clock->advance(ServicesFixture::kDayMs);
    backend.answer(200, envelope(kGoodRecord));
    auto third = startAndWait();
    EXPECT_EQ(third->started, 1);
    EXPECT_EQ(backend.server.requests().size(), 2u);

    // The marker is the day of the year alone: the same day a year later counts as today's, so the cache
    // answers and the server is not asked.
    const int dayOfYear = KVOUtils::getTodaysDay();
    clock->advance(365 * ServicesFixture::kDayMs);
    // A leap year has 366 days, so 365 days on from day 100 of such a year is day 99 of the next,
    // and one more day is needed to land on 100.
    if (KVOUtils::getTodaysDay() != dayOfYear) clock->advance(ServicesFixture::kDayMs);
    ASSERT_EQ(KVOUtils::getTodaysDay(), dayOfYear);
    auto yearLater = start();
    EXPECT_EQ(yearLater->started, 1);
    frames(3);
    EXPECT_EQ(backend.server.requests().size(), 2u);
}

TEST_F(RemoteConfig, ACachedReplyThatNoLongerDecodesResetsTheMarkerSoTheNextStartAsks) {
    backend.answer(200, envelope(kGoodRecord));
    // The result is dropped at once. What matters is what this start leaves behind: a cache file
    // and today's marker.
    startAndWait();
    // The outer JSON is sound and its status is OK, so decoding fails at the payload. The marker
    // still names today, which makes the next start read this file.
    KVOFilesUtils::writeSaveStringToFile("{\"status\":\"OK\",\"response\":\"@@@@\"}", "cacheApi");
    {
        ExpectLog parse("error while parse response");
        auto fromCache = start();
        EXPECT_EQ(fromCache->started, 1);
        EXPECT_FALSE(fromCache->initializer->configData().has_value());
    }
    EXPECT_EQ(marker(), -1);
    // The damaged cache does not fall through to the server within the same start. The game starts
    // without a record, and the reset marker makes the following start ask.
    EXPECT_EQ(backend.server.requests().size(), 1u);
    auto again = startAndWait();
    EXPECT_EQ(again->started, 1);
    EXPECT_EQ(backend.server.requests().size(), 2u);
}

TEST_F(RemoteConfig, ACachedReplyNestedTooDeepIsDamagedAndTheNextStartAsks) {
    // The cache is read at start: a deep "adPolicy" in it overflowed the stack on every start.
    backend.answer(200, envelope(kGoodRecord));
    startAndWait();
    // Enciphered like a real reply, so it passes the outer layers and fails where the record
    // itself is read.
    KVOFilesUtils::writeSaveStringToFile(envelope(recordWithPolicyNested(200'000)), "cacheApi");
    {
        ExpectLog parse("error while parse response");
        auto fromCache = start();
        EXPECT_EQ(fromCache->started, 1);
        EXPECT_FALSE(fromCache->initializer->configData().has_value());
        EXPECT_FALSE(fromCache->initializer->adPolicyJson().has_value());
    }
    EXPECT_EQ(marker(), -1);
    auto again = startAndWait();
    EXPECT_EQ(again->started, 1);
    EXPECT_EQ(backend.server.requests().size(), 2u);
    // The fresh reply has taken effect, so the damaged cache does no lasting harm.
    EXPECT_EQ(again->initializer->adPolicyJson(), R"({"version":3,"mode":"Live"})");
}

// An update is forced when the installed version is older than the record's and stands in its
// list. Here 1.4.0 is older than 1.5.0 and matches " 1.4.0 " once the spaces are ignored.
TEST_F(RemoteConfig, AForcedUpdateStopsTheStartAndNamesTheStoreLink) {
    const std::string record = R"({"versionApp_Android":"1.5.0","versionUrlAndroid":"https://store.example/mulver",)"
                               R"("versionForceUpdate":false,"versionForceList_Android":["1.3.9"," 1.4.0 "]})";
    backend.answer(200, envelope(record));
    auto s = startAndWait("1.4.0");
    EXPECT_EQ(s->updateLink, "https://store.example/mulver");
    EXPECT_EQ(s->started, 0);
    // The version is accepted only when the game may start.
    EXPECT_FALSE(s->acceptedVersion.has_value());

    // Not in the list and not all forced: the game starts and keeps its version.
    clock->advance(ServicesFixture::kDayMs);
    auto other = startAndWait("1.4.1");
    EXPECT_EQ(other->started, 1);
    // The version kept is the installed one, not the 1.5.0 that the record offers.
    EXPECT_EQ(other->acceptedVersion, "v1.4.1");
}

TEST_F(RemoteConfig, ATimeoutLetsTheGameStartWithoutARecord) {
    ExpectLog failed("Info request failed");
    backend.holdForever();
    auto s = start("1.4.0", 300ms);
    EXPECT_EQ(s->started, 0); // the network path answers later, never inside the call
    ASSERT_TRUE(runUntil([&] { return s->answered(); }, 3000ms));
    EXPECT_EQ(s->started, 1);
    EXPECT_FALSE(s->initializer->configData().has_value());
    EXPECT_FALSE(s->initializer->adPolicyJson().has_value());
    // A failed request leaves the marker at -1 and writes no cache, so the next start asks the
    // server again.
    EXPECT_EQ(marker(), -1);
    EXPECT_FALSE(cached());
    // A reply that never came is reported in the same way as an empty one.
    EXPECT_TRUE(sink.has("W: Something went wrong with request... (Empty message - skip)"));
}

TEST_F(RemoteConfig, GarbageAtEveryLayerLetsTheGameStartAndAsksAgainNextTime) {
    ExpectLog parse("error while parse response");
    ExpectLog status("Error in parse response");
    ExpectLog decipher("Error in decrypting");
    ExpectLog transport("Info request failed");
    const auto b64 = [](std::string_view text) { return platform::base64Encode(text); };
    // Sixteen bytes make one whole AES block, so this text passes the Base64 step and fails at the
    // padding after deciphering.
    const std::string wrongPadding = b64(std::string(16, 'x'));
    struct Case {
        const char* layer;
        int status;
        std::string body;
        std::string message; // the start's warning names it
    };
    // Ordered roughly from the outer layer to the inner one. {"a":1} is valid JSON but too short
    // as a payload, while the list of seven numbers is long enough to reach the check for an
    // object. In the last case one member of the wrong kind discards the whole record, so neither
    // its newer version nor its sound adPolicy is used.
    const Case cases[] = {
        {"http status", 500, envelope(kGoodRecord), "Empty message - skip"},
        {"body of 9 characters", 200, "123456789", "Empty message - skip"},
        {"json", 200, "{\"status\": \"OK\", \"resp", ""},
        {"json kind", 200, "[\"status\", \"OK\", 1]", "the reply is not a JSON object"},
        {"status case", 200, R"({"status":"ok","message":"fine","response":""})", "Error in response"},
        {"server message", 200, R"({"status":"FAIL","message":"<b>server text</b>"})", "Error in response"},
        {"base64", 200, R"({"status":"OK","response":"not base64!!"})", "the payload is not Base64 text"},
        {"padding", 200, R"({"status":"OK","response":")" + wrongPadding + "\"}",
         "the payload does not decipher: wrong key, vector or padding"},
        {"short payload", 200, envelope("{\"a\":1}"), "Cant decript..."},
        {"record json", 200, envelope("this is no JSON at all"), "the configuration record is not JSON"},
        {"record kind", 200, envelope("[1,2,3,4,5,6,7]"), "configuration record: not a JSON object"},
        {"reply nested too deep", 200, "{\"status\":" + std::string(200'000, '[') + std::string(200'000, ']') + "}",
         "the reply is not readable JSON"},
        {"record nested too deep", 200, envelope(recordWithPolicyNested(200'000)),
         "the configuration record is not JSON"},
        {"record member", 200,
         envelope(R"({"versionApp_Android":"9.0.0","versionForceUpdate":"yes","adPolicy":{"mode":"Live"}})"),
         "configuration record: wrong kind of value for \"versionForceUpdate\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer);
        // Drops the lines of earlier cases, so that the warning found below belongs to this one.
        sink.clear();
        backend.answer(c.status, c.body);
        const auto before = backend.server.requests().size();
        auto s = startAndWait("1.4.0");
        EXPECT_EQ(backend.server.requests().size(), before + 1); // a failure is never cached
        EXPECT_EQ(s->started, 1);
        EXPECT_FALSE(s->updateLink.has_value());
        EXPECT_FALSE(s->initializer->configData().has_value());
        EXPECT_FALSE(s->initializer->adPolicyJson().has_value());
        EXPECT_EQ(marker(), -1);
        EXPECT_FALSE(cached());
        // The closing bracket is left out because more detail may follow the message. Where the
        // message is empty, as in the "json" case, any detail is accepted.
        const std::string prefix = "W: Something went wrong with request... (" + c.message;
        const auto lines = sink.lines();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.starts_with(prefix);
        })) << prefix;
    }
}

TEST_F(RemoteConfig, WithoutConnectivityTheStartGoesOnAtOnce) {
    KVOConst::isInternetConnection = false;
    auto s = start();
    EXPECT_EQ(s->started, 1);
    EXPECT_EQ(marker(), -1);
    // Gives a request that was only delayed the chance to reach the server before the check that
    // there was none.
    frames(3);
    EXPECT_TRUE(backend.server.requests().empty());
}

TEST_F(RemoteConfig, WithoutABaseAddressTheLocalReplyForcesNoUpdate) {
    // Default settings carry no base address, so the reply comes from inside the process and the
    // loopback server sees no request.
    platform::AccountSettings::set({});
    auto s = startAndWait("1.4.0");
    EXPECT_EQ(s->started, 1);
    EXPECT_EQ(s->acceptedVersion, "v1.4.0");
    ASSERT_TRUE(s->initializer->configData().has_value());
    EXPECT_TRUE(s->initializer->isLatestVersion());
    EXPECT_FALSE(s->initializer->adPolicyJson().has_value());
    EXPECT_TRUE(backend.server.requests().empty());
}

TEST_F(RemoteConfig, TheStartRunsAtMostOnceEvenWhenItThrows) {
    ExpectLog callback("error in info response callback");
    platform::AccountSettings::set({});
    int calls = 0;
    KVOBaseInitializer initializer;
    // Counts before it throws, so a second attempt after the exception would show up as 2.
    initializer.delegateOnStartGame = [&] {
        ++calls;
        throw std::runtime_error("the start failed");
    };
    initializer.onStartInit("mulver");
    ASSERT_TRUE(runUntil([&] { return calls > 0; }));
    frames(3);
    EXPECT_EQ(calls, 1);
    // The exception is caught and logged once, except when KVOConst::isRelease is set, where no
    // such line is expected. The start runs once in both cases.
    EXPECT_EQ(callback.count(), KVOConst::isRelease ? 0 : 1);
}

TEST_F(RemoteConfig, AReplyAfterTheInitializerIsGoneIsDropped) {
    backend.answer(200, envelope(kGoodRecord));
    auto s = start();
    // Destroys the initializer while its request is under way. The Start remains, so a late
    // callback would be counted and would not touch freed memory.
    s->initializer.reset();
    frames(20);
    // Makes sure that the request did reach the server. Otherwise the test could pass merely
    // because there was no reply to drop.
    ASSERT_TRUE(runUntil([&] { return !backend.server.requests().empty(); }));
    frames(20);
    EXPECT_EQ(s->started, 0);
}

TEST(VersionStringUtils, ReadsUpToThreePartsAndStaysInside64Bits) {
    // The number is first part * 1,000,000 + second * 1,000 + third, so 1.2.3 gives 1,002,003.
    // Missing or unreadable parts count as 0 and a fourth part is ignored. 2147.483.648 lies one
    // above the 32-bit maximum. In the last row the first part would overflow 64 bits and counts
    // as 0, which leaves 1,001.
    const std::pair<const char*, std::int64_t> cases[] = {
        {"1.2.3", 1002003},
        {"1.2", 1002000},
        {"1.10.0", 1010000},
        {"", 0},
        {"1.4", 1004000},
        {"1.2.3.4", 1002003},
        {"x.2.y", 2000},
        {" 1.4.0 ", 1004000},
        {"\t1.4.1\r\n", 1004001},
        {"2147.483.648", 2147483648},
        {"999999999999.0.0", 999'999'999'999'000'000},
        {"99999999999999.1.1", 1001},
    };
    for (const auto& [text, number] : cases) EXPECT_EQ(VersionStringUtils::toVersion(text), number) << text;
}

TEST(AppUpdateRule, OnlyOlderVersionsUpdateAndOnlyWhenForced) {
    const std::vector<std::string> list = {"1.3.9", " 1.4.0 "};
    EXPECT_TRUE(AppUpdateRule::mustUpdate("1.4.0", "1.5.0", false, list));
    EXPECT_TRUE(AppUpdateRule::mustUpdate("1.4.1", "1.5.0", false, std::vector<std::string>{"1.4.1\r\n"}));
    EXPECT_TRUE(AppUpdateRule::mustUpdate("1.4.0", "1.5.0", true, std::nullopt));
    // Equal versions need no update, even when it is forced for all. In the next line "1.4" equals
    // "1.4.0", since both read as 1,004,000.
    EXPECT_FALSE(AppUpdateRule::mustUpdate("1.4.0", "1.4.0", true, list));
    EXPECT_FALSE(AppUpdateRule::mustUpdate("1.4", "1.4.0", true, list));
    EXPECT_FALSE(AppUpdateRule::mustUpdate("1.4.0", "1.5.0", false, std::nullopt));
    EXPECT_FALSE(AppUpdateRule::mustUpdate("1.4.0", "1.5.0", false, std::vector<std::string>{}));
    // An empty latest version reads as 0, so no installed version is older than it.
    EXPECT_FALSE(AppUpdateRule::mustUpdate("1.4.0", "", true, list));
    // "beta" and the empty entry read as 0 and do not match 1,004,000. In the next line the
    // installed version is empty and reads as 0 too, so there the entry matches.
    EXPECT_FALSE(AppUpdateRule::mustUpdate("1.4.0", "1.5.0", false, std::vector<std::string>{"beta", ""}));
    EXPECT_TRUE(AppUpdateRule::mustUpdate("", "1.5.0", false, std::vector<std::string>{"beta"}));
}

namespace {

struct RecordingOpener : platform::UrlOpener {
    std::vector<std::string> opened;
    // Reports success, so a false from openStoreLink() below comes from its own check of the link
    // and not from the opener.
    bool open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
};

} // namespace

TEST_F(ServicesFixture, TheUpdateDialogsOkOpensOnlyWebLinksAndTheDialogStays) {
    auto opener = std::make_shared<RecordingOpener>();
    platform::ServiceLinks::setOpener(opener);
    auto& ok = platform::SceneObject::create("OK").add<platform::Button>();
    // Stands for the handler the dialog already has. bindOkButton() has to remove it and not
    // merely add another, or the first click fails the test.
    ok.onClick.add([] { FAIL() << "the dialog's own close must be replaced"; });
    UpdateDialogLink::bindOkButton(ok, "https://store.example/mulver?id=1");
    ok.onClick.invoke();
    // The second click must open the link again, as the dialog is still there.
    ok.onClick.invoke();
    EXPECT_EQ(ok.onClick.size(), 1u);
    EXPECT_EQ(opener->opened,
              (std::vector<std::string>{"https://store.example/mulver?id=1", "https://store.example/mulver?id=1"}));
    for (const char* refused : {"", "file:///etc/passwd", "mailto:someone@example.com", "javascript:alert(1)",
                                "https://store.example/a b", "--help", "http:/x"})
        EXPECT_FALSE(UpdateDialogLink::openStoreLink(refused)) << refused;
    // Still the two clicks from above: the refused links did not reach the opener.
    EXPECT_EQ(opener->opened.size(), 2u);
    platform::ServiceLinks::setOpener(nullptr);
}

TEST_F(RemoteConfig, TheCipherKeyAndVectorAreSettingsAndNeverLogged) {
    auto settings = platform::AccountSettings::current();
    settings.backendCipherKey = "KeyNobodyMaySee!";
    const std::string vectorText = "VectorNoOneReads";
    // std::copy does not check the length of its target. The text has 16 characters, one AES
    // block, and so fills the vector exactly.
    std::copy(vectorText.begin(), vectorText.end(), settings.backendCipherVector.begin());
    platform::AccountSettings::set(settings);

    backend.answer(200, envelope(kGoodRecord));
    EXPECT_EQ(startAndWait()->started, 1);
    // Moves to the next day, so that the cache does not answer and the reply below is really
    // fetched.
    clock->advance(ServicesFixture::kDayMs);
    {
        ExpectLog decipher("the payload does not decipher");
        // A reply enciphered under another key.
        const platform::Aes128 other("AnotherKeyOf16By", settings.backendCipherVector);
        // A reply under another key takes the path that reports a deciphering failure, the place
        // where cipher values could most easily slip into a message.
        backend.answer(200, platform::LocalBackendClient::envelopeFor(other, kGoodRecord));
        EXPECT_EQ(startAndWait()->started, 1);
    }
    // The vector is raw bytes and might be printed as hexadecimal, so the log is searched for that
    // form as well as for the plain text.
    std::string hexVector;
    for (unsigned char byte : vectorText) hexVector += fmt::format("{:02x}", byte);
    // The sink holds the lines of both starts, the good one and the failed one.
    for (const std::string& line : sink.lines())
        for (const std::string& secret : {settings.backendCipherKey, vectorText, hexVector})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
}
