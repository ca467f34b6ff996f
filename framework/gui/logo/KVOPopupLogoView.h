#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "framework/facade/KVOStartupLogo.h"
#include "framework/gui/KVODialogButtonType.h"
#include "framework/gui/language/IChooseLanguageInterface.h"
#include "framework/gui/language/KVOSmallLanguagePanelActions.h"
#include "platform/ui/Label.h"

#include <functional>
#include <string>

/// The start-up logo: covers the screen while the facade starts, shows its status text, settles the language
/// on the first open (from the device's country, else on the start-up language panel) and hands back to the
/// facade through one callback, called exactly once per `onShowWithDelegate`, always with (0, DialogOK).
class KVOPopupLogoView : public KVOBehaviour, public IChooseLanguageInterface, public KVOStartupLogo {
    MULVER_COMPONENT(KVOPopupLogoView, KVOBehaviour)
public:
    /// The start callback while it is still owed.
    DelegateOnDialogClicked onChoosedDel;
    platform::Ref<KVOSmallLanguagePanelActions> mLangPanel;
    platform::Ref<platform::Label> tvState;

    static void describe(platform::Describe<KVOPopupLogoView>& d);

    /// Where the country code comes from; by default the system language's. Null restores the default.
    static void setCountrySource(std::function<std::string()> source);
    static std::string country();
    /// Not empty and neither "N/A" nor "unknown".
    static bool isCountrySet(const std::string& country);

    void onShowWithDelegate(bool isFirstOpen, DelegateOnDialogClicked onChoosedLanguage);
    /// The facade's start-up form: the dialog id and button of the choice do not matter there.
    void onShowWithDelegate(bool isFirstOpen, LanguageChosen onChoosedLanguage) override {
        onShowWithDelegate(isFirstOpen,
                           DelegateOnDialogClicked([chosen = std::move(onChoosedLanguage)](int, KVODialogButtonType) {
                               if (chosen) chosen();
                           }));
    }
    void onChoosedLanguage(const std::string& newLangID) override;
    /// Fades out over a second and is destroyed half-way.
    void onDismissLogo() override;
    void updateStatus();

    void onCreated() override;
    void onFrame() override { updateStatus(); }

private:
    /// Calls the start callback if it is still owed.
    void resume();
    void resumeLater(int milliseconds);
    void showLanguagePanel();
};

class TulvoLogoView : public KVOPopupLogoView {
    MULVER_COMPONENT(TulvoLogoView, KVOPopupLogoView)
};
