#pragma once

#include <map>
#include <string>
#include <vector>

/// One product of the catalogue: its key, whether it is consumed, and its id on each platform.
struct KVOPurchaseItem {
    std::string _ski;
    bool isConsumable = true;
    std::string idIOS;
    std::string idAndroid;

    KVOPurchaseItem(std::string key, bool consumable)
        : _ski(key), isConsumable(consumable), idIOS(key), idAndroid(key) {}
    KVOPurchaseItem(std::string key, bool consumable, std::string iosId, std::string androidId)
        : _ski(std::move(key)), isConsumable(consumable), idIOS(std::move(iosId)), idAndroid(std::move(androidId)) {}

    const std::string& ID() const { return _ski; }
    /// The id on the platform the game runs on.
    const std::string& SKI() const;
};

/// The generated catalogue: three special packs and two ads-removal products (non-consumable), then five
/// diamond packs (consumable); one id on every platform.
struct GenPurchase {
    static std::vector<KVOPurchaseItem> productList();
    /// The local store's price of each product.
    static std::map<std::string, std::string> localPrices();
    /// The local store's name of each product: what it gives, as "1,300 Diamonds".
    static std::map<std::string, std::string> localTitles();
};
