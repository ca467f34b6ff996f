/*
 * Cuts a dotted version text at its dots and weighs the parts into one number that compares like
 * the version.
 */
#include "services/remote_config/VersionStringUtils.h"

#include <charconv>

namespace {

// At the limit the sum is about 1.001 × 10^18, well below the 64-bit maximum of about 9.22 ×
// 10^18.
constexpr std::int64_t kPartLimit = 1'000'000'000'000;

/// Every blank a server's list may carry around an entry, line ends included.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::int64_t parsePart(std::string_view part) {
    part = trimBlanks(part);
    if (!part.empty() && part.front() == '+') part.remove_prefix(1);
    std::int64_t value = 0;
    // from_chars accepts a minus but no plus, hence the strip above. It also stops at the first
    // non-digit, so end is compared too: "2b" counts 0, not 2.
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (part.empty() || error != std::errc() || end != part.data() + part.size()) return 0;
    return value > kPartLimit || value < -kPartLimit ? 0 : value;
}

} // namespace

std::int64_t VersionStringUtils::toVersion(std::string_view text) {
    std::int64_t parts[3] = {0, 0, 0};
    for (int i = 0; i < 3 && !text.empty(); ++i) {
        const auto dot = text.find('.');
        parts[i] = parsePart(text.substr(0, dot));
        if (dot == std::string_view::npos) break;
        text.remove_prefix(dot + 1);
    }
    return (parts[0] * 1000 + parts[1]) * 1000 + parts[2];
}
