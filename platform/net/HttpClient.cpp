/*
 * Builds requests, describes failed responses and encodes form fields for a POST body.
 */
#include "platform/net/HttpClient.h"

namespace platform {

HttpRequest HttpRequest::get(std::string url, std::chrono::milliseconds timeout) {
    return {Method::Get, std::move(url), {}, timeout};
}

HttpRequest HttpRequest::postForm(std::string url, std::vector<std::pair<std::string, std::string>> form,
                                  std::chrono::milliseconds timeout) {
    return {Method::Post, std::move(url), std::move(form), timeout};
}

std::string HttpResponse::failure() const {
    // A transport error comes first because status then says nothing; a reply with status 404
    // gives "HTTP status 404".
    if (!error.empty()) return error;
    if (ok()) return {};
    return "HTTP status " + std::to_string(status);
}

std::string escapeUrl(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string escaped;
    for (const char c : text) {
        // Unsigned, so that bytes from 0x80 up give a valid index into hex. Each byte is escaped
        // on its own: a space becomes %20 and a UTF-8 é becomes %C3%A9.
        const auto byte = static_cast<unsigned char>(c);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~') {
            escaped.push_back(c);
        } else {
            escaped.push_back('%');
            escaped.push_back(hex[byte >> 4]);
            escaped.push_back(hex[byte & 0x0f]);
        }
    }
    return escaped;
}

std::string encodeForm(const std::vector<std::pair<std::string, std::string>>& form) {
    std::string body;
    for (const auto& [name, value] : form) {
        // Even an empty pair adds "=", so the body is empty only before the first one. The fields
        // q = "a b" and n = "1&2" give q=a%20b&n=1%262.
        if (!body.empty()) body.push_back('&');
        body += escapeUrl(name) + "=" + escapeUrl(value);
    }
    return body;
}

} // namespace platform
