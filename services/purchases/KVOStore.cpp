/*
 * Drives the purchase service from one persistent object and decides who hears each of its
 * answers. initialize keeps the catalogue, brings up the services and then purchasing, and reads
 * owned products and prices a second later, before it reports success. buy and restore share the
 * onPurchase slot, and a filled onRestoreDone is what marks a restore as running.
 * takePurchaseHandler weighs these with pendingBuyId to pick the running request or the delivery
 * handler. The result of processPurchase tells the service whether a purchase is complete, so a
 * granted one is completed only after the preferences are saved.
 */
#include "services/purchases/KVOStore.h"

#include "framework/facade/KVO.h"
#include "framework/files/KVOFilesUtils.h"
#include "framework/logging/KVOConst.h"
#include "framework/logging/KVOLogController.h"
#include "framework/threads/KVOThread.h"
#include "platform/scene/Engine.h"
#include "platform/services/LocalStore.h"
#include "platform/services/ServicePreferences.h"
#include "platform/storage/JsonRecord.h"
#include "services/purchases/StoreConfirmPanel.h"

#include <algorithm>

MULVER_REGISTER_COMPONENT(KVOStore)

using platform::StoreProductType;

// Passes the service's events on to the store's private methods. It holds a plain reference, so it
// must be detached from the service before the store goes away.
class KVOStore::Listener : public platform::StoreListener {
public:
    explicit Listener(KVOStore& store) : store_(store) {}
    void onStoreInitialized() override { store_.onInitialized(); }
    void onStoreInitializeFailed(platform::StoreFailure reason, const std::string& message) override {
        store_.onInitializeFailed(reason, message);
    }
    bool processPurchase(const std::string& productId, const std::string& transactionId) override {
        return store_.processPurchase(productId, transactionId);
    }
    void onPurchaseFailed(const std::optional<std::string>& productId, platform::StoreFailure reason,
                          const std::string& details) override {
        store_.onPurchaseFailed(productId, reason, details);
    }

private:
    KVOStore& store_;
};

namespace {

platform::Ref<KVOStore>& instance() {
    static platform::Ref<KVOStore> store;
    return store;
}

std::shared_ptr<platform::StoreService>& installed() {
    static std::shared_ptr<platform::StoreService> service;
    return service;
}

} // namespace

KVOStore& KVOStore::get() {
    // If the object was destroyed, the next call builds a new store with empty state, which has to
    // be initialised again.
    if (KVOStore* store = instance().get()) return *store;
    platform::SceneObject& object = platform::SceneObject::create("KVOStore");
    object.keepAcrossScenes();
    KVOStore& store = object.add<KVOStore>();
    instance() = &store;
    return store;
}

KVOStore* KVOStore::existing() { return instance().get(); }

// The listener is not moved to the new service and the ready flags stay as they are, so a
// replacement belongs before initialize.
void KVOStore::setService(std::shared_ptr<platform::StoreService> service) { installed() = std::move(service); }

platform::StoreService& KVOStore::service() {
    // Checked on each call, so the local store is built on first need and again after setService
    // has emptied the slot.
    if (!installed()) {
        auto local = std::make_shared<platform::LocalStore>(
            KVOFilesUtils::fileSystem(), KVOConst::gameSavePath.empty() ? "" : KVOConst::gameSavePath + "store.json",
            [](std::function<void()> call) { KVO::runOnMain(std::move(call)); }, GenPurchase::localPrices(),
            GenPurchase::localTitles());
        local->setConfirmer(StoreConfirmPanel::present);
        installed() = std::move(local);
    }
    return *installed();
}

void KVOStore::onDestroyed() {
    // Tests installed() directly, since service() would build a local store just to detach from
    // it.
    if (listener_ && installed()) installed()->detach(listener_.get());
}

std::vector<KVOStore::StoreItem> KVOStore::fromPurchaseItems(const std::vector<KVOPurchaseItem>& items) {
    std::vector<StoreItem> list;
    for (const KVOPurchaseItem& item : items)
        list.push_back(
            {item.SKI(), item.isConsumable ? StoreProductType::Consumable : StoreProductType::NonConsumable});
    return list;
}

