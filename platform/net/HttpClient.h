#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    /// Sent as an application/x-www-form-urlencoded body when posting.
    std::vector<std::pair<std::string, std::string>> form;
    /// For the whole request, connection and reply included.
    std::chrono::milliseconds timeout{5000};

    static HttpRequest get(std::string url, std::chrono::milliseconds timeout);
    static HttpRequest postForm(std::string url, std::vector<std::pair<std::string, std::string>> form,
                                std::chrono::milliseconds timeout);
};

struct HttpResponse {
    /// The HTTP status; 0 when no reply arrived.
    int status = 0;
    std::string body;
    /// Why no reply arrived (connection, name resolution, certificate, timeout); empty when one did.
    std::string error;

    /// A reply with a success status.
    bool ok() const { return error.empty() && status >= 200 && status < 300; }
    /// What went wrong, for a log line: the transport's error or the status; empty when ok.
    std::string failure() const;
};

using HttpRequestId = std::uint64_t;

/// A web request client that never blocks its caller: requests run elsewhere and their results are delivered
/// by poll(), which the main loop calls every frame; a result never arrives on another thread. send, cancel and
/// poll belong to one thread.
class HttpClient {
public:
    using Callback = std::function<void(HttpResponse)>;

    virtual ~HttpClient() = default;

    /// Starts the request; `done` is called exactly once from a later poll(), unless the request is cancelled.
    virtual HttpRequestId send(HttpRequest request, Callback done) = 0;
    /// Abandons the request: its callback is never called.
    virtual void cancel(HttpRequestId id) = 0;
    /// Calls the callbacks of the requests that finished since the last poll, on the calling thread.
    virtual void poll() = 0;
};

/// The form fields as an application/x-www-form-urlencoded body.
std::string encodeForm(const std::vector<std::pair<std::string, std::string>>& form);
/// Percent-encoding of everything but the unreserved characters of RFC 3986.
std::string escapeUrl(std::string_view text);

} // namespace platform
