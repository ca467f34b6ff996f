/*
 * Queues requests and answers them with status 200 and one fixed, enciphered payload, whatever was
 * asked. send only stores the callback, so nothing is answered until the owner calls poll.
 */
#include "platform/services/LocalBackendClient.h"

#include "platform/storage/JsonRecord.h"

#include <algorithm>

namespace platform {

std::string LocalBackendClient::envelopeFor(const Aes128& cipher, std::string_view payload) {
    // The default strict dump is enough here, since Base64 is plain ASCII.
    return Json{{"status", "OK"}, {"message", ""}, {"response", cipher.encryptToBase64(payload)}}.dump();
}

HttpRequestId LocalBackendClient::send(HttpRequest, Callback done) {
    const HttpRequestId id = nextId_++;
    pending_.push_back({id, std::move(done)});
    return id;
}

void LocalBackendClient::cancel(HttpRequestId id) {
    std::erase_if(pending_, [id](const Pending& p) { return p.id == id; });
}

void LocalBackendClient::poll() {
    // Requests sent from inside a callback wait for the next poll.
    std::deque<Pending> ready;
    ready.swap(pending_);
    for (Pending& p : ready) {
        // A request sent without a callback is used up without building a reply.
        if (!p.done) continue;
        HttpResponse response;
        response.status = 200;
        response.body = envelopeFor(cipher_, payload_);
        auto done = std::move(p.done);
        done(std::move(response));
    }
}

} // namespace platform