bool KVOStore::answersBuy(const std::optional<std::string>& pendingBuyId, const std::optional<std::string>& productId) {
    return !pendingBuyId || !productId || *pendingBuyId == *productId;
}

void KVOStore::initialize(std::vector<StoreItem> productList, InitDone done) {
    // Stored before the early returns, so a call made while a start is under way replaces the
    // callback and gets the outcome of that start; the earlier callback is dropped.
    onInitDone = std::move(done);
    // Prices and owned products are already read here, so the callback runs before initialize
    // returns and the new product list is ignored.
    if (ready) {
        callInit(true, "Success");
        return;
    }
    // The service is up but its products are not read yet; readProducts will answer the callback
    // stored above.
    if (isInitialized()) return;
    products = std::move(productList);
    if (service().servicesReady()) {
        startPurchasing();
        return;
    }
    if (waitingForServices) return;
    waitingForServices = true;
    try {
        // The reported result is not used: purchasing is started either way, and its own outcome
        // is what reaches callInit.
        service().initializeServices(ENVIRONMENT, [self = platform::Ref<KVOStore>(this)](bool) {
            KVOStore* live = self.get();
            if (!live) return;
            live->waitingForServices = false;
            live->startPurchasing();
        });
    } catch (const std::exception& error) {
        // Must be cleared, or each later initialize would return early, waiting for an answer that
        // does not come.
        waitingForServices = false;
        KVOLogController::logexc(std::current_exception(), "KVOStore services initialisation");
        callInit(false, std::string("The purchase services failed to initialise: ") + error.what());
    }
}

void KVOStore::startPurchasing() {
    if (isInitialized() || purchasingStarting) return;
    // Set before the service is called, because the answer may come from inside that call and
    // clears the flag again. It also keeps a second initialize from starting purchasing twice.
    purchasingStarting = true;
    try {
        std::vector<platform::StoreProductDefinition> definitions;
        for (const StoreItem& item : products) definitions.push_back({item.storeId, item.type});
        // A retry after a failure uses the same listener, so the service does not keep a pointer
        // to a deleted one.
        if (!listener_) listener_ = std::make_unique<Listener>(*this);
        service().initialize(definitions, listener_.get());
    } catch (const std::exception& error) {
        purchasingStarting = false;
        KVOLogController::logexc(std::current_exception(), "KVOStore.initializePurchasing");
        callInit(false, error.what());
    }
}

void KVOStore::onInitialized() {
    // Makes isInitialized true at once, so buying is possible during the next 1000 ms, while ready
    // and the success callback wait for readProducts.
    controllerReady = extensionsReady = true;
    purchasingStarting = false;
    KVOThread::onPostStart(this, 1000, [this] { readProducts(); });
}

void KVOStore::readProducts() {
    try {
        for (const StoreItem& item : products) {
            const std::optional<platform::StoreProduct> product = service().product(item.storeId);
            if (!product) continue;
            // A receipt on a non-consumable means it is owned. Consumables are left out, since
            // having bought one before does not make it owned.
            if (item.type == StoreProductType::NonConsumable && product->hasReceipt) active.insert(item.storeId);
            if (product->availableToPurchase) prices[item.storeId] = product->localizedPrice;
        }
    } catch (...) {
        KVOLogController::logexc(std::current_exception(), "KVOStore reading products");
        return;
    }
    ready = true;
    callInit(true, "Success");
}

void KVOStore::onInitializeFailed(platform::StoreFailure reason, const std::string& message) {
    // Lets a later initialize try again, as startPurchasing returns while this flag is set.
    purchasingStarting = false;
    callInit(false,
             "OnInitializedFailed, error: " + std::string(platform::toString(reason)) + " + Message: " + message);
}

void KVOStore::callInit(bool ok, const std::string& message) {
    if (!onInitDone) return;
    // Kept after the call; a copy runs, since the callback may initialise again.
    InitDone done = onInitDone;
    try {
        done(ok, message);
    } catch (...) { KVOLogController::logexc(std::current_exception(), "KVOStore init callback"); }
}

