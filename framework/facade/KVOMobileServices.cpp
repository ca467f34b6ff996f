/*
 * Connects the facade to the installed game services and purchase service, both looked up again at
 * each use because either may be absent. Sign-in fills the id sets, asks the platform and returns
 * to the main thread, where the caller's delegate runs and onConnected follows on the first
 * success. Score and achievement requests are checked against sign-in state and the id sets before
 * they are queued. KVOConst::wasConnectedToServices is shared by the sign-in and sign-out paths
 * and keeps onConnected from repeating until a sign-out clears it.
 */
#include "framework/facade/KVOMobileServices.h"

#include "framework/facade/KVO.h"
#include "framework/facade/KVOGameServicesPlatform.h"
#include "framework/facade/KVOPurchaseService.h"
#include "framework/logging/KVOConst.h"
#include "framework/threads/KVOThread.h"

#include <atomic>
#include <memory>

MULVER_REGISTER_COMPONENT(KVOMobileServices)
MULVER_REGISTER_COMPONENT(KVOStandard)

namespace {

bool signedIn() {
    auto platform = KVOGameServicesPlatform::current();
    return platform && platform->loggedIn();
}

/// Runs `work` on the main thread while this layer's component still exists.
void onMainWhileAlive(KVOMobileServices& owner, std::function<void(KVOMobileServices&)> work) {
    // The Ref is resolved inside the queued block, since the component may be destroyed between
    // queueing and running.
    KVO::runOnMain([self = platform::Ref<KVOMobileServices>(owner), work = std::move(work)] {
        if (KVOMobileServices* live = self.get()) work(*live);
    });
}

} // namespace

// Replaces the base version without calling it, so onAddDelegates is not run from here.
void KVOMobileServices::onEnabled() { delegatesWasAdded = true; }

bool KVOMobileServices::isPlayerConnected() { return signedIn(); }

std::string KVOMobileServices::getUsername() {
    if (auto platform = KVOGameServicesPlatform::current(); platform && platform->loggedIn())
        if (auto name = platform->localUserName()) return *name;
    return "Awesome Player";
}

void KVOMobileServices::initGameCenter(Action successDelegate) {
    onMainWhileAlive(
        *this, [del = std::move(successDelegate)](KVOMobileServices& self) mutable { self.signIn(std::move(del)); });
}

void KVOMobileServices::signIn(Action signOutDel) {
    // An existing sign-in only answers the delegate; onConnected is not run on this path.
    if (signedIn()) {
        w("Player is already connected");
        if (signOutDel) signOutDel();
        return;
    }
    if (!KVOConst::isInternetConnection) w("No internet connection...");
    // The id sets must be filled before scores or achievements are sent, because ids missing from
    // them are refused.
    onAddAllAchievementsAndLeaderboards();
    // The callback may be copied, so its copies share one delegate through the shared_ptr. The
    // first answer to reach the main thread takes it out with std::exchange, and a repeated answer
    // finds it empty.
    auto finish = [self = platform::Ref<KVOMobileServices>(this),
                   del = std::make_shared<Action>(std::move(signOutDel))](bool isSucceed) {
        KVO::runOnMain([self, del, isSucceed] {
            if (KVOMobileServices* live = self.get()) live->signedInFinished(isSucceed, std::exchange(*del, {}));
        });
    };
    // Without a platform the attempt ends as a failure, so the delegate is still answered.
    if (auto platform = KVOGameServicesPlatform::current())
        platform->logIn(std::move(finish));
    else
        finish(false);
}

// The delegate runs first and on failure too; only then does a first success trigger onConnected.
void KVOMobileServices::signedInFinished(bool result, Action signDel) {
    if (signDel) signDel();
    if (result && !KVOConst::wasConnectedToServices) {
        onConnected();
        KVOConst::wasConnectedToServices = true;
    }
}

void KVOMobileServices::OnPlayerConnected() {
    try {
        if (KVOConst::wasConnectedToServices) return;
        onConnected();
        KVOConst::wasConnectedToServices = true;
        unlockConfigAchievements();
    } catch (...) {
        // A failed re-send of the achievements is harmless: the next sign-in sends them again.
    }
}

