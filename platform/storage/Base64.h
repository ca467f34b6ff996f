#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks).
std::string base64Encode(std::span<const std::uint8_t> data);
std::string base64Encode(std::string_view text);

/// Nothing for text that is not Base64: a character outside the alphabet, a length that is not a whole number of
/// four-character groups, misplaced padding or unused bits that are not zero. ASCII white space is skipped, as the
/// platform's decoder did.
std::optional<std::vector<std::uint8_t>> base64Decode(std::string_view text);

} // namespace platform