void KVOStore::buy(const std::string& storeId, PurchaseHandler handler) {
    // Handler and id are set before any check, because the failures below are routed through them
    // as well.
    onPurchase = std::move(handler);
    pendingBuyId = storeId;
    if (!isInitialized()) {
        // No product id is passed, so takePurchaseHandler skips the id comparison and the failure
        // goes to this buy.
        callPurchase(false, "Store not initialized.", std::nullopt);
        return;
    }
    // Availability is asked from the service now; prices only reflects the time of initialisation.
    const std::optional<platform::StoreProduct> product = service().product(storeId);
    if (product && product->availableToPurchase) {
        service().initiatePurchase(storeId);
        return;
    }
    callPurchase(false, "Not purchasing product, either is not found or is not available for purchase", std::nullopt);
}

KVOStore::PurchaseHandler KVOStore::takePurchaseHandler(const std::optional<std::string>& productId,
                                                        bool isConsumable) {
    const bool restoring = static_cast<bool>(onRestoreDone);
    if (!onPurchase) return deliveryHandler;
    // While a buy of pack B waits, an answer for pack A goes to the delivery handler and the buy
    // goes on waiting. An answer without an id counts as the answer to the buy.
    if (!restoring && productId && pendingBuyId && *pendingBuyId != *productId) return deliveryHandler;
    // A restore applies owned products only; a consumable handed over meanwhile is a purchase to grant.
    if (restoring && isConsumable) return deliveryHandler;
    PurchaseHandler handler = onPurchase;
    // A buy gets one answer, so its slot is emptied. A restore may bring many products, so its
    // handler stays until callRestoreDone or abandonRestore clears it.
    if (!restoring) {
        onPurchase = {};
        pendingBuyId.reset();
    }
    return handler;
}

void KVOStore::callPurchase(bool ok, const std::string& message, const std::optional<std::string>& productId) {
    // Passing false for the consumable flag sends a failure during a restore to the restore's
    // handler.
    PurchaseHandler handler = takePurchaseHandler(productId, false);
    if (!handler) return;
    try {
        handler(ok, message, ok ? productId : std::nullopt, {});
    } catch (...) { KVOLogController::logexc(std::current_exception(), "KVOStore purchase callback"); }
}

bool KVOStore::processPurchase(const std::string& productId, const std::string& transactionId) {
    const auto item =
        std::find_if(products.begin(), products.end(), [&](const StoreItem& i) { return i.storeId == productId; });
    if (item == products.end()) return true;
    // Read once, before the handler runs: a handler that starts another request may end the
    // restore, and the marking below must follow the way this purchase was routed.
    const bool restoring = static_cast<bool>(onRestoreDone);
    const bool consumable = item->type == StoreProductType::Consumable;
    // A restored non-consumable skips this test, since it was delivered before and has to be
    // applied again. For other repeats the save is tried again, as the earlier one may have failed
    // after the grant.
    if ((!restoring || consumable) && wasDelivered(transactionId)) {
        KVOLogController::logi("Purchase handed over again, completing it: " + productId);
        platform::ServicePreferences::save();
        return !platform::ServicePreferences::store().hasUnsavedChanges();
    }
    PurchaseHandler handler = takePurchaseHandler(productId, consumable);
    // Done before the handler runs, so the game already sees the product as owned while it grants
    // it.
    if (!consumable) active.insert(productId);
    // Nobody to grant it: it stays with the service and comes again.
    if (!handler) return false;
    handler(true, "Purchase Successful", productId, transactionId);
    if (!restoring || consumable) {
        // The handler may have marked the transaction itself; the test avoids a second entry,
        // which would use up one of the limited places.
        if (!wasDelivered(transactionId)) rememberDelivered(transactionId);
        platform::ServicePreferences::save();
    }
    // The grant and its mark are kept by the preferences in one write. Until a save of them succeeds the
    // purchase stays with the service, which hands it over again at the next start.
    return !platform::ServicePreferences::store().hasUnsavedChanges();
}

