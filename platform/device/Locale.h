#pragma once

#include "platform/device/SystemLanguage.h"

#include <functional>
#include <string>
#include <string_view>

namespace platform {

/// The user's language and territory, from the POSIX locale environment.
struct Locale {
    /// ISO 639 code in lower case ("de"); empty for the C and POSIX locales.
    std::string language;
    /// ISO 3166 code in upper case ("AT"); empty when the locale names none.
    std::string territory;

    /// Reads a locale name such as "de_AT.UTF-8@euro".
    static Locale parse(std::string_view name);
    /// The locale that messages are shown in: LC_ALL, else LC_MESSAGES, else LANG, the first that is set and
    /// not empty. `environment` looks a variable up (null when unset); tests pass their own.
    static Locale fromEnvironment(const std::function<const char*(const char*)>& environment);
    static Locale fromEnvironment();

    SystemLanguage systemLanguage() const;

    bool operator==(const Locale&) const = default;
};

} // namespace platform
