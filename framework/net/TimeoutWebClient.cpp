/*
 * Turns a client that answers through a callback into a blocking call: `openRead` sends, then
 * sleeps and polls until the reply is filled in, the deadline passes or the app closes. The
 * factory is looked up at construction, so replacing it affects only clients built later.
 */
#include "framework/net/TimeoutWebClient.h"

#include "framework/logging/KVOConst.h"
#include "platform/net/CurlHttpClient.h"

#include <mutex>
#include <optional>
#include <thread>

namespace {

std::mutex factoryLock;
TimeoutWebClient::ClientFactory& installedFactory() {
    static TimeoutWebClient::ClientFactory factory;
    return factory;
}

std::unique_ptr<platform::HttpClient> makeClient() {
    // Copied so that the factory runs without the lock held.
    TimeoutWebClient::ClientFactory factory;
    {
        std::lock_guard guard(factoryLock);
        factory = installedFactory();
    }
    if (factory) return factory();
    return std::make_unique<platform::CurlHttpClient>();
}

} // namespace

void TimeoutWebClient::setClientFactory(ClientFactory factory) {
    std::lock_guard guard(factoryLock);
    installedFactory() = std::move(factory);
}

TimeoutWebClient::TimeoutWebClient() : client_(makeClient()) {}

bool TimeoutWebClient::openRead(const std::string& url) {
    std::optional<platform::HttpResponse> reply;
    // The callback writes to a local variable by reference, so the request must not outlive this
    // call; that is why giving up cancels it before returning.
    const auto id = client_->send(platform::HttpRequest::get(url, requestTimeout),
                                  [&reply](platform::HttpResponse response) { reply = std::move(response); });
    // The request's own timeout ends it; the deadline only guards against a client that never answers.
    const auto deadline = std::chrono::steady_clock::now() + requestTimeout + std::chrono::seconds(2);
    while (!reply) {
        if (KVOConst::isClosing || std::chrono::steady_clock::now() > deadline) {
            client_->cancel(id);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        client_->poll();
    }
    // An error status also ends the wait, but gives false.
    return reply->ok();
}
