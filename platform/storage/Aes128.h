#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// AES with a 128-bit key in cipher-block chaining mode with PKCS#7 padding, as the backend and the enciphered
/// files speak it. Ciphertext travels as Base64 text.
class Aes128 {
public:
    using Block = std::array<std::uint8_t, 16>;

    Aes128(const Block& key, const Block& iv) : key_(key), iv_(iv) {}
    /// The key is the first 16 bytes of the key text's UTF-8; a shorter text is a programming error
    /// (std::invalid_argument).
    Aes128(std::string_view keyText, const Block& iv);

    std::vector<std::uint8_t> encrypt(std::span<const std::uint8_t> plain) const;
    /// Nothing when the ciphertext is not a whole number of blocks or its padding is wrong.
    std::optional<std::vector<std::uint8_t>> decrypt(std::span<const std::uint8_t> cipher) const;

    /// The Base64 text of the encipherment of the text's bytes.
    std::string encryptToBase64(std::string_view plainText) const;
    /// Nothing for text that is not Base64 or does not decipher.
    std::optional<std::string> decryptFromBase64(std::string_view base64) const;

private:
    Block key_;
    Block iv_;
};

} // namespace platform
