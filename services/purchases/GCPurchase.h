#pragma once

#include "services/purchases/GameGrants.h"
#include "services/purchases/KVOPurchase.h"

/// The game's purchase manager: what each product grants, through the game's hooks (`GameGrants`).
class GCPurchase : public KVOPurchase {
    MULVER_COMPONENT(GCPurchase, KVOPurchase)
public:
    static constexpr const char* LAST_PACK_2_KEY = "lastTimeBoughtPack";

    static GCPurchase* get();

    bool onPurchased(const std::string& ski, const std::string& transaction) override;
    void onRestorePurchased(const std::string& ski) override;
    void onConnected() override;
    void showPurchaseConfirmation(const PurchaseReward& reward);
};
