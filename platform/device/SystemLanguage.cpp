/*
 * Maps each language to its enumerator's spelling through a constant table indexed by the
 * enumerator's value.
 */
#include "platform/device/SystemLanguage.h"

#include <array>

namespace platform {

std::string_view systemLanguageName(SystemLanguage language) {
    // Position is the only link between a name and its enumerator, so both lists must change
    // together; Afrikaans is 0 and Hindi, the last, sets the size of 44.
    static constexpr std::array<std::string_view, std::size_t(SystemLanguage::Hindi) + 1> names = {
        "Afrikaans",  "Arabic",   "Basque",  "Belarusian",    "Bulgarian",  "Catalan",           "Chinese",
        "Czech",      "Danish",   "Dutch",   "English",       "Estonian",   "Faroese",           "Finnish",
        "French",     "German",   "Greek",   "Hebrew",        "Hungarian",  "Icelandic",         "Indonesian",
        "Italian",    "Japanese", "Korean",  "Latvian",       "Lithuanian", "Norwegian",         "Polish",
        "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak",     "Slovenian",         "Spanish",
        "Swedish",    "Thai",     "Turkish", "Ukrainian",     "Vietnamese", "ChineseSimplified", "ChineseTraditional",
        "Unknown",    "Hindi",
    };
    // There is no range check: the value must be one of the enumerators.
    return names[std::size_t(language)];
}

} // namespace platform
