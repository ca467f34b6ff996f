#pragma once

#include "platform/net/HttpClient.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

/// A blocking web client for worker threads: every request gets the same timeout, the reply is waited for
/// on the calling thread. It gives up early when the app is closing.
class TimeoutWebClient {
public:
    static constexpr std::chrono::milliseconds requestTimeout{3000};

    using ClientFactory = std::function<std::unique_ptr<platform::HttpClient>()>;
    /// Where the clients come from: libcurl's unless a test replaced it. Null puts libcurl's back.
    static void setClientFactory(ClientFactory factory);

    TimeoutWebClient();

    /// A GET of the address; true when it answered with a success status within the timeout. The body is
    /// dropped.
    bool openRead(const std::string& url);

private:
    std::unique_ptr<platform::HttpClient> client_;
};
