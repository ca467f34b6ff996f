#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace app {

struct ScriptLine {
    int number = 0;
    std::string command;
    std::vector<std::string> args;
};

struct ScriptError {
    int line = 0;
    std::string message;
};

/// Splits a line into words: spaces separate, "double quotes" hold spaces, \" and \\ escape inside
/// quotes, and # starts a comment outside them. An error text for an unclosed quote.
std::variant<std::vector<std::string>, std::string> splitWords(std::string_view line);

/// The text in double quotes, as a script writes it and as messages show it.
std::string quoteWord(std::string_view text);

/// The lines that have a command, numbered from 1 as in the file.
std::variant<std::vector<ScriptLine>, ScriptError> splitScript(std::string_view text);

} // namespace app
