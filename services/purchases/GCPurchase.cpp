/*
 * Turns store events into grants through GameGrants. A delivery is checked against stored marks,
 * recorded as owed and written to the preferences, and only then paid, counted, saved and shown. A
 * restore or a store connection brings back lasting ownership only, such as removed ads. The pack
 * mark written along with the debt is what the check of a later delivery reads.
 */
#include "services/purchases/GCPurchase.h"

#include "framework/facade/KVOBaseAbstract.h"
#include "framework/logging/KVOLogController.h"
#include "platform/services/ServicePreferences.h"
#include "services/ads/AdsMgr.h"
#include "services/ads/DefaultValues.h"
#include "services/game_services/KVOGame.h"
#include "services/purchases/KVOStore.h"
#include "services/purchases/PurchaseLogic.h"

#include <stdexcept>

MULVER_REGISTER_COMPONENT(GCPurchase)

namespace {

using platform::ServicePreferences;

// The product id is itself the preference key, the same one onPurchased reads as the marker for
// isRepeatDelivery.
void markPackOwned(const std::string& ski) { ServicePreferences::setInt(ski, PurchaseLogic::ONE_TIME_PACK_OWNED); }

} // namespace

GCPurchase* GCPurchase::get() { return dynamic_cast<GCPurchase*>(KVOPurchase::get()); }

bool GCPurchase::onPurchased(const std::string& ski, const std::string& transaction) {
    const std::int32_t marker = ServicePreferences::store().getInt(ski, 0);
    const std::int32_t lastPack2 = ServicePreferences::store().getInt(LAST_PACK_2_KEY, 0);
    if (PurchaseLogic::isRepeatDelivery(ski, marker, lastPack2)) {
        KVOLogController::logw("Purchase was already delivered: " + ski);
        return false;
    }
    GameGrants& game = GameGrants::current();
    const PurchaseReward reward = PurchaseLogic::getReward(ski);
    // What the purchase owes and the mark of its transaction reach the disk in one write of the preferences,
    // before anything is paid or saved: a stop at any point then neither loses the purchase nor lets the
    // store's next hand-over of the same transaction grant it again.
    const ServicePreferences::Snapshot before = ServicePreferences::store().snapshot();
    {
        const ServicePreferences::Hold oneWrite;
        game.owePurchase(transaction, reward);
        if (PurchaseLogic::isSpecialPack(ski)) markPackOwned(ski);
        if (!transaction.empty()) KVOStore::rememberDelivered(transaction);
        ServicePreferences::save();
    }
    // The snapshot predates the debt and the marks, so restoring it removes them together and the
    // next delivery is not mistaken for a repeat.
    if (ServicePreferences::store().hasUnsavedChanges()) {
        // Nothing is paid: the purchase stays with the store, which hands it over again.
        ServicePreferences::store().restore(before);
        throw std::runtime_error("the purchase of " + ski + " could not be written");
    }
    game.payOwedPurchases();
    if (reward.removesAds) game.setAdsRemoved();
    game.setPurchases(PurchaseLogic::getNewPurchaseCount(game.purchases()));
    game.saveEvenInBackground();
    try {
        // The purchase is already paid and the save requested, so an exception from the display is
        // logged and the purchase still counts as delivered.
        showPurchaseConfirmation(reward);
    } catch (const std::exception& error) { KVOBaseAbstract::exc(error, "Error while confirming purchase " + ski); }
    if (AdsMgr* ads = AdsMgr::get()) ads->updateAdsShowingTime();
    return true;
}

void GCPurchase::showPurchaseConfirmation(const PurchaseReward& reward) {
    GameGrants& game = GameGrants::current();
    if (game.activeSceneIndex() <= 0) return;
    if (reward.money > 0 && !DefaultValues::isMainMenu()) game.refreshSpecialPacks();
    // A purchase of money alone ends here: at most the special packs were refreshed, and no
    // granted items are shown.
    if (reward.diamonds <= 0) return;
    game.showGrantedPurchase(reward);
}

// Diamonds and money are not granted again on a restore; for products of neither kind only the
// configuration is saved.
void GCPurchase::onRestorePurchased(const std::string& ski) {
    if (PurchaseLogic::isAdsRemoval(ski))
        GameGrants::current().setAdsRemoved();
    else if (PurchaseLogic::isSpecialPack(ski))
        markPackOwned(ski);
    GameGrants::current().saveConfig();
}

void GCPurchase::onConnected() {
    GameGrants& game = GameGrants::current();
    if (game.isAdsRemoved()) return;
    KVOStore& store = KVOStore::get();
    for (const KVOPurchaseItem& item : GenPurchase::productList()) {
        // The loop stops at the first active ads-removal product, as one is enough; when none is
        // active the flag stays as it was.
        if (!PurchaseLogic::isAdsRemoval(item.SKI()) || !store.isActive(item.SKI())) continue;
        game.setAdsRemoved();
        game.saveConfig();
        return;
    }
}