void KVOMobileServices::signOut(Action signOutDel) {
    if (KVOConst::isInternetConnection) {
        KVOThread::onPostStart(this, 100, [self = platform::Ref<KVOMobileServices>(this)] {
            if (KVOMobileServices* live = self.get()) {
                live->onDisconnected();
                // Clearing the mark lets the next successful sign-in run onConnected again.
                KVOConst::wasConnectedToServices = false;
            }
        });
        return;
    }
    if (KVO* facade = KVO::instance()) facade->showNoInternetDialog();
    if (signOutDel) signOutDel();
}

void KVOMobileServices::showAchievements() {
    if (signedIn()) {
        // Relies on signedIn() having just seen a platform, so nothing may remove it between the
        // two calls.
        KVOGameServicesPlatform::current()->showAchievements();
        return;
    }
    w("Player is not connected... reconnect");
    initGameCenter([] {
        if (auto platform = KVOGameServicesPlatform::current()) platform->showAchievements();
    });
}

void KVOMobileServices::showLeaderboards() {
    if (signedIn()) {
        KVOGameServicesPlatform::current()->showLeaderboard(mainLeaderboardId);
        return;
    }
    w("Player is not connected... reconnect");
    initGameCenter([] {
        if (auto platform = KVOGameServicesPlatform::current()) platform->showLeaderboard(mainLeaderboardId);
    });
}

void KVOMobileServices::unlockAchievementsFor(const std::string& achievementID) {
    if (!signedIn() || !achievementIds.contains(achievementID)) {
        e("unlockAchievementsFor can't send!! " + achievementID);
        return;
    }
    // Captures only the id, since w is static, so the request does not depend on this component
    // staying alive. The platform is looked up again because it may have been removed before the
    // block runs.
    KVO::runOnMain([achievementID] {
        auto platform = KVOGameServicesPlatform::current();
        if (!platform) return;
        platform->submitAchievement(achievementID, [achievementID](bool ok) {
            if (!ok) w("Error while unlocking achievement " + achievementID);
        });
    });
}

void KVOMobileServices::getLeaderboardScoreFor(const std::string& leaderboard,
                                               std::function<void(std::int64_t)> loadedScoreDelegate) {
    // A refused read answers 0 at once on the calling thread, so the delegate cannot tell a
    // failure from a score of 0.
    if (!signedIn() || !KVOConst::isInternetConnection || !leaderboardIds.contains(leaderboard)) {
        e("Can't read leaderboard " + leaderboard);
        if (loadedScoreDelegate) loadedScoreDelegate(0);
        return;
    }
    KVO::runOnMain([leaderboard, del = std::move(loadedScoreDelegate)]() mutable {
        auto platform = KVOGameServicesPlatform::current();
        // The delegate is taken and cleared on the main thread alone, so a second answer does
        // nothing and no atomic is needed.
        auto answer = [del = std::make_shared<decltype(del)>(std::move(del))](std::int64_t score) {
            KVO::runOnMain([del, score] {
                if (auto once = std::exchange(*del, {})) once(score);
            });
        };
        if (platform)
            platform->getPlayerScore(leaderboard, std::move(answer));
        else
            answer(0);
    });
}

