#pragma once

#include "platform/net/HttpClient.h"
#include "platform/storage/Aes128.h"

#include <deque>

namespace platform {

/// The backend when no base address is set: every request is answered, at the next poll, by the envelope a
/// server would send, {"status":"OK","message":"","response":Base64 of the enciphered payload}, with the
/// payload the caller gave. Nothing goes to the network.
class LocalBackendClient : public HttpClient {
public:
    LocalBackendClient(Aes128 cipher, std::string payload) : cipher_(cipher), payload_(std::move(payload)) {}

    HttpRequestId send(HttpRequest request, Callback done) override;
    void cancel(HttpRequestId id) override;
    void poll() override;

    /// The reply text for a payload, as sent.
    static std::string envelopeFor(const Aes128& cipher, std::string_view payload);

private:
    struct Pending {
        HttpRequestId id;
        Callback done;
    };

    Aes128 cipher_;
    std::string payload_;
    std::deque<Pending> pending_;
    HttpRequestId nextId_ = 1;
};

} // namespace platform
