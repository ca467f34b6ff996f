#pragma once

#include <functional>
#include <string>

enum class KVOPurchaseResponse { Success, FailedOrCancel, ItemAlreadyOwned, NoInternet };

/// The purchase manager as the facade uses it. The services layer's manager registers itself while it exists
/// (`setCurrent`) and unregisters when it goes.
class KVOPurchaseService {
public:
    using Done = std::function<void(KVOPurchaseResponse)>;

    virtual ~KVOPurchaseService() = default;

    virtual void initIAP() = 0;
    virtual void onPurchaseItem(const std::string& ski, Done done) = 0;
    virtual void onRestorePurchase(Done done) = 0;
    virtual bool isProductBought(const std::string& ski) = 0;
    virtual std::string getProductPriceFor(const std::string& ski) = 0;
    /// The ad-removal product, under its current or an older id.
    virtual bool isAdsRemovalProduct(const std::string& ski) const = 0;

    /// The manager in force; null while there is none. Main thread.
    static KVOPurchaseService* current();
    static void setCurrent(KVOPurchaseService* manager);
};
