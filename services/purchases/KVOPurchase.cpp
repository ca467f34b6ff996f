/*
 * Carries a buy or a restore from the game to KVOStore and brings back one KVOPurchaseResponse.
 * keepRequest stores the callback with a fresh number, the connection is checked, the loading
 * panel is shown and the store is called after a short delay. The store's answer is applied first
 * and then reported through finishBuyingWithState, which empties the callback slot. Purchases that
 * belong to no running request come in through a standing delivery handler and are granted without
 * answering anybody. initIAP has to run before products can be bought or queried, since it fills
 * knownProducts, against which ids are checked.
 */
#include "services/purchases/KVOPurchase.h"

#include "framework/gui/KVOWaitingPanel.h"

#include "framework/facade/KVO.h"
#include "framework/logging/KVOLogController.h"
#include "framework/threads/KVOThread.h"
#include "services/analytics/GameEvents.h"
#include "services/purchases/KVOStore.h"
#include "services/purchases/PurchaseLogic.h"

MULVER_REGISTER_COMPONENT(KVOPurchase)

namespace {

platform::Ref<KVOPurchase>& manager() {
    static platform::Ref<KVOPurchase> stored;
    return stored;
}

} // namespace

KVOPurchase* KVOPurchase::get() { return manager().get(); }

// A second component destroys its own object and returns before it touches the shared reference,
// the current pointer or the panel hooks, so the first manager stays in charge.
void KVOPurchase::onCreated() {
    if (KVOPurchase* existing = manager().get(); existing && existing != this) {
        object().destroy();
        return;
    }
    manager() = this;
    setCurrent(this);
    object().keepAcrossScenes();
    // The purchase waiting panel also stands over a sign-in; its way on ends a purchase still waiting as not
    // bought (a later delivery is still granted) and otherwise only hides the panel.
    KVOWaitingPanel::setHooks("purchase", {{}, [] {
                                               // The manager is looked up when the hook runs,
                                               // because the panel keeps the hook long after this
                                               // call. A waiting restore ends here too, since buys
                                               // and restores share delFinishBuying.
                                               KVOPurchase* live = get();
                                               if (live && live->delFinishBuying)
                                                   live->endWithoutAnswer();
                                               else
                                                   KVO::stopLoadingIAP();
                                           }});
}

void KVOPurchase::onDestroyed() {
    // A duplicate destroyed in onCreated also comes through here; the reference then points to
    // another live manager, whose hooks must stay. An empty reference counts as this component's
    // own end.
    if (manager().get() == this || !manager()) {
        if (current() == this) setCurrent(nullptr);
        KVOWaitingPanel::setHooks("purchase", {});
    }
}

// True as soon as the service reports its initialisation, which is before prices and owned
// products are read; onConnected marks that later point.
bool KVOPurchase::isInAppServiceConnected() const { return KVOStore::get().isInitialized(); }

std::set<std::string> KVOPurchase::productIds(const std::vector<KVOPurchaseItem>& items) {
    std::set<std::string> ids;
    for (const KVOPurchaseItem& item : items) ids.insert(item.SKI());
    return ids;
}

bool KVOPurchase::isAdsRemovalProduct(const std::string& ski) const { return PurchaseLogic::isAdsRemoval(ski); }

// Replaces the store's delivery handler instead of adding one, so the repeated call from
// onRestoreDone does not make a purchase be granted twice.
void KVOPurchase::listenForDeliveredPurchases() {
    KVOStore::get().setPurchaseHandler([self = platform::Ref<KVOPurchase>(this)](bool ok, const std::string& message,
                                                                                 std::optional<std::string> id,
                                                                                 const std::string& transaction) {
        if (KVOPurchase* live = self.get()) live->onProductDelivered(ok, message, id, transaction);
    });
}

void KVOPurchase::initIAP() {
    KVOStore& store = KVOStore::get();
    if (store.isInitialized()) return;
    addAllPurchases();
    // Set before the connection starts: the service can hand over an unfinished purchase once it
    // is connected, and with no handler the store leaves that purchase ungranted.
    listenForDeliveredPurchases();
    KVOLogController::logi("Trying to connect to IAPs");
    store.initialize(KVOStore::fromPurchaseItems(GenPurchase::productList()),
                     [self = platform::Ref<KVOPurchase>(this)](bool ok, const std::string& message) {
                         if (KVOPurchase* live = self.get()) live->onStoreInitialized(ok, message);
                     });
}

void KVOPurchase::onStoreInitialized(bool ok, const std::string& message) {
    if (!ok) {
        // Nothing is retried from here. The next request, through connectedOrFail, or a
        // recheckPurchase starts the connection again.
        KVOLogController::loge("Can't connect to iaps!!! " + message);
        return;
    }
    KVOLogController::logi("Successfully connected to iap purchases");
    onConnected();
}

