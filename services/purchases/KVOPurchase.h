#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "framework/facade/KVOPurchaseService.h"
#include "services/purchases/KVOPurchaseItem.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

/// The purchase manager: one persistent component that connects to the store, buys one product or restores
/// the owned ones while the purchase waiting panel is shown, grants every delivered purchase through
/// `onPurchased`, and ends every request with one response, on the main thread, in a later frame.
class KVOPurchase : public KVOBehaviour, public KVOPurchaseService {
    MULVER_COMPONENT(KVOPurchase, KVOBehaviour)
public:
    static constexpr int STORE_CALL_DELAY_MS = 50;
    /// Real time a store may take to answer a purchase or restore before it ends as not bought; a later
    /// delivery is still granted.
    static constexpr int STORE_ANSWER_TIMEOUT_MS = 120'000;

    static inline std::set<std::string> knownProducts;

    static KVOPurchase* get();

    /// Grants a delivered product and marks its store transaction as handed over, in one save of the
    /// preferences; false when it repeats an earlier delivery and nothing was granted.
    virtual bool onPurchased(const std::string& ski, const std::string& transaction) = 0;
    virtual void onRestorePurchased(const std::string& ski) = 0;
    /// The store is connected and has read the owned products and prices.
    virtual void onConnected() {}

    void initIAP() override;
    void onPurchaseItem(const std::string& ski, Done done) override;
    void onRestorePurchase(Done done) override;
    bool isProductBought(const std::string& ski) override;
    std::string getProductPriceFor(const std::string& ski) override;
    bool isAdsRemovalProduct(const std::string& ski) const override;
    bool isInAppServiceConnected() const;
    void recheckPurchase();
    void addAllPurchases() { knownProducts = productIds(GenPurchase::productList()); }
    static std::set<std::string> productIds(const std::vector<KVOPurchaseItem>& items);
    void listenForDeliveredPurchases();
    /// Ends the running request: its callback runs once, on the main thread, in a later frame.
    void finishBuyingWithState(KVOPurchaseResponse response);
    static KVOPurchaseResponse responseForFailure(const std::optional<std::string>& message);
    void grant(const std::string& storeId, const std::string& transaction);

    void onCreated() override;
    void onDestroyed() override;

    Done delFinishBuying;

private:
    /// Keeps the callback of a new request. One still waiting is answered as not bought first, so that every
    /// request ends once, and a store that stays silent ends the request after the timeout.
    void keepRequest(Done done);
    /// Ends the running request as not bought before the store answered it; a restore still running in the
    /// store ends there too, so that later answers are not taken for part of it.
    void endWithoutAnswer();
    /// Without a store connection the request ends as failed and the connection is started again: false.
    bool connectedOrFail();
    void onStoreInitialized(bool ok, const std::string& message);
    void onProductBought(bool ok, const std::string& message, const std::optional<std::string>& storeId,
                         const std::string& transaction);
    void onProductDelivered(bool ok, const std::string& message, const std::optional<std::string>& storeId,
                            const std::string& transaction);
    void onProductRestored(bool ok, const std::string& message, const std::optional<std::string>& storeId,
                           const std::string& transaction);
    void onRestoreDone();

    std::uint64_t requestNumber_ = 0;
};
