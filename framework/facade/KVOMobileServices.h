#pragma once

#include "framework/facade/KVOBaseAbstract.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

/// The facade's layer over the platform's game services (sign-in, achievements, leaderboards) and the purchase
/// manager. Every continuation that touches game state runs on the main thread.
class KVOMobileServices : public KVOBaseAbstract {
    MULVER_COMPONENT(KVOMobileServices, KVOBaseAbstract)
public:
    using DelegateLoadAction = std::function<void(bool wasSuccess)>;
    using DelegateSaveAction = std::function<void(bool wasSuccess)>;
    using Bytes = std::vector<std::uint8_t>;

    /// The ids the game services accept; the game refills them at every sign-in attempt.
    static inline std::set<std::string, std::less<>> achievementIds;
    static inline std::set<std::string, std::less<>> leaderboardIds;
    static inline std::string mainLeaderboardId;

    bool delegatesWasAdded = false;
    DelegateLoadAction delLoadAction;
    DelegateSaveAction delSaveAction;

    bool isPlayerConnected() override;
    /// The signed-in player's name, else "Awesome Player".
    std::string getUsername() override;
    void initGameCenter(Action successDelegate) override;
    /// `signOutDel` is called once the attempt is over, whatever its result.
    void signIn(Action signOutDel);
    void signedInFinished(bool result, Action signDel);
    void OnPlayerConnected();
    void signOut(Action signOutDel);
    void showAchievements() override;
    void showLeaderboards() override;
    void unlockAchievementsFor(const std::string& achievementID) override;
    void getLeaderboardScoreFor(const std::string& leaderboard, std::function<void(std::int64_t)> loadedScoreDelegate);
    /// The one path that sends a score; `finishDelegate` hears the outcome once.
    void submitScoreFor(const std::string& leaderboard, std::int64_t newScore,
                        std::function<void(bool)> finishDelegate);
    /// Sends through the path above and answers `finishDelegate` once with the outcome as a bool.
    void submitScoreFor(const std::string& leaderboard, std::int64_t newScore,
                        DelegateOnFinishAction finishDelegate) override;
    void addAchievement(const std::string& /*achID*/) {}
    void addLeaderboard(const std::string& /*achID*/) {}
    void printPlayerInfo() {}

    void onPurchaseItem(const std::string& ski, DelegateOnFinishBuying fDel) override;
    void restoreIfAlreadyOwned(const std::string& ski);
    void restorePurchase() override;
    bool isProductBought(const std::string& fullVersionId) override;
    std::string getProductPriceFor(const std::string& ski) override;

    virtual void loadOnlineGameState() {}
    virtual void saveOnlineGameState() {}
    virtual std::optional<Bytes> getOnlineSave() { return std::nullopt; }
    virtual bool setOnlineSave(const Bytes& /*jsonSave*/) { return false; }
    virtual void onDisconnected() {}
    /// The game fills the id sets and the main leaderboard here.
    virtual void onAddAllAchievementsAndLeaderboards() {}
    void callLoadDelegate(bool state);
    void callSaveDelegate(bool state);

    void onEnabled() override;
    void onDisabled() override {}

protected:
    // What this layer changes in the game's configuration; the game facade fills them.
    /// The ad-removal product is owned: the configuration's ads-removed flag is set.
    virtual void markAdsRemoved() {}
    /// The configuration re-sends the achievements it already holds.
    virtual void unlockConfigAchievements() {}
};

/// A base for components that need the service layer but not the rest of the facade; the game derives nothing from it.
class KVOStandard : public KVOMobileServices {
    MULVER_COMPONENT(KVOStandard, KVOMobileServices)
};