void KVOPurchase::recheckPurchase() {
    if (isInAppServiceConnected()) return;
    KVO::runOnMain([self = platform::Ref<KVOPurchase>(this)] {
        if (KVOPurchase* live = self.get()) live->initIAP();
    });
}

void KVOPurchase::keepRequest(Done done) {
    // A restore still running must be dropped before the new callback is stored, or its answers
    // would end the new request. existing() is used so that no store is created merely to cancel
    // something.
    if (KVOStore* store = KVOStore::existing()) store->abandonRestore();
    if (auto waiting = std::exchange(delFinishBuying, {}))
        KVO::runOnMain([waiting = std::move(waiting)] { waiting(KVOPurchaseResponse::FailedOrCancel); });
    delFinishBuying = std::move(done);
    // The number ties each timer to its own request. If request 1 starts at 0 s and request 2 at
    // 60 s, the first timer fires at 120 s, sees number 2 and leaves; request 2 has until 180 s.
    // An equal number with an empty callback means the request was already answered.
    const std::uint64_t request = ++requestNumber_;
    KVOThread::onPostStart(this, STORE_ANSWER_TIMEOUT_MS, [self = platform::Ref<KVOPurchase>(this), request] {
        KVOPurchase* live = self.get();
        if (!live || live->requestNumber_ != request || !live->delFinishBuying) return;
        KVOLogController::logw("The store did not answer in time; the request ends as not bought");
        live->endWithoutAnswer();
    });
}

void KVOPurchase::endWithoutAnswer() {
    // Only a restore is withdrawn from the store. The handler of a buy stays there, which is how a
    // purchase that completes late can still reach grant.
    if (KVOStore* store = KVOStore::existing()) store->abandonRestore();
    finishBuyingWithState(KVOPurchaseResponse::FailedOrCancel);
}

bool KVOPurchase::connectedOrFail() {
    if (isInAppServiceConnected()) return true;
    KVOLogController::loge("Iaps service is not connected!!!");
    // The request is not held back for the new connection: it is answered now, and a later
    // successful connection starts no purchase by itself.
    finishBuyingWithState(KVOPurchaseResponse::FailedOrCancel);
    initIAP();
    return false;
}

void KVOPurchase::onPurchaseItem(const std::string& ski, Done done) {
    // Comes before every check, because the failing paths below answer through the stored
    // callback.
    keepRequest(std::move(done));
    if (!connectedOrFail()) return;
    // The set holds the ids of the running platform, as SKI() returns them, so the key of an item
    // is accepted only where it equals that id.
    if (!knownProducts.contains(ski)) {
        KVOLogController::loge("Current ski doesn't exist!!! " + ski);
        finishBuyingWithState(KVOPurchaseResponse::FailedOrCancel);
        return;
    }
    KVO::startLoadingIAP();
    KVOLogController::logi("Start buying: " + ski);
    KVOThread::onPostStart(this, STORE_CALL_DELAY_MS, [this, ski, request = requestNumber_] {
        // A request that a newer one replaced meanwhile never reaches the store.
        if (requestNumber_ != request) return;
        try {
            // The store may answer before buy returns, for instance when the product is not
            // available, so onProductBought has to work from inside this call.
            KVOStore::get().buy(ski, [self = platform::Ref<KVOPurchase>(this)](bool ok, const std::string& message,
                                                                               std::optional<std::string> id,
                                                                               const std::string& transaction) {
                if (KVOPurchase* live = self.get()) live->onProductBought(ok, message, id, transaction);
            });
        } catch (...) {
            KVOLogController::logexc(std::current_exception(), "Error while trying to buy an item " + ski);
            finishBuyingWithState(KVOPurchaseResponse::FailedOrCancel);
        }
    });
}

void KVOPurchase::onProductBought(bool ok, const std::string& message, const std::optional<std::string>& storeId,
                                  const std::string& transaction) {
    if (ok && storeId) {
        try {
            // Granting comes before the response, so the waiting callback already finds the
            // product applied. If it throws, the request is still answered, and the rethrown
            // exception leaves KVOStore::processPurchase before that marks the transaction itself.
            grant(*storeId, transaction);
        } catch (...) {
            finishBuyingWithState(KVOPurchaseResponse::FailedOrCancel);
            throw;
        }
        finishBuyingWithState(KVOPurchaseResponse::Success);
        return;
    }
    const KVOPurchaseResponse response = responseForFailure(message);
    finishBuyingWithState(response);
    // An item already owned has its own response and is not logged as an error.
    if (response == KVOPurchaseResponse::FailedOrCancel)
        KVOLogController::loge("KVOPurchase: Can't buy iap!!! " + message);
}

