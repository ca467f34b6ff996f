/*
 * Runs the curl client against servers on the loopback address and checks replies, failures,
 * cancelling and shutdown. A test sends a request whose callback writes into local variables, then
 * drives client.poll through pollUntil until the result is there, so callbacks and checks share
 * the test's thread. The handlers from reply and holdForever decide whether the server answers or
 * stays silent. For TLS the test starts the openssl tool as a child process, with the spawn,
 * freePort and accepting helpers.
 */
#include "platform/net/CurlHttpClient.h"

#include "tests/platform/net/LoopbackHttpServer.h"
#include "tests/platform/storage/TemporaryFolder.h"

#include <arpa/inet.h>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <optional>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves this declaration to the program; spawn passes it on so that the child inherits the
// environment and its PATH.
extern char** environ;

using namespace platform;
using namespace std::chrono_literals;
using test::LoopbackHttpServer;

namespace {

/// Runs the main loop's part: polls until the condition holds or the time is up.
bool pollUntil(HttpClient& client, const std::function<bool()>& done, std::chrono::milliseconds limit = 5000ms) {
    // The steady clock is not moved by changes of the system time, so the limit holds.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        // The poll comes before the check, so a reply delivered in this round ends the wait at
        // once.
        client.poll();
        if (done()) return true;
        std::this_thread::sleep_for(2ms);
    }
    // Reaching the limit is not always a failure: the cancel test passes a condition that is never
    // true, just to keep polling for a set time.
    return false;
}

LoopbackHttpServer::Handler reply(int status, std::string body) {
    // Captures by value, since the handler runs later on the server's thread, when the parameters
    // of reply are gone.
    return [=](const LoopbackHttpServer::Request&) { return LoopbackHttpServer::Reply{status, body}; };
}

LoopbackHttpServer::Handler holdForever() {
    // An empty optional tells the server to keep the connection open without an answer.
    return [](const LoopbackHttpServer::Request&) { return std::optional<LoopbackHttpServer::Reply>(); };
}

} // namespace

TEST(CurlHttpClient, GetsAReplyDeliveredOnlyByPollOnTheCallingThread) {
    LoopbackHttpServer server(reply(200, "hello"));
    CurlHttpClient client;
    std::optional<HttpResponse> response;
    std::thread::id deliveredOn;
    client.send(HttpRequest::get(server.url("/generate_204"), 3000ms), [&](HttpResponse r) {
        deliveredOn = std::this_thread::get_id();
        response = std::move(r);
    });
    // Gives the loopback exchange time to finish, so a client that called back from a thread of
    // its own would be caught by the next check.
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(response.has_value()); // nothing arrives without a poll
    ASSERT_TRUE(pollUntil(client, [&] { return response.has_value(); }));
    EXPECT_EQ(deliveredOn, std::this_thread::get_id());
    EXPECT_TRUE(response->ok()) << response->failure();
    EXPECT_EQ(response->status, 200);
    EXPECT_EQ(response->body, "hello");
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].method, "GET");
    EXPECT_EQ(server.requests()[0].target, "/generate_204");
}

TEST(CurlHttpClient, PostsAnEncodedForm) {
    LoopbackHttpServer server(reply(200, R"({"status":"OK"})"));
    CurlHttpClient client;
    std::optional<HttpResponse> response;
    client.send(
        HttpRequest::postForm(server.url("/info.php?game=my%20game"), {{"game", "my game"}, {"x", "a&b=c/é"}}, 3000ms),
        [&](HttpResponse r) { response = std::move(r); });
    ASSERT_TRUE(pollUntil(client, [&] { return response.has_value(); }));
    EXPECT_TRUE(response->ok()) << response->failure();
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    // The query was already encoded by the caller and must arrive as it was, not encoded again to
    // %2520.
    EXPECT_EQ(requests[0].target, "/info.php?game=my%20game");
    EXPECT_EQ(requests[0].headers.at("content-type"), "application/x-www-form-urlencoded");
    // Each field is encoded by itself: the "&", "=" and "/" inside the value become %26, %3D and
    // %2F, and "é" becomes its two UTF-8 bytes, C3 and A9. The bare "&" and "=" are the form's own
    // separators.
    EXPECT_EQ(requests[0].body, "game=my%20game&x=a%26b%3Dc%2F%C3%A9");
}

