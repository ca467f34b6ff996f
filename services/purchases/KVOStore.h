#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "platform/services/StoreService.h"
#include "services/purchases/KVOPurchaseItem.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

/// The only code that talks to the in-app purchase service. It hands over the catalogue, keeps what the
/// service reports (owned non-consumables, price texts), runs one buy or one restore at a time and routes
/// every answer: to the running buy, to the running restore, or to the standing delivery handler for
/// purchases nobody waits for. A purchase is handed to the game once: its transaction is remembered once
/// granted, so the same purchase handed over again (after a restart, say) is only completed.
class KVOStore : public KVOBehaviour {
    MULVER_COMPONENT(KVOStore, KVOBehaviour)
public:
    /// `transaction`: the store's id of the purchase handed over; empty for a failure.
    using PurchaseHandler = std::function<void(bool ok, const std::string& message, std::optional<std::string> storeId,
                                               const std::string& transaction)>;
    using InitDone = std::function<void(bool ok, const std::string& message)>;

    struct StoreItem {
        std::string storeId;
        platform::StoreProductType type = platform::StoreProductType::Consumable;
    };

    static constexpr const char* ENVIRONMENT = "production";
    /// Preference key of the transactions already handed to the game.
    static constexpr const char* DELIVERED_KEY = "iap_delivered_transactions";
    static constexpr std::size_t DELIVERED_KEPT = 64;

    /// Created on first use on its own object, kept across scenes.
    static KVOStore& get();
    static KVOStore* existing();

    /// The service in use: the local store in the data folder unless replaced. Null puts the local one back.
    static void setService(std::shared_ptr<platform::StoreService> service);
    static platform::StoreService& service();

    void initialize(std::vector<StoreItem> productList, InitDone done);
    bool isInitialized() const { return controllerReady && extensionsReady; }
    void setPurchaseHandler(PurchaseHandler handler) { deliveryHandler = std::move(handler); }
    void buy(const std::string& storeId, PurchaseHandler handler);
    void restore(PurchaseHandler handler, std::function<void()> done);
    /// Ends a running restore without its done, for a request that ended before the store answered: the
    /// service's late end of it is ignored, and later answers are routed as if no restore ran.
    void abandonRestore();
    bool isActive(const std::string& storeId) const { return active.contains(storeId); }
    /// Whether the game was handed this transaction; the mark is kept in the services' preferences.
    static bool wasDelivered(const std::string& transactionId);
    /// Marks the transaction as handed to the game, in memory; written with the next save of the preferences.
    static void rememberDelivered(const std::string& transactionId);
    /// Null when the service had no price or the product was not available at initialisation.
    std::optional<std::string> localizedPrice(const std::string& storeId) const;
    static std::vector<StoreItem> fromPurchaseItems(const std::vector<KVOPurchaseItem>& items);
    static bool answersBuy(const std::optional<std::string>& pendingBuyId, const std::optional<std::string>& productId);

    void onDestroyed() override;

    std::vector<StoreItem> products;
    std::set<std::string> active;
    std::map<std::string, std::string> prices;
    InitDone onInitDone;
    PurchaseHandler deliveryHandler;
    PurchaseHandler onPurchase;
    std::optional<std::string> pendingBuyId;
    std::function<void()> onRestoreDone;
    bool waitingForServices = false;
    bool purchasingStarting = false;
    bool ready = false;
    bool controllerReady = false;
    bool extensionsReady = false;

private:
    class Listener;

    void startPurchasing();
    void onInitialized();
    void onInitializeFailed(platform::StoreFailure reason, const std::string& message);
    bool processPurchase(const std::string& productId, const std::string& transactionId);
    void onPurchaseFailed(const std::optional<std::string>& productId, platform::StoreFailure reason,
                          const std::string& details);
    void readProducts();
    void callInit(bool ok, const std::string& message);
    void callPurchase(bool ok, const std::string& message, const std::optional<std::string>& productId);
    PurchaseHandler takePurchaseHandler(const std::optional<std::string>& productId, bool isConsumable);
    void callRestoreDone();

    std::unique_ptr<Listener> listener_;
    /// Counts restores, so that the service's end of an abandoned one does not end the next.
    std::uint64_t restoreNumber_ = 0;
};