void KVOMobileServices::submitScoreFor(const std::string& leaderboard, std::int64_t newScore,
                                       std::function<void(bool)> finishDelegate) {
    // Scores of 0 or below are refused like unknown ids, and the delegate hears false directly on
    // the calling thread.
    if (!signedIn() || !KVOConst::isInternetConnection || newScore <= 0 || !leaderboardIds.contains(leaderboard)) {
        e("submitScoreFor can't send!! " + leaderboard);
        if (finishDelegate) finishDelegate(false);
        return;
    }
    KVO::runOnMain([leaderboard, newScore, del = std::move(finishDelegate)]() mutable {
        // The game's chain goes on only from this callback: it hears exactly once, from the platform's first
        // answer, or as a failure when the platform lets go of the request without answering.
        struct Pending {
            std::string leaderboard;
            std::function<void(bool)> del;
            // Atomic because the platform may answer from any thread, possibly twice at once.
            std::atomic<bool> answered = false;
            void answer(bool ok) {
                // exchange returns the previous value: the first answer gets false and goes on,
                // later ones get true and stop. If the platform says true and then false, the
                // delegate hears only true.
                if (answered.exchange(true)) return;
                // Copies the members instead of capturing this, because the destructor also comes
                // through here and the block may run after the object is gone.
                KVO::runOnMain([leaderboard = leaderboard, del = del, ok] {
                    if (!ok) e("Error while sending new score " + leaderboard);
                    if (del) del(ok);
                });
            }
            // Runs when the last copy of the callback is dropped. After a real answer the flag is
            // already set and this does nothing.
            ~Pending() { answer(false); }
        };
        auto pending = std::make_shared<Pending>();
        pending->leaderboard = leaderboard;
        pending->del = std::move(del);
        auto answer = [pending](bool ok) { pending->answer(ok); };
        if (auto platform = KVOGameServicesPlatform::current())
            platform->submitScore(newScore, leaderboard, std::move(answer));
        else
            answer(false);
    });
}

void KVOMobileServices::submitScoreFor(const std::string& leaderboard, std::int64_t newScore,
                                       DelegateOnFinishAction finishDelegate) {
    // Naming std::function<void(bool)> selects the other overload; passing finishDelegate on
    // unwrapped would call this one again without end. The any holds a bool, so a receiver reads
    // it with std::any_cast<bool>.
    submitScoreFor(leaderboard, newScore, std::function<void(bool)>([finishDelegate](bool sent) {
                       if (finishDelegate) finishDelegate(std::any(sent));
                   }));
}

void KVOMobileServices::onPurchaseItem(const std::string& ski, DelegateOnFinishBuying fDel) {
    KVOPurchaseService* manager = KVOPurchaseService::current();
    if (!manager) {
        if (fDel) fDel(false);
        return;
    }
    manager->onPurchaseItem(ski, [self = platform::Ref<KVOMobileServices>(this), ski,
                                  fDel = std::move(fDel)](KVOPurchaseResponse response) {
        bool bought = false;
        switch (response) {
        case KVOPurchaseResponse::Success: bought = true; break;
        // Owning the item already counts as bought. The restore comes before fDel, so the
        // configuration has been handled when the caller continues; if the component is gone, the
        // restore is skipped but fDel still hears true.
        case KVOPurchaseResponse::ItemAlreadyOwned:
            if (KVOMobileServices* live = self.get()) live->restoreIfAlreadyOwned(ski);
            bought = true;
            break;
        case KVOPurchaseResponse::FailedOrCancel:
        case KVOPurchaseResponse::NoInternet: bought = false; break;
        }
        if (fDel) fDel(bought);
    });
}

void KVOMobileServices::restoreIfAlreadyOwned(const std::string& ski) {
    KVOPurchaseService* manager = KVOPurchaseService::current();
    // The ads flag is set before the save so that the save can include it. The save follows for
    // other products as well.
    if (manager && manager->isAdsRemovalProduct(ski)) markAdsRemoved();
    if (KVO* facade = KVO::instance()) facade->saveConfig();
}

void KVOMobileServices::restorePurchase() {
    if (KVOPurchaseService* manager = KVOPurchaseService::current())
        manager->onRestorePurchase([](KVOPurchaseResponse) {});
}

bool KVOMobileServices::isProductBought(const std::string& fullVersionId) {
    KVOPurchaseService* manager = KVOPurchaseService::current();
    return manager && manager->isProductBought(fullVersionId);
}

std::string KVOMobileServices::getProductPriceFor(const std::string& ski) {
    KVOPurchaseService* manager = KVOPurchaseService::current();
    return manager ? manager->getProductPriceFor(ski) : std::string();
}

// Calls a copy, so a delegate that replaces or clears delLoadAction does not destroy the function
// while it is running.
void KVOMobileServices::callLoadDelegate(bool state) {
    if (auto del = delLoadAction) del(state);
}

void KVOMobileServices::callSaveDelegate(bool state) {
    if (auto del = delSaveAction) del(state);
}
