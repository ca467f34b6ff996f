/*
 * Converts between bytes and Base64 with OpenSSL's block functions and does the strict checking
 * itself. Decoding strips white space, then checks length, padding, alphabet and unused bits
 * before anything is converted. Both directions work in chunks of whole groups that fit OpenSSL's
 * int counts, so padding can only occur in the last chunk.
 */
#include "platform/storage/Base64.h"

#include <openssl/evp.h>

namespace platform {
namespace {

// Gives 0 to 63, or -1 for any other character. '=' is among those, which is how padding in the
// wrong place gets refused.
int sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

} // namespace

std::string base64Encode(std::span<const std::uint8_t> data) {
    // Every started group of three bytes takes four characters: 4 bytes give 4 * (6 / 3) = 8. The
    // zero byte EVP_EncodeBlock adds after its output lands on the string's own terminator.
    std::string text(4 * ((data.size() + 2) / 3), '\0');
    if (data.empty()) return text;
    // EVP_EncodeBlock takes an int count; split larger inputs at a multiple of three bytes.
    constexpr std::size_t chunk = 3 * (1u << 28);
    std::size_t written = 0;
    for (std::size_t offset = 0; offset < data.size(); offset += chunk) {
        const auto count = std::min(chunk, data.size() - offset);
        written += std::size_t(
            EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data() + written), data.data() + offset, int(count)));
    }
    text.resize(written);
    return text;
}

std::string base64Encode(std::string_view text) {
    return base64Encode({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

std::optional<std::vector<std::uint8_t>> base64Decode(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    for (char c : text)
        if (!isSpace(c)) compact.push_back(c);
    // This also guarantees that a non-empty text has at least four characters, which the look at
    // the last two below relies on.
    if (compact.size() % 4 != 0) return std::nullopt;

    std::size_t padding = 0;
    // At most two trailing '=' count as padding. In "A===" the first '=' therefore stays among the
    // data characters and fails the alphabet check.
    if (!compact.empty() && compact.back() == '=') padding = compact[compact.size() - 2] == '=' ? 2 : 1;
    const std::size_t dataChars = compact.size() - padding;
    for (std::size_t i = 0; i < dataChars; ++i)
        if (sextet(compact[i]) < 0) return std::nullopt;
    // The bits that padding leaves unused in the last character must be zero.
    if (padding == 1 && (sextet(compact[dataChars - 1]) & 0x03) != 0) return std::nullopt;
    // Two data characters carry 12 bits for one byte, leaving four unused. "QQ==" ends in 16,
    // whose low four bits are zero, and decodes to "A"; "QR==" ends in 17 and is refused.
    if (padding == 2 && (sextet(compact[dataChars - 1]) & 0x0f) != 0) return std::nullopt;

    // Sized for full groups, padding included, because EVP_DecodeBlock writes three bytes for
    // every four characters: "QQ==" fills 3 bytes and is then cut to 1.
    std::vector<std::uint8_t> data(compact.size() / 4 * 3);
    std::size_t written = 0;
    constexpr std::size_t chunk = 4 * (1u << 28);
    for (std::size_t offset = 0; offset < compact.size(); offset += chunk) {
        const auto count = std::min(chunk, compact.size() - offset);
        const int decoded = EVP_DecodeBlock(
            data.data() + written, reinterpret_cast<const unsigned char*>(compact.data() + offset), int(count));
        if (decoded < 0) return std::nullopt;
        written += std::size_t(decoded);
    }
    // EVP_DecodeBlock counts the padding as zero bytes.
    data.resize(written - padding);
    return data;
}

} // namespace platform
