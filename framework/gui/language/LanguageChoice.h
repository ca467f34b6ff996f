#pragma once

#include "platform/graphics/SpriteRenderer.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class IChooseLanguageInterface;

/// A language's own name for display and its two-letter code (empty for some), or none for a language the
/// dictionary does not know.
std::optional<std::array<std::string, 2>> languageEntry(std::string_view languageID);

/// Stores a chosen language in the configuration, when there is one, then tells the owner.
void storeAndTellLanguage(const std::string& languageID, IChooseLanguageInterface* owner);

/// The flag named "flag" + code, else the first flag; none from an empty list.
std::optional<platform::SpriteName> findFlag(std::span<const platform::SpriteName> flags, std::string_view code);
