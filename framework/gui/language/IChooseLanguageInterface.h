#pragma once

#include <string>

/// Told by a language button after it has stored the chosen language.
class IChooseLanguageInterface {
public:
    virtual ~IChooseLanguageInterface() = default;
    virtual void onChoosedLanguage(const std::string& newLangID) = 0;
};
