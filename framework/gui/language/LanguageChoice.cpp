/*
 * Holds the lookups and the store step for choosing a language, as free functions without state of
 * their own. Both lookups compare whole names exactly, including case.
 */
#include "framework/gui/language/LanguageChoice.h"

#include "framework/gui/language/IChooseLanguageInterface.h"
#include "framework/gui/widgets/KVOWidgetHooks.h"
#include "framework/logging/KVOConst.h"

std::optional<std::array<std::string, 2>> languageEntry(std::string_view languageID) {
    for (const auto& [name, entry] : KVOConst::languageDictionary())
        if (name == languageID) return entry;
    return std::nullopt;
}

void storeAndTellLanguage(const std::string& languageID, IChooseLanguageInterface* owner) {
    // The store comes first, so the owner's callback runs when the configuration has already been
    // given the new language.
    if (auto* game = KVOWidgetHooks::current()) game->updateLanguage(languageID);
    if (owner) owner->onChoosedLanguage(languageID);
}

std::optional<platform::SpriteName> findFlag(std::span<const platform::SpriteName> flags, std::string_view code) {
    if (flags.empty()) return std::nullopt;
    const std::string wanted = "flag" + std::string(code);
    for (const auto& flag : flags)
        if (flag.name == wanted) return flag;
    // With "flagen" and "flagde" in the list, code "de" gives the second, and code "fr" falls back
    // to "flagen".
    return flags.front();
}