TEST(CurlHttpClient, AnErrorStatusIsAReplyButNotOk) {
    LoopbackHttpServer server(reply(404, "missing"));
    CurlHttpClient client;
    std::optional<HttpResponse> response;
    client.send(HttpRequest::get(server.url("/x"), 3000ms), [&](HttpResponse r) { response = std::move(r); });
    ASSERT_TRUE(pollUntil(client, [&] { return response.has_value(); }));
    EXPECT_FALSE(response->ok());
    EXPECT_EQ(response->status, 404);
    // The exchange itself worked, so error stays empty and failure() builds its text from the
    // status.
    EXPECT_TRUE(response->error.empty());
    EXPECT_EQ(response->failure(), "HTTP status 404");
}

TEST(CurlHttpClient, ASilentServerTimesOut) {
    LoopbackHttpServer server(holdForever());
    CurlHttpClient client;
    std::optional<HttpResponse> response;
    const auto start = std::chrono::steady_clock::now();
    client.send(HttpRequest::get(server.url("/slow"), 300ms), [&](HttpResponse r) { response = std::move(r); });
    ASSERT_TRUE(pollUntil(client, [&] { return response.has_value(); }));
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(response->ok());
    // Status 0 marks that no HTTP reply came at all, unlike a 404, which is a reply.
    EXPECT_EQ(response->status, 0);
    EXPECT_FALSE(response->error.empty());
    // The timeout is 300 ms; the lower bound leaves 50 ms of slack for timers, and the upper one
    // shows that the request's own limit ended it, not the 5 s of pollUntil.
    EXPECT_GE(elapsed, 250ms);
    EXPECT_LT(elapsed, 3000ms);
}

TEST(CurlHttpClient, AClosedPortFailsWithAnError) {
    int port = 0;
    {
        // This server lives only to obtain a port number. Its destructor closes the listener at
        // the end of the block, so the request below finds nobody listening.
        LoopbackHttpServer server(reply(200, ""));
        port = server.port();
    }
    CurlHttpClient client;
    std::optional<HttpResponse> response;
    client.send(HttpRequest::get("http://127.0.0.1:" + std::to_string(port) + "/", 2000ms),
                [&](HttpResponse r) { response = std::move(r); });
    ASSERT_TRUE(pollUntil(client, [&] { return response.has_value(); }));
    EXPECT_FALSE(response->ok());
    EXPECT_FALSE(response->failure().empty());
}

TEST(CurlHttpClient, OnlyHttpAndHttpsAreFetched) {
    CurlHttpClient client;
    std::optional<HttpResponse> response;
    client.send(HttpRequest::get("file:///etc/hostname", 2000ms), [&](HttpResponse r) { response = std::move(r); });
    ASSERT_TRUE(pollUntil(client, [&] { return response.has_value(); }));
    EXPECT_FALSE(response->ok());
    // The empty body shows that no content of the local file came through.
    EXPECT_TRUE(response->body.empty());
}

TEST(CurlHttpClient, ACancelledRequestNeverCallsBack) {
    LoopbackHttpServer server(reply(200, "late"));
    CurlHttpClient client;
    bool called = false;
    const auto id = client.send(HttpRequest::get(server.url("/"), 3000ms), [&](HttpResponse) { called = true; });
    // Cancelled before the first poll, so even a reply that has already come in must be dropped.
    client.cancel(id);
    // The condition never holds, so this polls for the full 300 ms and gives a late reply the
    // chance to show itself.
    pollUntil(
        client, [] { return false; }, 300ms);
    EXPECT_FALSE(called);
}

TEST(CurlHttpClient, ACallbackMaySendTheNextRequest) {
    LoopbackHttpServer server(reply(200, "ok"));
    CurlHttpClient client;
    int answers = 0;
    client.send(HttpRequest::get(server.url("/1"), 3000ms), [&](HttpResponse) {
        ++answers;
        // Sends from inside a callback, and so from inside poll: the client must cope with its set
        // of requests growing while it delivers. The count reaches 2 only if the nested request is
        // answered too.
        client.send(HttpRequest::get(server.url("/2"), 3000ms), [&](HttpResponse) { ++answers; });
    });
    ASSERT_TRUE(pollUntil(client, [&] { return answers == 2; }));
}

