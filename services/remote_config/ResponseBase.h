#pragma once

#include <optional>
#include <string>

/// The backend's reply envelope. `response` holds the enciphered payload as sent; once decoded it is "" and the
/// record sits in `responseObject`.
template <class T>
struct ResponseBase {
    std::optional<std::string> status;
    /// The reason of an error envelope; always the client's own, never a server's text.
    std::optional<std::string> message;
    std::optional<std::string> response;
    std::optional<T> responseObject;

    bool isError() const { return status != "OK"; }

    static ResponseBase asError(std::string message) {
        ResponseBase envelope;
        envelope.status = "ERROR";
        envelope.message = std::move(message);
        return envelope;
    }
};
