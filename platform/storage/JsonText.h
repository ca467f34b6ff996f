#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace platform {

using Json = nlohmann::ordered_json;

/// How deep JSON read from outside the program may nest. The game's files and the backend's replies stay within
/// a few levels; a deeper text counts as damaged, so that nothing which walks the tree can exhaust the stack.
inline constexpr int maxJsonDepth = 64;

/// JSON from a file or the network: a discarded value when the text is not JSON or nests deeper than
/// `maxJsonDepth`.
Json parseJsonText(std::string_view text, bool ignoreComments = false);

/// Whether the arrays and objects of a text nest deeper than `limit`, counting brackets outside strings.
bool nestsDeeperThan(std::string_view text, int limit);

} // namespace platform
