/*
 * Parses the text of content fields into numbers, booleans, lists and colours. Each parser trims
 * its input first, directly or through split, and reports malformed text through
 * FieldReader::fail, which must not return, since the code after it relies on valid input. The
 * views from trim and split point into the caller's text and must not outlive it.
 */
#include "platform/scene/FieldTraits.h"

#include <charconv>
#include <cstdlib>

namespace platform::fields {

std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Blank text gives no items, but empty items inside a list are kept: "a,,b" split at commas gives
// "a", "" and "b". Callers can thus count or refuse them.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> items;
    if (trim(text).empty()) return items;
    std::size_t start = 0;
    while (true) {
        const auto end = text.find(separator, start);
        items.push_back(trim(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start)));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return items;
}

double parseNumber(std::string_view text, FieldReader& reader) {
    const auto t = trim(text);
    double value = 0;
    const auto* begin = t.data();
    const auto* end = t.data() + t.size();
    // std::from_chars does not accept a leading plus sign, so it is skipped here.
    if (begin != end && *begin == '+') ++begin;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    // The whole text has to be used up: "1.5px" stops at the p and fails, as does a number out of
    // range.
    if (t.empty() || ec != std::errc() || ptr != end) reader.fail("not a number: \"" + std::string(text) + "\"");
    return value;
}

// Case matters: "True" is refused.
bool parseBool(std::string_view text, FieldReader& reader) {
    const auto t = trim(text);
    if (t == "true" || t == "1") return true;
    if (t == "false" || t == "0") return false;
    reader.fail("not a boolean: \"" + std::string(text) + "\"");
}

std::vector<float> parseFloats(std::string_view text, std::size_t count, FieldReader& reader) {
    auto parts = split(text, ',');
    // An empty item counts here, so "1,,3" passes as three and then fails in the number parser.
    if (parts.size() != count)
        reader.fail("expected " + std::to_string(count) + " numbers: \"" + std::string(text) + "\"");
    std::vector<float> values;
    for (auto part : parts) values.push_back(parseNumberAs<float>(part, reader));
    return values;
}

Color parseColor(std::string_view text, FieldReader& reader) {
    const auto t = trim(text);
    if (!t.empty() && t[0] == '#') {
        const auto hex = t.substr(1);
        // The length check also keeps the value within 32 bits.
        if (hex.size() != 6 && hex.size() != 8) reader.fail("bad colour: \"" + std::string(text) + "\"");
        unsigned value = 0;
        const auto [ptr, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
        if (ec != std::errc() || ptr != hex.data() + hex.size())
            reader.fail("bad colour: \"" + std::string(text) + "\"");
        if (hex.size() == 6) return Color::rgb(value);
        // Eight digits end with alpha: "#ff800080" gives the colour ff8000 and alpha 128 / 255,
        // about 0.5.
        return Color::rgb(value >> 8, float(value & 0xff) / 255.f);
    }
    auto v = split(t, ',');
    if (v.size() != 3 && v.size() != 4) reader.fail("bad colour: \"" + std::string(text) + "\"");
    // Components are taken as written, not divided by 255, and alpha is 1 unless a fourth is
    // given.
    Color c{parseNumberAs<float>(v[0], reader), parseNumberAs<float>(v[1], reader), parseNumberAs<float>(v[2], reader),
            1};
    if (v.size() == 4) c.a = parseNumberAs<float>(v[3], reader);
    return c;
}

} // namespace platform::fields