void KVOPurchase::grant(const std::string& storeId, const std::string& transaction) {
    // onPurchased returns false for a repeated delivery, which keeps one purchase from being
    // counted twice in the analytics.
    if (onPurchased(storeId, transaction)) KVOAnalyticsOld::onPurchaseEvent(storeId);
}

void KVOPurchase::onProductDelivered(bool ok, const std::string& message, const std::optional<std::string>& storeId,
                                     const std::string& transaction) {
    // Neither the loading panel nor delFinishBuying is touched, so a purchase or failure of
    // another product does not end the buy that is waiting.
    if (ok && storeId)
        grant(*storeId, transaction);
    else
        KVOLogController::loge("KVOPurchase: delivered purchase failed: " + message);
}

void KVOPurchase::onRestorePurchase(Done done) {
    keepRequest(std::move(done));
    if (!connectedOrFail()) return;
    KVO::startLoadingIAP();
    KVOThread::onPostStart(this, STORE_CALL_DELAY_MS, [this, request = requestNumber_] {
        if (requestNumber_ != request) return;
        auto self = platform::Ref<KVOPurchase>(this);
        try {
            KVOStore::get().restore(
                [self](bool ok, const std::string& message, std::optional<std::string> id,
                       const std::string& transaction) {
                    if (KVOPurchase* live = self.get()) live->onProductRestored(ok, message, id, transaction);
                },
                [self] {
                    if (KVOPurchase* live = self.get()) live->onRestoreDone();
                });
        } catch (...) {
            KVOLogController::logexc(std::current_exception(), "Error while restoring purchases");
            onRestoreDone();
        }
    });
}

void KVOPurchase::onProductRestored(bool ok, const std::string& message, const std::optional<std::string>& storeId,
                                    const std::string& /*transaction*/) {
    if (ok && storeId) {
        // Runs for each owned product, but the first one takes the callback. With three products,
        // onRestorePurchased runs three times and the caller hears Success once.
        onRestorePurchased(*storeId);
        finishBuyingWithState(KVOPurchaseResponse::Success);
        return;
    }
    finishBuyingWithState(KVOPurchaseResponse::FailedOrCancel);
    KVOLogController::loge("Restore failed " + message);
}

void KVOPurchase::onRestoreDone() {
    listenForDeliveredPurchases();
    // Reaches the caller only if no product answered before, so a restore that finds nothing ends
    // as FailedOrCancel.
    finishBuyingWithState(KVOPurchaseResponse::FailedOrCancel);
}

void KVOPurchase::finishBuyingWithState(KVOPurchaseResponse response) {
    if (response != KVOPurchaseResponse::Success) KVOLogController::logw("Failed or canceled - dismiss loading iaps");
    KVO::stopLoadingIAP();
    // The callback is taken now, so that it answers this request even if another one starts before the
    // queued step runs; a later finish of the same request finds nothing.
    KVO::runOnMain([done = std::exchange(delFinishBuying, {}), response] {
        KVO::stopLoadingIAP();
        // Empty when the request was answered earlier, as for the second product of a restore; the
        // panel is hidden all the same.
        if (done) done(response);
        KVO::stopLoadingIAP();
    });
}

// Depends on the text built in KVOStore::onPurchaseFailed, which includes the name of the reason.
// "Failed.Reason: ItemAlreadyOwned" gives ItemAlreadyOwned; another text, a different letter case
// or no message gives FailedOrCancel.
KVOPurchaseResponse KVOPurchase::responseForFailure(const std::optional<std::string>& message) {
    return message && message->find("ItemAlreadyOwned") != std::string::npos ? KVOPurchaseResponse::ItemAlreadyOwned
                                                                             : KVOPurchaseResponse::FailedOrCancel;
}

bool KVOPurchase::isProductBought(const std::string& ski) {
    if (!knownProducts.contains(ski)) {
        KVOLogController::loge("isProductBought ski doesn't exist!!! " + ski);
        return false;
    }
    // The store lists only non-consumables as active, so a diamond pack bought earlier still gives
    // false, and so does an owned product before the store has read it.
    return KVOStore::get().isActive(ski);
}

std::string KVOPurchase::getProductPriceFor(const std::string& ski) {
    if (!knownProducts.contains(ski)) {
        KVOLogController::loge("getProductPriceFor ski doesn't exist!!! " + ski);
        return " - ";
    }
    return KVOStore::get().localizedPrice(ski).value_or(" - ");
}
