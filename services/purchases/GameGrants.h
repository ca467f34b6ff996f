#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

/// What one purchase gives the player.
struct PurchaseReward {
    std::int32_t diamonds = 0;
    std::int32_t money = 0;
    bool removesAds = false;
    bool operator==(const PurchaseReward&) const = default;
};

/// What the ads and purchases read from and change in the game. The game facade fills it and installs it
/// (`install`); until then nothing is granted and the answers are those of a fresh game. Main thread.
class GameGrants {
public:
    virtual ~GameGrants() = default;

    /// Diamonds with the spending label ("bought_package", "ads_reward").
    virtual void addDiamonds(std::int32_t /*amount*/, std::string_view /*label*/) {}
    /// Paid into the running game, or kept until the next game starts.
    virtual void grantPurchasedMoney(std::int64_t /*money*/) {}
    /// A store purchase's diamonds and money, kept owed in the services' preferences (the diamonds under the
    /// purchase's transaction) and not yet paid; without a place for debts they are granted at once.
    virtual void owePurchase(const std::string& /*transaction*/, const PurchaseReward& reward) {
        if (reward.diamonds > 0) addDiamonds(reward.diamonds, "bought_package");
        if (reward.money > 0) grantPurchasedMoney(reward.money);
    }
    /// Pays what purchases owe into the game, without saving.
    virtual void payOwedPurchases() {}
    /// The configuration's ads-removed flag.
    virtual bool isAdsRemoved() const { return false; }
    virtual void setAdsRemoved() {}
    /// The configuration's purchase counter.
    virtual std::int32_t purchases() const { return 0; }
    virtual void setPurchases(std::int32_t /*count*/) {}
    /// Writes the slot and the configuration now, also while the app is in the background.
    virtual void saveEvenInBackground() {}
    virtual void saveConfig() {}

    /// Seconds since 2010-01-01 UTC at which the current session began.
    virtual std::int64_t currentSessionStart() const { return 0; }
    /// The player's consent status as stored in the configuration: 0 unknown, 1 allowed, 2 refused.
    virtual std::int32_t consentStatus() const { return 0; }
    /// The ad SDK has started: the configuration's ad-tracking status becomes allowed.
    virtual void setTrackingAllowed() {}
    /// The music bus around a full-screen ad.
    virtual void pauseAllAudio() {}
    virtual void resumeAllAudio() {}

    /// The active scene's build index: 0 boot, 1 main menu, 2 and above the worlds.
    virtual std::int32_t activeSceneIndex() const { return 0; }
    /// Refreshes the HUD's special-pack block after money was bought in a game.
    virtual void refreshSpecialPacks() {}
    /// Shows the bought items as already granted, without the offer to double them.
    virtual void showGrantedPurchase(const PurchaseReward& /*reward*/) {}

    static GameGrants& current();
    /// Null puts the do-nothing hooks back.
    static void install(std::shared_ptr<GameGrants> hooks);
};
