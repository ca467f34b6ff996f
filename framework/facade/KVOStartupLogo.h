#pragma once

#include <functional>

/// What the facade's start-up needs of its logo popup. The popup component set on the facade in content
/// implements it.
class KVOStartupLogo {
public:
    using LanguageChosen = std::function<void()>;

    virtual ~KVOStartupLogo() = default;

    /// Offers the language choice; calls `onChoosedLanguage` once the start-up may go on.
    virtual void onShowWithDelegate(bool isFirstOpen, LanguageChosen onChoosedLanguage) = 0;
    /// Fades the popup out and destroys its object.
    virtual void onDismissLogo() = 0;
};
