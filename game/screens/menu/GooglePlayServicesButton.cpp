/*
 * Keeps the sign-in label in step with the connection state by polling, and lets one button sign
 * in or out. A click itself never touches the label; the next customUpdate does.
 */
#include "game/screens/menu/GooglePlayServicesButton.h"

#include "framework/gui/KVODialog.h"
#include "framework/localization/KVOLoc.h"
#include "framework/logging/KVOConst.h"
#include "game/state/RuvOruz.h"
#include "platform/ui/Label.h"

MULVER_REGISTER_COMPONENT(GooglePlayServicesButton)

void GooglePlayServicesButton::describe(platform::Describe<GooglePlayServicesButton>& d) {
    d.field("tvTextView", &GooglePlayServicesButton::tvTextView)
        .handler("onClickGooglePlay", &GooglePlayServicesButton::onClickGooglePlay);
}

void GooglePlayServicesButton::customUpdate() {
    KVO* facade = KVO::instance();
    if (!tvTextView) return;
    // Without a facade the player counts as signed out.
    const bool signedIn = facade && facade->isPlayerConnected();
    tvTextView->setText(KVOLoc::Get(signedIn ? "text_sign_out_google_play" : "text_sign_in_google_play"));
}

void GooglePlayServicesButton::onClickGooglePlay() {
    // Saved before any branch, so a tap made offline records it too.
    KVO::settingsSave("dontAskSignInAgain", std::int32_t(-1));
    RuvOruz* game = RuvOruz::get();
    // The connection is checked first, so offline even a signed-in player gets the dialog instead
    // of a sign-out.
    if (!KVOConst::isInternetConnection) {
        showNoInternetDialog();
    } else if (game && game->isPlayerConnected()) {
        game->disconnectPlayer();
    } else if (game) {
        KVO::startLoadingIAP();
        // The loading indicator started above stays until this callback runs.
        game->initGameCenter([] { KVO::stopLoadingIAP(); });
    }
}

void GooglePlayServicesButton::showNoInternetDialog() {
    KVODialog::ShowDialog<TulvoDialogPanel>("smallDialogUI", KVOLoc::Get("dialog_save_title_main"),
                                            KVOLoc::Get("dialog_no_internet"), [](int, KVODialogButtonType) {});
}
