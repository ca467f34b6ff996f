/*
 * Drives the internet check against loopback servers and judges it by the KVOConst flags, the
 * request counts and the exact log lines. The addresses are tried in order until one answers, and
 * the result lands in isInternetConnection. The flags, the address list and the account settings
 * are shared by the whole process, so the fixture resets the first two around each test and the
 * settings test restores the third itself.
 */
#include "framework/net/KVODataRequestUtils.h"
#include "framework/logging/KVOConst.h"
#include "platform/services/AccountSettings.h"
#include "tests/framework/net/LoopbackServer.h"
#include "tests/support/SinkLines.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

struct Probe : testing::Test {
    testing_support::SinkLines sink;
    Probe() {
        KVOConst::isChecking = false;
        KVOConst::isInternetConnection = true;
    }
    ~Probe() override {
        // The list names servers that die with their test, so it must not stay set for the next
        // one.
        KVODataRequestUtils::setInternetCheckUrls({});
        KVOConst::isChecking = false;
        KVOConst::isInternetConnection = true;
    }
};

} // namespace

TEST_F(Probe, TheFirstAddressThatAnswersDecides) {
    LoopbackServer failing(LoopbackServer::Reply::ServerError);
    LoopbackServer answering(LoopbackServer::Reply::NoContent);
    LoopbackServer unused(LoopbackServer::Reply::NoContent);
    KVODataRequestUtils::setInternetCheckUrls(
        {LoopbackServer::refusedUrl(), failing.url(), answering.url(), unused.url()});
    // Starting offline means that the True below can come only from the probe.
    KVOConst::isInternetConnection = false;
    KVODataRequestUtils::checkInternetConnection();
    EXPECT_TRUE(KVOConst::isInternetConnection);
    EXPECT_FALSE(KVOConst::isChecking);
    EXPECT_EQ(failing.requests(), 1) << "an error status is a failure";
    EXPECT_EQ(answering.requests(), 1);
    EXPECT_EQ(unused.requests(), 0) << "no address after the one that answered";
    EXPECT_EQ(sink.lines(), (std::vector<std::string>{"I: Starting checking internet connection (False)",
                                                      "I: Internet status - True"}));
}

TEST_F(Probe, AllAddressesFailingMeansOffline) {
    LoopbackServer failing(LoopbackServer::Reply::ServerError);
    KVODataRequestUtils::setInternetCheckUrls({failing.url(), LoopbackServer::refusedUrl()});
    KVODataRequestUtils::checkInternetConnection();
    EXPECT_FALSE(KVOConst::isInternetConnection);
    EXPECT_EQ(sink.lines(), (std::vector<std::string>{"I: Starting checking internet connection (True)",
                                                      "I: Internet status - False"}));

    // The flag is false after the run above, so the True below shows that this second run wrote
    // it.
    KVODataRequestUtils::setInternetCheckUrls({});
    KVODataRequestUtils::checkInternetConnection();
    EXPECT_TRUE(KVOConst::isInternetConnection) << "with no addresses set the device counts as online";
}

TEST_F(Probe, ASilentAddressTimesOutAndTheNextIsTried) {
    // This server accepts the connection but sends nothing, so only the request timeout can end
    // the attempt.
    LoopbackServer silent(LoopbackServer::Reply::Silent);
    LoopbackServer answering(LoopbackServer::Reply::NoContent);
    KVODataRequestUtils::setInternetCheckUrls({silent.url(), answering.url()});
    KVOConst::isInternetConnection = false;
    const auto start = std::chrono::steady_clock::now();
    KVODataRequestUtils::checkInternetConnection();
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_TRUE(KVOConst::isInternetConnection);
    // The lower bound shows that the silent address was really waited for. The upper bound leaves
    // room for one such wait but not two, since 2 x 2900 ms is already 5800 ms.
    EXPECT_GE(took, std::chrono::milliseconds(2900));
    EXPECT_LT(took, std::chrono::milliseconds(4500)) << "one request timeout, then the answer";
}

TEST_F(Probe, ACallWhileAProbeRunsReturnsAtOnceAndChangesNothing) {
    LoopbackServer failing(LoopbackServer::Reply::ServerError);
    KVODataRequestUtils::setInternetCheckUrls({failing.url()});
    // Setting the flag by hand stands for a probe in progress. The call must leave it set, because
    // it belongs to the probe that is running, so here the fixture's destructor clears it.
    KVOConst::isChecking = true;
    KVODataRequestUtils::checkInternetConnection();
    EXPECT_TRUE(KVOConst::isInternetConnection);
    EXPECT_TRUE(KVOConst::isChecking);
    EXPECT_EQ(failing.requests(), 0);
    EXPECT_TRUE(sink.lines().empty());
}

TEST_F(Probe, TheAddressesAreAnAccountSettingUnlessAListIsSetHere) {
    LoopbackServer failing(LoopbackServer::Reply::ServerError);
    LoopbackServer answering(LoopbackServer::Reply::NoContent);
    // Kept so that the process-wide settings can be put back at the end of the test.
    const platform::AccountSettings before = platform::AccountSettings::current();
    platform::AccountSettings settings = before;
    settings.otherSections["connectivity"] = {{"checkUrls", platform::Json::array({failing.url(), answering.url()})}};
    platform::AccountSettings::set(settings);
    // Storing new settings does not change the list by itself; readSettings has to run first.
    EXPECT_TRUE(KVODataRequestUtils::internetCheckUrls().empty()) << "read on the main thread, when asked";
    KVODataRequestUtils::readSettings();
    EXPECT_EQ(KVODataRequestUtils::internetCheckUrls(), (std::vector<std::string>{failing.url(), answering.url()}));
    KVOConst::isInternetConnection = false;
    KVODataRequestUtils::checkInternetConnection();
    EXPECT_TRUE(KVOConst::isInternetConnection);
    EXPECT_EQ(failing.requests(), 1);
    EXPECT_EQ(answering.requests(), 1);

    // This list holds only the failing server. The count of the answering one staying at 1 shows
    // that the addresses from the settings are not tried after it.
    KVODataRequestUtils::setInternetCheckUrls({failing.url()});
    KVODataRequestUtils::checkInternetConnection();
    EXPECT_FALSE(KVOConst::isInternetConnection) << "a list set here takes the place of the settings";
    EXPECT_EQ(answering.requests(), 1);

    KVODataRequestUtils::setInternetCheckUrls({});
    EXPECT_EQ(KVODataRequestUtils::internetCheckUrls().size(), 2u) << "an empty list goes back to the settings";
    platform::AccountSettings::set(before);
    // The list read earlier is kept until the next read, so restoring the settings needs this
    // second call before the list is empty again.
    KVODataRequestUtils::readSettings();
    EXPECT_TRUE(KVODataRequestUtils::internetCheckUrls().empty()) << "settings without the section name no address";
}
