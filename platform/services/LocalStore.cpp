/*
 * Simulates an app store: it lists products, takes purchases and hands them to a listener, with
 * ownership and unfinished purchases saved in a JSON file. A purchase runs from initiatePurchase
 * through the optional confirmer to buyConfirmed, which records it as pending, and then to
 * deliver, which removes it once the listener reports it complete. What stays pending is handed
 * over again after the next successful initialize. Listener calls are posted through later, so
 * they arrive after the method that caused them has returned.
 */
#include "platform/services/LocalStore.h"

#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/JsonRecord.h"

#include <algorithm>

namespace platform {

namespace {

using Answer = StandInBehaviour::Answer;

} // namespace

LocalStore::LocalStore(FileSystem& files, std::string path, PostToMain post, std::map<std::string, std::string> prices,
                       std::map<std::string, std::string> titles)
    : files_(files), path_(std::move(path)), post_(std::move(post)), prices_(std::move(prices)),
      titles_(std::move(titles)) {
    load();
}

LocalStore::~LocalStore() = default;

// A posted answer that finds the store gone does nothing.
void LocalStore::later(int frames, std::function<void()> call) {
    // The closure holds a weak pointer, since a shared one would keep the flag alive after the
    // store is gone. The check comes before the call, whose lambda may use `this`.
    answerLater(post_, frames, [alive = std::weak_ptr<bool>(alive_), call = std::move(call)] {
        if (alive.lock()) call();
    });
}

void LocalStore::initializeServices(const std::string& environment, std::function<void(bool)> done) {
    environment_ = environment;
    // Succeeds whatever initBehaviour says; that setting governs initialize alone.
    later(1, [this, done = std::move(done)] {
        servicesReady_ = true;
        if (done) done(true);
    });
}

void LocalStore::initialize(const std::vector<StoreProductDefinition>& products, StoreListener* listener) {
    // The catalogue and listener are taken at once, but product() gives nothing until the posted
    // answer sets initialized_.
    products_ = products;
    listener_ = listener;
    if (initBehaviour.answer == Answer::Silent) return;
    const bool ok = initBehaviour.answer == Answer::Succeed;
    later(initBehaviour.delayFrames, [this, ok] {
        // The listener may have detached while the answer was waiting. In that case the store also
        // stays uninitialized.
        if (!listener_) return;
        if (!ok) {
            listener_->onStoreInitializeFailed(StoreFailure::PurchasingUnavailable, "the local store is switched off");
            return;
        }
        initialized_ = true;
        listener_->onStoreInitialized();
        // Purchases the app never completed are handed over again.
        later(1, [this] { deliverPending(); });
    });
}

void LocalStore::detach(StoreListener* listener) {
    // A listener that has already been replaced cannot remove its successor by detaching late.
    if (listener_ == listener) listener_ = nullptr;
}

// The pointer leads into products_, so it is valid only until the next initialize replaces the
// list.
const StoreProductDefinition* LocalStore::definition(const std::string& id) const {
    const auto found =
        std::find_if(products_.begin(), products_.end(), [&](const StoreProductDefinition& d) { return d.id == id; });
    return found == products_.end() ? nullptr : &*found;
}

std::optional<StoreProduct> LocalStore::product(const std::string& id) const {
    const StoreProductDefinition* def = definition(id);
    if (!initialized_ || !def) return std::nullopt;
    StoreProduct product{def->id, def->type, false, false, {}, {}};
    // The price table decides what can be bought. A defined product without a price is still
    // returned, but as unavailable.
    if (const auto price = prices_.find(id); price != prices_.end()) {
        product.availableToPurchase = true;
        product.localizedPrice = price->second;
    }
    if (const auto title = titles_.find(id); title != titles_.end()) product.localizedTitle = title->second;
    // Only an owned non-consumable has a receipt. A consumable never does, so it can be bought
    // again and again.
    product.hasReceipt = def->type == StoreProductType::NonConsumable && owned_.contains(id);
    return product;
}

void LocalStore::initiatePurchase(const std::string& id) {
    const std::optional<StoreProduct> found = product(id);
    if (!found || !found->availableToPurchase) {
        later(1, [this, id] {
            if (listener_) listener_->onPurchaseFailed(id, StoreFailure::ProductUnavailable, "not in the local store");
        });
        return;
    }
    if (found->hasReceipt) {
        later(1, [this, id] {
            if (listener_)
                listener_->onPurchaseFailed(id, StoreFailure::DuplicateTransaction,
                                            "ItemAlreadyOwned: the product is already owned");
        });
        return;
    }
    // The confirmer may keep this callback, copy it or call it twice. The flag is shared between
    // copies, so the first call decides and the rest do nothing; the weak pointer covers a dialog
    // that outlives the store.
    auto answer = [this, id, alive = std::weak_ptr<bool>(alive_), once = std::make_shared<bool>(false)](bool buy) {
        if (std::exchange(*once, true) || !alive.lock()) return;
        if (buy) {
            buyConfirmed(id);
            return;
        }
        later(1, [this, id] {
            if (listener_) listener_->onPurchaseFailed(id, StoreFailure::UserCancelled, "the player cancelled");
        });
    };
    if (confirmer_)
        confirmer_(*found, answer);
    else
        later(1, [answer] { answer(true); });
}

void LocalStore::buyConfirmed(const std::string& id) {
    // Returns before anything is recorded, so a silent purchase leaves neither ownership nor a
    // pending entry.
    if (purchaseBehaviour.answer == Answer::Silent) return;
    if (purchaseBehaviour.answer == Answer::Fail) {
        later(purchaseBehaviour.delayFrames, [this, id] {
            if (listener_) listener_->onPurchaseFailed(id, StoreFailure::PaymentDeclined, "the local payment failed");
        });
        return;
    }
    // If the counter stands at 7, this purchase is "local-7" and 8 is saved with it, so a restart
    // does not hand out the same name again.
    const Pending purchase{id, "local-" + std::to_string(nextTransaction_++)};
    pending_.push_back(purchase);
    // Owned from this moment, before the listener has processed it, so a second attempt is already
    // refused as a duplicate.
    if (const StoreProductDefinition* def = definition(id); def && def->type == StoreProductType::NonConsumable)
        owned_.insert(id);
    // Saved before the delivery is posted: if the app ends in between, the purchase is still in
    // the file and is handed over after the next start.
    store();
    later(purchaseBehaviour.delayFrames, [this, purchase] { deliver(purchase); });
}

void LocalStore::deliverOutsideTheApp(const std::string& id) {
    const Pending purchase{id, "local-" + std::to_string(nextTransaction_++)};
    pending_.push_back(purchase);
    if (const StoreProductDefinition* def = definition(id); def && def->type == StoreProductType::NonConsumable)
        owned_.insert(id);
    store();
    // Before initialization the purchase just waits in pending_, and deliverPending picks it up.
    // The confirmer and purchaseBehaviour play no part here.
    if (initialized_) later(1, [this, purchase] { deliver(purchase); });
}

void LocalStore::deliver(const Pending& purchase) {
    if (!listener_) return;
    bool complete = false;
    try {
        complete = listener_->processPurchase(purchase.id, purchase.transaction);
    } catch (const std::exception& error) {
        logWarning(std::string("A purchase stays pending after an error: ") + error.what());
    }
    // An unfinished or failed purchase stays in the list and in the file, to be offered again
    // after a later initialize.
    if (!complete) return;
    // Matched by transaction, not product: two pending purchases of one consumable share an id,
    // and completing one must leave the other.
    std::erase_if(pending_, [&](const Pending& p) { return p.transaction == purchase.transaction; });
    store();
}

void LocalStore::deliverPending() {
    // Works on a copy because deliver erases completed entries from pending_, which would
    // invalidate the loop's iterators.
    const std::vector<Pending> waiting = pending_;
    for (const Pending& purchase : waiting) deliver(purchase);
}

void LocalStore::restoreTransactions(std::function<void(bool ok, const std::string& message)> done) {
    if (restoreBehaviour.answer == Answer::Silent) return;
    const bool ok = restoreBehaviour.answer == Answer::Succeed;
    // The outcome is fixed at the call, but ownership and the listener are read when the answer
    // runs. The loop goes over a copy of the products, as a handler might call initialize and
    // replace them, and checks the listener each time because a handler might detach it.
    later(restoreBehaviour.delayFrames, [this, ok, done = std::move(done)] {
        if (ok)
            for (const StoreProductDefinition& def : std::vector(products_))
                if (def.type == StoreProductType::NonConsumable && owned_.contains(def.id) && listener_) {
                    // As a delivery does, a handler that fails on one product leaves the rest to come.
                    try {
                        // The return value is ignored, since a restored product has no pending
                        // entry to complete. The name is built from the id, so "gems" would give
                        // "restore-gems" on every restore.
                        listener_->processPurchase(def.id, "restore-" + def.id);
                    } catch (const std::exception& error) {
                        logWarning(std::string("A restored purchase was not applied after an error: ") + error.what());
                    }
                }
        // Reports success even when nothing was owned or a handler threw.
        if (done) done(ok, ok ? "" : "the local store could not restore");
    });
}

void LocalStore::load() {
    if (path_.empty() || !files_.exists(path_)) return;
    auto text = files_.readText(path_);
    const Json json = text.ok() ? parseJsonText(text.value()) : Json();
    // A failed read ends here too, because it leaves a null value rather than an object.
    if (!json.is_object()) {
        logWarning("The local store's file is unreadable; starting afresh");
        (void)AtomicFile::keepBrokenCopy(files_, path_);
        return;
    }
    if (json.contains("owned") && json["owned"].is_array())
        for (const Json& id : json["owned"])
            if (id.is_string()) owned_.insert(id.get<std::string>());
    // A pending entry needs both its id and its transaction as text. A missing key yields null,
    // fails the test and skips that entry alone.
    if (json.contains("pending") && json["pending"].is_array())
        for (const Json& p : json["pending"])
            if (p.is_object() && p.value("id", Json()).is_string() && p.value("transaction", Json()).is_string())
                pending_.push_back({p["id"].get<std::string>(), p["transaction"].get<std::string>()});
    // The counter is held at 1 or more, so a stored -5 becomes 1. Without the key it keeps its
    // initial value.
    if (json.contains("nextTransaction") && json["nextTransaction"].is_number_integer())
        nextTransaction_ = std::max<std::int64_t>(1, json["nextTransaction"].get<std::int64_t>());
}

// Writes the whole state each time, so a write that failed is made good by the next one. Prices
// and titles are left out, as the constructor is given them.
void LocalStore::store() {
    if (path_.empty()) return;
    Json pending = Json::array();
    for (const Pending& p : pending_) pending.push_back({{"id", p.id}, {"transaction", p.transaction}});
    const std::string text =
        Json{{"owned", owned_}, {"pending", std::move(pending)}, {"nextTransaction", nextTransaction_}}.dump();
    if (FileError error =
            AtomicFile::write(files_, path_, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
        error != FileError::None)
        logWarning("The local store's file was not written: " + std::string(toString(error)));
}

} // namespace platform