TEST(CurlHttpClient, ShuttingDownNeverWaitsForTheNetwork) {
    LoopbackHttpServer server(holdForever());
    std::chrono::steady_clock::duration shutdown{};
    {
        auto client = std::make_unique<CurlHttpClient>();
        bool called = false;
        client->send(HttpRequest::get(server.url("/hang"), 60'000ms), [&](HttpResponse) { called = true; });
        // Waits until the server has recorded the request, so the transfer is truly under way when
        // the client is destroyed.
        ASSERT_TRUE(pollUntil(*client, [&] { return !server.requests().empty(); }));
        const auto start = std::chrono::steady_clock::now();
        // Only the client's destruction is timed. The request's own timeout is 60 s, so a
        // destructor that waited for it would go far beyond the 500 ms allowed.
        client.reset();
        shutdown = std::chrono::steady_clock::now() - start;
        EXPECT_FALSE(called);
    }
    EXPECT_LT(shutdown, 500ms);
}

namespace {

// Starts a program found through PATH, with its output and errors discarded, and returns its
// process id, or -1 if it could not be started. The caller has to wait for the child.
pid_t spawn(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    // The pointers lead into the strings of the by-value parameter, which live until the call
    // returns; the list must end with a null pointer.
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const int error = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? child : -1;
}

// Binds to port 0, which lets the kernel pick a free port, reads the number back and closes the
// socket so that the TLS server can bind the port itself.
int freePort() {
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    const bool found = ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                       ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    ::close(probe);
    EXPECT_TRUE(found) << "no free loopback port";
    return ntohs(address.sin_port);
}

// Tells whether something listens on the port by connecting to it once and hanging up.
bool accepting(int port) {
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(std::uint16_t(port));
    const bool connected = ::connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(probe);
    return connected;
}

} // namespace

TEST(CurlHttpClient, ASelfSignedCertificateIsRefused) {
    test::TemporaryFolder folder;
    const pid_t keygen = spawn({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                                "/CN=127.0.0.1", "-keyout", folder / "key.pem", "-out", folder / "cert.pem"});
    int status = 0;
    // The order matters: waitpid is called only with a real child, and status is read only after
    // it returned that child. Status 0 means a normal exit with code 0, so key and certificate are
    // written before the server starts.
    if (keygen < 0 || ::waitpid(keygen, &status, 0) != keygen || status != 0) GTEST_SKIP() << "no openssl tool";
    const int port = freePort();
    const pid_t server = spawn({"openssl", "s_server", "-quiet", "-www", "-accept", "127.0.0.1:" + std::to_string(port),
                                "-cert", folder / "cert.pem", "-key", folder / "key.pem"});
    ASSERT_GT(server, 0);
    // Ends and reaps the server on every way out of the test, since ASSERT and GTEST_SKIP return
    // early. Being declared after the folder, it is destroyed first, so the server stops before
    // its key files go.
    struct Stop {
        pid_t pid;
        ~Stop() {
            ::kill(pid, SIGTERM);
            ::waitpid(pid, nullptr, 0);
        }
    } stop{server};
    // The child needs a moment to open its port, so the loop tries every 20 ms for up to 5 s.
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!accepting(port) && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(20ms);
    if (!accepting(port)) GTEST_SKIP() << "the TLS test server did not start";

    CurlHttpClient client;
    std::optional<HttpResponse> response;
    client.send(HttpRequest::get("https://127.0.0.1:" + std::to_string(port) + "/", 3000ms),
                [&](HttpResponse r) { response = std::move(r); });
    ASSERT_TRUE(pollUntil(client, [&] { return response.has_value(); }));
    EXPECT_FALSE(response->ok());
    EXPECT_EQ(response->status, 0);
    // Looks for the reason in the text, because a refused connection would also give status 0 and
    // an error.
    EXPECT_NE(response->error.find("certificate"), std::string::npos) << response->error;
}

TEST(HttpRequestEncoding, EscapesAllButTheUnreservedCharacters) {
    EXPECT_EQ(escapeUrl("AZaz09-._~"), "AZaz09-._~");
    EXPECT_EQ(escapeUrl("a b+c/ü"), "a%20b%2Bc%2F%C3%BC");
    // Keys are escaped as well as values: "k y" becomes "k%20y".
    EXPECT_EQ(encodeForm({{"game", "mulver"}, {"k y", "v&w"}}), "game=mulver&k%20y=v%26w");
    EXPECT_EQ(encodeForm({}), "");
}
