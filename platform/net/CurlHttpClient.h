#pragma once

#include "platform/net/HttpClient.h"

#include <memory>
#include <thread>
#include <unordered_map>

namespace platform {

/// The real client: libcurl on one worker thread, certificates verified, http and https only, up to five
/// redirects. Destroying it abandons every running request at once; it never waits for the network.
class CurlHttpClient : public HttpClient {
public:
    CurlHttpClient();
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    HttpRequestId send(HttpRequest request, Callback done) override;
    void cancel(HttpRequestId id) override;
    void poll() override;

    /// Replies larger than this are refused, so that a broken server cannot exhaust memory.
    static constexpr std::size_t maxBodyBytes = 16 * 1024 * 1024;

private:
    struct Shared;

    std::shared_ptr<Shared> shared_;
    std::unordered_map<HttpRequestId, Callback> callbacks_;
    HttpRequestId nextId_ = 1;
    std::thread worker_;
};

} // namespace platform
