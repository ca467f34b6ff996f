#pragma once

#include "services/purchases/GameGrants.h"

/// What the ads and purchases change in the game, over the game facade: money and diamonds with their labels,
/// the ads-removed flag and the purchase counter of the configuration, saves, and the bought pack's
/// confirmation in the reward dialog. Without a facade it answers as a fresh game and grants nothing.
class RuvOruzGrants : public GameGrants {
public:
    void addDiamonds(std::int32_t amount, std::string_view label) override;
    void owePurchase(const std::string& transaction, const PurchaseReward& reward) override;
    void payOwedPurchases() override;
    void grantPurchasedMoney(std::int64_t money) override;
    bool isAdsRemoved() const override;
    void setAdsRemoved() override;
    std::int32_t purchases() const override;
    void setPurchases(std::int32_t count) override;
    void saveEvenInBackground() override;
    void saveConfig() override;
    std::int64_t currentSessionStart() const override;
    std::int32_t consentStatus() const override;
    void setTrackingAllowed() override;
    void pauseAllAudio() override;
    void resumeAllAudio() override;
    std::int32_t activeSceneIndex() const override;
    void refreshSpecialPacks() override;
    void showGrantedPurchase(const PurchaseReward& reward) override;
};