// On failure the handler receives no product id. The id here serves for routing and, when details
// are given, for the message.
void KVOStore::onPurchaseFailed(const std::optional<std::string>& productId, platform::StoreFailure reason,
                                const std::string& details) {
    const std::string id = productId.value_or("");
    if (details.empty())
        callPurchase(false, "Failed.Reason: " + std::string(platform::toString(reason)), productId);
    else
        callPurchase(false,
                     "Product purchase failed for " + id + " reason: " + std::string(platform::toString(reason)) +
                         ", details: " + details,
                     productId);
}

void KVOStore::restore(PurchaseHandler handler, std::function<void()> done) {
    // From here on answers are routed as part of a restore. It is set before the connection check
    // so that callRestoreDone has a callback to run.
    onRestoreDone = std::move(done);
    const std::uint64_t number = ++restoreNumber_;
    if (!isInitialized()) {
        callRestoreDone();
        return;
    }
    onPurchase = std::move(handler);
    try {
        if (!service().canRestore()) {
            // The failure has to go out before callRestoreDone, which empties the handler it is
            // sent to.
            callPurchase(false, "Not supported on this platform.Current = " + service().platformName(), std::nullopt);
            callRestoreDone();
            return;
        }
        service().restoreTransactions([self = platform::Ref<KVOStore>(this), number](bool, const std::string&) {
            // An abandoned restore raises the number. If restore 1 is abandoned the count becomes
            // 2 and the next restore is 3, so the late end of 1 does not match and is ignored.
            if (KVOStore* live = self.get(); live && live->restoreNumber_ == number) live->callRestoreDone();
        });
    } catch (...) {
        KVOLogController::logexc(std::current_exception(), "KVOStore.restore");
        callRestoreDone();
    }
}

void KVOStore::abandonRestore() {
    // Without a running restore nothing is cleared, so a buy that is still waiting keeps its
    // handler and id.
    if (!onRestoreDone) return;
    ++restoreNumber_;
    onRestoreDone = {};
    onPurchase = {};
    pendingBuyId.reset();
}

void KVOStore::callRestoreDone() {
    // The slots are emptied before done runs, so a request started from inside it is not wiped
    // afterwards, and a second call finds nothing to run.
    auto done = std::exchange(onRestoreDone, {});
    onPurchase = {};
    pendingBuyId.reset();
    if (!done) return;
    try {
        done();
    } catch (...) { KVOLogController::logexc(std::current_exception(), "KVOStore restore callback"); }
}

std::optional<std::string> KVOStore::localizedPrice(const std::string& storeId) const {
    const auto found = prices.find(storeId);
    // An empty price text is treated like a missing one, so callers can show their own
    // placeholder.
    if (found == prices.end() || found->second.empty()) return std::nullopt;
    return found->second;
}

bool KVOStore::wasDelivered(const std::string& transactionId) {
    const platform::Json list =
        platform::parseJsonText(platform::ServicePreferences::store().getString(DELIVERED_KEY, "[]"));
    // A stored value that is not a list counts as no deliveries, and entries that are not strings
    // are passed over.
    if (!list.is_array()) return false;
    return std::any_of(list.begin(), list.end(),
                       [&](const platform::Json& t) { return t.is_string() && t.get<std::string>() == transactionId; });
}

void KVOStore::rememberDelivered(const std::string& transactionId) {
    platform::Json list = platform::parseJsonText(platform::ServicePreferences::store().getString(DELIVERED_KEY, "[]"));
    if (!list.is_array()) list = platform::Json::array();
    // The newest goes to the end and the oldest leave from the front: with DELIVERED_KEPT at 64,
    // the 65th transaction pushes out the first. Duplicates are not checked here, so callers ask
    // wasDelivered first.
    list.push_back(transactionId);
    while (list.size() > DELIVERED_KEPT) list.erase(list.begin());
    platform::ServicePreferences::store().setString(DELIVERED_KEY, list.dump());
}
