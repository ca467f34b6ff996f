/*
 * Turns a POSIX locale name into a language and territory, and maps these to a SystemLanguage
 * value. The environment overload without arguments supplies getenv to the other one, which picks
 * the variable and hands its value to parse().
 */
#include "platform/device/Locale.h"

#include <cctype>
#include <cstdlib>
#include <map>

namespace platform {

// "de_AT.UTF-8@euro" is cut at the first '.' or '@' to "de_AT", then split at '_' into "de" and
// "AT". "C.UTF-8" is cut to "C" and gives an empty locale.
Locale Locale::parse(std::string_view name) {
    const auto end = name.find_first_of(".@");
    const std::string_view base = name.substr(0, end);
    if (base == "C" || base == "POSIX") return {};
    const auto separator = base.find_first_of("_-");
    Locale locale;
    // The cast matters because tolower and toupper are undefined for negative char values.
    for (char c : base.substr(0, separator))
        locale.language.push_back(char(std::tolower(static_cast<unsigned char>(c))));
    if (separator != std::string_view::npos)
        for (char c : base.substr(separator + 1))
            locale.territory.push_back(char(std::toupper(static_cast<unsigned char>(c))));
    return locale;
}

Locale Locale::fromEnvironment(const std::function<const char*(const char*)>& environment) {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = environment(variable);
        // The first non-empty variable decides, even when it parses to an empty locale: LC_ALL=C
        // hides a LANG of de_DE.
        if (value && *value) return parse(value);
    }
    return {};
}

Locale Locale::fromEnvironment() {
    return fromEnvironment([](const char* name) { return std::getenv(name); });
}

SystemLanguage Locale::systemLanguage() const {
    using enum SystemLanguage;
    // Several codes may share a value; "iw" and "in" are the older codes for Hebrew and
    // Indonesian.
    static const std::map<std::string, SystemLanguage, std::less<>> byCode = {
        {"af", Afrikaans},     {"ar", Arabic},        {"eu", Basque},        {"be", Belarusian}, {"bg", Bulgarian},
        {"ca", Catalan},       {"cs", Czech},         {"da", Danish},        {"nl", Dutch},      {"en", English},
        {"et", Estonian},      {"fo", Faroese},       {"fi", Finnish},       {"fr", French},     {"de", German},
        {"el", Greek},         {"he", Hebrew},        {"iw", Hebrew},        {"hu", Hungarian},  {"is", Icelandic},
        {"id", Indonesian},    {"in", Indonesian},    {"it", Italian},       {"ja", Japanese},   {"ko", Korean},
        {"lv", Latvian},       {"lt", Lithuanian},    {"no", Norwegian},     {"nb", Norwegian},  {"nn", Norwegian},
        {"pl", Polish},        {"pt", Portuguese},    {"ro", Romanian},      {"ru", Russian},    {"sr", SerboCroatian},
        {"hr", SerboCroatian}, {"bs", SerboCroatian}, {"sh", SerboCroatian}, {"sk", Slovak},     {"sl", Slovenian},
        {"es", Spanish},       {"sv", Swedish},       {"th", Thai},          {"tr", Turkish},    {"uk", Ukrainian},
        {"vi", Vietnamese},    {"hi", Hindi},
    };
    // Chinese is the one language here that needs the territory, so it is settled before the
    // table; without a territory it counts as simplified.
    if (language == "zh")
        return territory == "TW" || territory == "HK" || territory == "MO" ? ChineseTraditional : ChineseSimplified;
    const auto found = byCode.find(language);
    // An empty language, as from the C locale, also ends up as Unknown.
    return found == byCode.end() ? Unknown : found->second;
}

} // namespace platform
