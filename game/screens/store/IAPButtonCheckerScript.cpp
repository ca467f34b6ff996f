/*
 * Rechecks an ad-removal button on each customUpdate: it hides the object once ads are gone, and
 * otherwise makes the button follow the connection.
 */
#include "game/screens/store/IAPButtonCheckerScript.h"

#include "framework/logging/KVOConst.h"
#include "framework/utils/KVOUtils.h"
#include "game/state/RuvOruz.h"
#include "platform/ui/Button.h"
#include "services/game_services/KVOGame.h"

MULVER_REGISTER_COMPONENT(IAPButtonCheckerScript)

void IAPButtonCheckerScript::onStarted() {
    btnInside = object().get<platform::Button>();
    if (platform::Button* button = btnInside.get()) button->setIsEnabled(true);
}

void IAPButtonCheckerScript::customUpdate() {
    KVO* facade = KVO::instance();
    // The older id exists only in the iOS catalogue; asking for it elsewhere is an error of the store's.
    const bool removed =
        !RuvOruz::areAdsAvailable() ||
        (facade && (facade->isProductBought(KVOGame::IAP_REMOVE_ADS()) ||
                    (KVOUtils::isiOS() && facade->isProductBought(KVOGame::IAP_REMOVE_ADS_OLD_IOS()))));
    if (removed) {
        // Nothing in this class activates the object again.
        object().setActive(false);
        return;
    }
    platform::Button* button = btnInside.get();
    if (!button) return;
    const bool online = KVOConst::isInternetConnection;
    // The button is touched only when its enabled flag disagrees with the connection, so repeated
    // checks in an unchanged state don't set its look again.
    if (online && !button->isEnabled()) {
        button->setState(platform::ButtonState::Normal, true);
        button->setIsEnabled(true);
    } else if (!online && button->isEnabled()) {
        button->setState(platform::ButtonState::Disabled, true);
        button->setIsEnabled(false);
    }
}
