#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class StoreProductType { Consumable = 0, NonConsumable = 1 };

struct StoreProductDefinition {
    std::string id;
    StoreProductType type = StoreProductType::Consumable;
};

/// A product as the store reports it once initialised.
struct StoreProduct {
    std::string id;
    StoreProductType type = StoreProductType::Consumable;
    bool availableToPurchase = false;
    /// The player owns it (non-consumables only).
    bool hasReceipt = false;
    std::string localizedPrice;
    /// The product's name as the store lists it.
    std::string localizedTitle;
};

enum class StoreFailure {
    PurchasingUnavailable,
    ProductUnavailable,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

constexpr std::string_view toString(StoreFailure failure) {
    switch (failure) {
    case StoreFailure::PurchasingUnavailable: return "PurchasingUnavailable";
    case StoreFailure::ProductUnavailable: return "ProductUnavailable";
    case StoreFailure::UserCancelled: return "UserCancelled";
    case StoreFailure::PaymentDeclined: return "PaymentDeclined";
    case StoreFailure::DuplicateTransaction: return "DuplicateTransaction";
    case StoreFailure::Unknown: return "Unknown";
    }
    return "Unknown";
}

/// What the store tells the app. A purchase is handed over until the app completes it: one that is not
/// completed (the handler threw, or the app stopped) is handed over again at the next initialisation.
class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void onStoreInitialized() = 0;
    virtual void onStoreInitializeFailed(StoreFailure reason, const std::string& message) = 0;
    /// True completes the purchase. `transactionId` names this purchase and stays the same when it is handed
    /// over again.
    virtual bool processPurchase(const std::string& productId, const std::string& transactionId) = 0;
    virtual void onPurchaseFailed(const std::optional<std::string>& productId, StoreFailure reason,
                                  const std::string& details) = 0;
};

/// The platform's in-app purchase service and its services runtime.
class StoreService {
public:
    virtual ~StoreService() = default;

    virtual bool servicesReady() const = 0;
    /// Answers later with whether the runtime started.
    virtual void initializeServices(const std::string& environment, std::function<void(bool)> done) = 0;
    /// Answers later through the listener; the listener stays registered until `detach`.
    virtual void initialize(const std::vector<StoreProductDefinition>& products, StoreListener* listener) = 0;
    virtual void detach(StoreListener* listener) = 0;
    virtual std::optional<StoreProduct> product(const std::string& id) const = 0;
    virtual void initiatePurchase(const std::string& id) = 0;
    /// Whether this platform can restore purchases, and its name for messages.
    virtual bool canRestore() const = 0;
    virtual std::string platformName() const = 0;
    /// Hands every owned product over again, then calls `done`.
    virtual void restoreTransactions(std::function<void(bool ok, const std::string& message)> done) = 0;
};

} // namespace platform
