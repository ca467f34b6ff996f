/*
 * Turns script text into numbered commands. splitScript cuts the text at newlines, passes each
 * line through splitWords, and takes the first word as the command and the rest as its arguments.
 * The first line that does not split ends the work, and its number goes into the error. quoteWord
 * goes the other way: splitWords reads its result back as one word with the same text.
 */
#include "app/Script.h"

namespace app {

std::variant<std::vector<std::string>, std::string> splitWords(std::string_view line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            std::string word;
            bool closed = false;
            for (++i; i < line.size(); ++i) {
                if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
                    // Steps over the backslash first, so `\"` adds a quote without ending the
                    // word. A backslash before any other character is kept as text.
                    word.push_back(line[++i]);
                } else if (line[i] == '"') {
                    closed = true;
                    ++i;
                    break;
                } else {
                    word.push_back(line[i]);
                }
            }
            if (!closed) return std::string("the quote is not closed");
            // Added even when empty, so `""` passes an empty argument.
            words.push_back(std::move(word));
        } else {
            // A bare word also ends at a quote: `ab"c d"` gives `ab` and `c d`. A `#` inside it is
            // plain text, so `a#b` stays whole.
            const std::size_t start = i;
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '"') ++i;
            words.emplace_back(line.substr(start, i - start));
        }
    }
    return words;
}

std::string quoteWord(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted.push_back('"');
    for (const char c : text) {
        if (c == '"' || c == '\\') quoted.push_back('\\');
        quoted.push_back(c);
    }
    quoted.push_back('"');
    return quoted;
}

std::variant<std::vector<ScriptLine>, ScriptError> splitScript(std::string_view text) {
    std::vector<ScriptLine> lines;
    int number = 0;
    // The second condition gives empty text one pass, which yields no lines.
    while (!text.empty() || number == 0) {
        ++number;
        const auto end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        auto split = splitWords(line);
        if (auto* error = std::get_if<std::string>(&split)) return ScriptError{number, *error};
        auto& words = std::get<std::vector<std::string>>(split);
        // Blank and comment lines are dropped after being counted, so later numbers still match
        // the file.
        if (words.empty()) continue;
        ScriptLine parsed{number, std::move(words.front()), {}};
        parsed.args.assign(std::make_move_iterator(words.begin() + 1), std::make_move_iterator(words.end()));
        lines.push_back(std::move(parsed));
    }
    return lines;
}

} // namespace app
