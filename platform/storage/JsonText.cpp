/*
 * Turns text into JSON, measuring the nesting on the raw characters first so that a text that is
 * too deep never reaches the parser.
 */
#include "platform/storage/JsonText.h"

namespace platform {

bool nestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so that \" does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

Json parseJsonText(std::string_view text, bool ignoreComments) {
    if (nestsDeeperThan(text, maxJsonDepth)) return Json(Json::value_t::discarded);
    // With exceptions turned off, malformed text comes back as a discarded value.
    return Json::parse(text, nullptr, false, ignoreComments);
}

} // namespace platform
