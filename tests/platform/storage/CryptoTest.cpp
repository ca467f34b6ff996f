/*
 * Checks Base64, AES-128 and CRC-32 against published values, by round trips and with malformed
 * input. Local helpers turn hex text into bytes and blocks, so that keys and vectors can be
 * written as in the standards. Bad data is expected to give an empty optional, while a key text
 * that is too short throws from the constructor.
 */
#include "platform/storage/Aes128.h"
#include "platform/storage/Base64.h"
#include "platform/storage/Crc32.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Reads two digits at a time, so "2b7e" gives 0x2b and 0x7e. An odd last digit is dropped, and a
// pair such as "zz" makes std::stoi throw.
std::vector<std::uint8_t> hex(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i + 1 < text.size(); i += 2)
        bytes.push_back(std::uint8_t(std::stoi(std::string(text.substr(i, 2)), nullptr, 16)));
    return bytes;
}

// Takes at most 32 digits, since the copy does not check the size of the block; a shorter text
// leaves the rest zero.
Aes128::Block block(std::string_view text) {
    Aes128::Block result{};
    const auto bytes = hex(text);
    std::copy(bytes.begin(), bytes.end(), result.begin());
    return result;
}

std::vector<std::uint8_t> bytes(std::string_view text) { return {text.begin(), text.end()}; }

} // namespace

TEST(Base64, EncodesTheRfc4648Vectors) {
    EXPECT_EQ(base64Encode(std::string_view("")), "");
    EXPECT_EQ(base64Encode(std::string_view("f")), "Zg==");
    EXPECT_EQ(base64Encode(std::string_view("fo")), "Zm8=");
    EXPECT_EQ(base64Encode(std::string_view("foo")), "Zm9v");
    EXPECT_EQ(base64Encode(std::string_view("foob")), "Zm9vYg==");
    EXPECT_EQ(base64Encode(std::string_view("fooba")), "Zm9vYmE=");
    EXPECT_EQ(base64Encode(std::string_view("foobar")), "Zm9vYmFy");
}

TEST(Base64, DecodesWhatItEncodes) {
    std::vector<std::uint8_t> all(256);
    for (int i = 0; i < 256; ++i) all[std::size_t(i)] = std::uint8_t(i);
    // The lengths run 0, 37, 74 up to 222. As 37 leaves 1 when divided by 3, they pass through all
    // three padding cases.
    for (std::size_t length = 0; length <= all.size(); length += 37) {
        const std::span<const std::uint8_t> data(all.data(), length);
        EXPECT_EQ(base64Decode(base64Encode(data)), std::vector<std::uint8_t>(data.begin(), data.end()));
    }
    // Line breaks inside the text are skipped and do not count towards the groups of four.
    EXPECT_EQ(base64Decode("Zm9v\r\nYmE="), bytes("fooba"));
    EXPECT_EQ(base64Decode(""), std::vector<std::uint8_t>{});
}

TEST(Base64, RejectsGarbage) {
    // Besides wrong lengths, characters and padding places, two texts fail on leftover bits. In
    // "Zh==" the h is 33, whose low four bits are not zero, and in "Zm9=" the 9 is 61, whose low
    // two bits are not zero.
    for (const char* text : {"Zm9", "Zm9v!", "Zg=", "Z===", "Zm=v", "=Zm9", "Zh==", "Zm9=", "Zm9vYmE=Zg==", "é"})
        EXPECT_FALSE(base64Decode(text).has_value()) << text;
}

TEST(Aes128, MatchesTheNistCbcVector) {
    // SP 800-38A, F.2.1 CBC-AES128.Encrypt; PKCS#7 adds one block of padding after the four blocks.
    const Aes128 aes(block("2b7e151628aed2a6abf7158809cf4f3c"), block("000102030405060708090a0b0c0d0e0f"));
    const auto plain = hex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
                           "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    const auto cipher = aes.encrypt(plain);
    ASSERT_EQ(cipher.size(), 80u);
    // The published vector ends after 64 bytes; bytes 64 to 79 are the padding block, which
    // decrypt() removes again.
    EXPECT_EQ(std::vector<std::uint8_t>(cipher.begin(), cipher.begin() + 64),
              hex("7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
                  "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7"));
    EXPECT_EQ(aes.decrypt(cipher), plain);
}

TEST(Aes128, RoundTripsTextThroughBase64) {
    const Aes128 aes("MulverKeyText16!", block("0f0e0d0c0b0a09080706050403020100"));
    const std::string text = R"({"newestVersion":"1.2.3","adPolicy":2})";
    const std::string base64 = aes.encryptToBase64(text);
    EXPECT_EQ(base64.size() % 4, 0u);
    EXPECT_EQ(aes.decryptFromBase64(base64), text);
    // Empty text still encrypts to one whole padding block, so it comes back as an empty string
    // and not as a failure.
    EXPECT_EQ(aes.decryptFromBase64(aes.encryptToBase64("")), "");
}

TEST(Aes128, RefusesBrokenCiphertext) {
    const Aes128 aes("MulverKeyText16!", block("0f0e0d0c0b0a09080706050403020100"));
    const Aes128 other("AnotherKeyText16", block("0f0e0d0c0b0a09080706050403020100"));
    const std::string base64 = aes.encryptToBase64("some secret configuration text");
    EXPECT_FALSE(aes.decryptFromBase64("not base64!").has_value());
    // Five bytes are no whole number of 16-byte blocks. Empty input is refused as well, because
    // padded ciphertext has at least one block.
    EXPECT_FALSE(aes.decrypt(bytes("short")).has_value());
    EXPECT_FALSE(aes.decrypt({}).has_value());
    // A wrong key almost always leaves broken padding; it must never crash either way.
    const auto wrong = other.decryptFromBase64(base64);
    // Asks only for a different result, not for an empty one: a wrong key can by chance produce
    // valid padding and yield garbage.
    EXPECT_NE(wrong, std::optional<std::string>("some secret configuration text"));
}

TEST(Aes128, TakesTheFirstSixteenBytesOfTheKeyText) {
    const Aes128::Block iv{};
    // Both texts share their first 16 characters, so the ciphertexts must be equal. The nine
    // characters of "too short" cannot fill a key.
    EXPECT_EQ(Aes128("0123456789abcdefIGNORED", iv).encryptToBase64("x"),
              Aes128("0123456789abcdef", iv).encryptToBase64("x"));
    EXPECT_THROW(Aes128("too short", iv), std::invalid_argument);
}

TEST(Crc32, MatchesTheStandardCheckValues) {
    EXPECT_EQ(crc32(bytes("123456789")), 0xCBF43926u);
    EXPECT_EQ(crc32(bytes("abc")), 0x352441C2u);
    EXPECT_EQ(crc32({}), 0u);
    // Passing the first part's checksum on to the second call must give the value of the whole
    // text, so data can be checked in pieces.
    EXPECT_EQ(crc32(bytes("6789"), crc32(bytes("12345"))), 0xCBF43926u);
}
