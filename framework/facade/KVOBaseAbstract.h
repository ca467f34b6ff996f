#pragma once

#include "framework/behaviours/KVOBehaviour.h"

#include <any>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

/// The lowest layer of the facade: the log shortcuts everyone uses, the enable and disable hooks and a
/// do-nothing default for every service operation.
class KVOBaseAbstract : public KVOBehaviour {
    MULVER_COMPONENT(KVOBaseAbstract, KVOBehaviour)
public:
    using Action = std::function<void()>;
    /// Told when a score submission is over; what it receives carries the outcome and may be ignored.
    using DelegateOnFinishAction = std::function<void(const std::any& result)>;
    using DelegateOnFinishBuying = std::function<void(bool bought)>;

    static void i(std::string_view logText);
    static void w(std::string_view logText);
    static void e(std::string_view logText);
    static void exc(const std::exception& error, std::string_view excText);
    static void exc(const std::exception_ptr& error, std::string_view excText);
    static void d(std::string_view /*logText*/) {}
    static void fd(std::string_view /*logText*/, std::string_view /*filter*/) {}

    virtual void onConnected() {}
    virtual void onAddDelegates() {}
    virtual void onRemoveDelegates() {}
    virtual std::string getUsername() { return {}; }
    virtual void initGameCenter(Action /*successDelegate*/) {}
    virtual void showLeaderboards() {}
    virtual void showAchievements() {}
    virtual void unlockAchievementsFor(const std::string& /*achievementID*/) {}
    virtual void submitScoreFor(const std::string& /*leaderboard*/, std::int64_t /*newScore*/,
                                DelegateOnFinishAction /*finishDelegate*/) {}
    virtual void onPurchaseItem(const std::string& /*ski*/, DelegateOnFinishBuying /*fDel*/) {}
    virtual bool isProductBought(const std::string& /*fullVersionId*/) { return false; }
    virtual bool isPlayerConnected() { return false; }
    virtual void restorePurchase() {}
    virtual std::string getProductPriceFor(const std::string& /*ski*/) { return {}; }

    void onEnabled() override;
    void onDisabled() override;
};
