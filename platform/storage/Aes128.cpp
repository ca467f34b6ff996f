/*
 * Enciphers and deciphers whole buffers through OpenSSL's AES-128-CBC, with Base64 wrappers for
 * text. Both directions share `run`, which makes a new context for each call, so every call starts
 * from the stored key and IV and no chaining state carries over. A failure is an exception when
 * enciphering and an empty optional when deciphering.
 */
#include "platform/storage/Aes128.h"

#include "platform/storage/Base64.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <openssl/evp.h>
#include <stdexcept>

namespace platform {
namespace {

struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

std::optional<std::vector<std::uint8_t>> run(bool encrypt, const Aes128::Block& key, const Aes128::Block& iv,
                                             std::span<const std::uint8_t> input) {
    // OpenSSL takes and returns int lengths; the margin of 32 keeps the padded output length
    // within int as well.
    if (input.size() > std::size_t(INT_MAX) - 32) return std::nullopt;
    std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter> context(EVP_CIPHER_CTX_new());
    if (!context ||
        EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
        return std::nullopt;
    // Padding adds 1 to 16 bytes, so one spare block is enough: 5 bytes become 16, and 16 become
    // 32.
    std::vector<std::uint8_t> output(input.size() + 16);
    int written = 0;
    int finalWritten = 0;
    // Final writes behind what Update produced. Enciphering 20 bytes, Update writes 16 and Final
    // the padded last 16, so the 36-byte buffer shrinks to 32. When deciphering, Final checks and
    // strips the padding, and its failure is what reports wrong padding.
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), int(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), output.data() + written, &finalWritten) != 1)
        return std::nullopt;
    output.resize(std::size_t(written + finalWritten));
    return output;
}

} // namespace

Aes128::Aes128(std::string_view keyText, const Block& iv) : key_{}, iv_(iv) {
    // Checked before the copy, which would otherwise read past the end of a short text; bytes
    // after the sixteenth are ignored.
    if (keyText.size() < key_.size()) throw std::invalid_argument("an AES-128 key text needs 16 bytes");
    std::copy_n(keyText.begin(), key_.size(), key_.begin());
}

std::vector<std::uint8_t> Aes128::encrypt(std::span<const std::uint8_t> plain) const {
    auto cipher = run(true, key_, iv_, plain);
    if (!cipher) throw std::runtime_error("AES encryption failed");
    return std::move(*cipher);
}

std::optional<std::vector<std::uint8_t>> Aes128::decrypt(std::span<const std::uint8_t> cipher) const {
    // Even an empty plaintext enciphers to one full block, so empty input cannot be a ciphertext.
    if (cipher.empty() || cipher.size() % 16 != 0) return std::nullopt;
    return run(false, key_, iv_, cipher);
}

std::string Aes128::encryptToBase64(std::string_view plainText) const {
    return base64Encode(encrypt({reinterpret_cast<const std::uint8_t*>(plainText.data()), plainText.size()}));
}

std::optional<std::string> Aes128::decryptFromBase64(std::string_view base64) const {
    const auto cipher = base64Decode(base64);
    if (!cipher) return std::nullopt;
    const auto plain = decrypt(*cipher);
    if (!plain) return std::nullopt;
    return std::string(plain->begin(), plain->end());
}

} // namespace platform
