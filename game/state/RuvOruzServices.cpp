/*
 * Puts guards in front of ads, dialogs, notification settings and game services, then forwards to
 * the hooks and framework classes. The longest flow is the leaderboard upload: saveAchievements
 * raises the records in the configuration and sends four leaderboards one after another through
 * submitAndCheckScore, which submits a score only when it beats the stored one. Each finish
 * callback starts the next upload, so the chain advances only when that callback is answered.
 * isSendingLeaderboards keeps a second chain from starting until a pause after the last answer.
 */
#include "framework/gui/DialogUtils.h"
#include "framework/localization/KVOLoc.h"
#include "framework/logging/KVOConst.h"
#include "framework/logging/KVOLogController.h"
#include "framework/threads/KVOThread.h"
#include "framework/utils/KVOUtils.h"
#include "game/state/Config.h"
#include "game/state/GameSaveData.h"
#include "game/state/RuvOruz.h"
#include "game/state/RuvOruzHooks.h"

#include <charconv>
#include <memory>

namespace {

constexpr std::int32_t NOTIFICATIONS_ON = 2;

/// Calls the wrapped callback at most once, however often it is answered.
RuvOruz::DelegateOnFinishAction once(RuvOruz::DelegateOnFinishAction callback) {
    // Copies of the returned function share this one holder. The exchange empties it before the
    // call, so a repeated or nested answer finds nothing left to run.
    auto held = std::make_shared<RuvOruz::DelegateOnFinishAction>(std::move(callback));
    return [held](const std::any& result) {
        if (auto callback = std::exchange(*held, {})) callback(result);
    };
}

} // namespace

void RuvOruz::onShowRewardAds(int adPlacements, AdsDelegateEndRewardAds endDel) {
    // With no ad ready, one is requested for later and the caller gets false at once instead of
    // waiting.
    if (!hooks().isRewardAdsAvailable()) {
        hooks().requestRewardAds();
        if (endDel) endDel(false);
        return;
    }
    hooks().showRewardedAds(adPlacements, [adPlacements, endDel = std::move(endDel)](bool watched) {
        if (endDel) endDel(watched);
        if (watched) hooks().logSuccessWatchingRewardAds(adPlacements);
    });
}

void RuvOruz::onShowInterstitialAds(AdsDelegateEndAds endDel, int adPlacement) {
    // With ads removed the callback runs before this method returns, so callers continue the same
    // way with or without an ad.
    if (areAdsRemoved()) {
        if (endDel) endDel();
        return;
    }
    hooks().showInterstitialAds(adPlacement, [endDel = std::move(endDel)] {
        if (endDel) endDel();
    });
}

bool RuvOruz::areAdsAvailable() {
    Config* config = cf();
    // Without a configuration, ads count as available.
    return !config || !config->isFullVersionBought;
}

bool RuvOruz::areNotificationEnabled() const {
    // The on value is also the fallback, so an unset setting reads as enabled. Any stored value
    // other than 2 reads as disabled.
    return settingsGet("areNotificationEnabled", NOTIFICATIONS_ON) == NOTIFICATIONS_ON;
}

void RuvOruz::setNotificationEnabled(bool enabled) {
    settingsSave("areNotificationEnabled", enabled ? NOTIFICATIONS_ON : 0);
}

void RuvOruz::showDialog(const std::string& title, const std::string& message) {
    // The dialog takes the message first and the title second, the reverse of this method's
    // parameters.
    DialogUtils::showOKDialog(message, title, [](int, KVODialogButtonType) {});
}

void RuvOruz::showNoInternetDialog() {
    DialogUtils::showOKDialog(KVOLoc::Get("dialog_no_internet"), KVOLoc::Get("dialog_save_title_main"), {});
}

void RuvOruz::onConnected() { unlockConfigAchievements(); }

void RuvOruz::unlockConfigAchievements() {
    Config* config = cf();
    if (!config) return;
    // Goes through all found entries on each connection, so those found before connecting are
    // covered too. Entries with an empty id are skipped.
    for (int index : config->foundWikiIndices())
        if (const std::string id = hooks().wikiAchievementId(index); !id.empty()) unlockAchievementsFor(id);
}

void RuvOruz::initGameCenter(Action successDelegate) { KVOMobileServices::initGameCenter(std::move(successDelegate)); }

void RuvOruz::onAddAllAchievementsAndLeaderboards() { hooks().registerGameServiceIds(); }

void RuvOruz::disconnectPlayer() {
    if (isPlayerConnected()) signOut([] {});
}

void RuvOruz::getLongValue(LeaderboardType typeFor, std::function<void(std::int64_t)> endDel) {
    // A new leaderboard type needs its own case: a value matching none returns without calling
    // endDel, and an upload waiting on it would stall.
    switch (typeFor) {
    case LeaderboardType::TYPE_HEIGHT:
    case LeaderboardType::TYPE_MONEY:
    case LeaderboardType::TYPE_SCORE:
    case LeaderboardType::TYPE_DIAMOND:
        getLeaderboardScoreFor(hooks().leaderboardId(int(typeFor)), std::move(endDel));
        return;
    }
}

void RuvOruz::submitAndCheckScore(LeaderboardType typeFor, std::int64_t newScore,
                                  DelegateOnFinishAction endNewSendingDel) {
    // If finish throws inside the reply below, the handler there calls it again; the wrapper makes
    // that second call harmless.
    auto finish = once(std::move(endNewSendingDel));
    if (!KVOConst::isInternetConnection || !KVOConst::isRelease || !isPlayerConnected()) {
        finish({});
        return;
    }
    getLongValue(typeFor, [self = platform::Ref<RuvOruz>(this), typeFor, newScore, finish](std::int64_t stored) {
        try {
            RuvOruz* live = self.get();
            // An equal score is not sent: with 500 stored, 500 just finishes and 501 is submitted.
            if (live && stored < newScore)
                // The framework's submission forwards to the game services and answers its callback once.
                live->submitScoreFor(hooks().leaderboardId(int(typeFor)), newScore, finish);
            else
                finish({});
        } catch (const std::exception& error) {
            KVOLogController::logexc(error, std::nullopt);
            finish({});
        }
    });
}

void RuvOruz::saveAchievements() {
    if (!KVOConst::isRelease || !KVOConst::isInternetConnection || !isPlayerConnected()) return;
    try {
        std::int64_t last = 0;
        const std::string stored = settingsGet("saveAchievements_time", "0");
        // Unreadable text counts as 0, which makes the interval look long past.
        if (std::from_chars(stored.data(), stored.data() + stored.size(), last).ec != std::errc()) last = 0;
        const std::int64_t now = KVOUtils::getTimeInSeconds();
        // Inside the interval the record update and the save below are skipped too. The stamp is
        // set before sending, so a failed upload also waits for the next interval.
        if (now - last < LEADERBOARD_INTERVAL_SECONDS) return;
        // A throttle stamp: the next save of the store takes it along.
        KVOPrefs::store().setString("saveAchievements_time", std::to_string(now));

        Config* config = cf();
        GameSaveData* slot = game();
        if (config && slot) {
            // Records only grow: a highscore of 900 stays 900 when the slot holds 700.
            config->highscore = std::max(config->highscore, slot->activeScore);
            config->undergroundDistance = std::max(config->undergroundDistance, slot->totalHeight);
            config->maxMoney = std::max(config->maxMoney, slot->totalMoney);
        }
        if (!isSendingLeaderboards) {
            isSendingLeaderboards = true;
            auto self = platform::Ref<RuvOruz>(this);
            // Each step reads its record when it starts: the configuration may have been reloaded meanwhile.
            auto record = [](LeaderboardType type) -> std::int64_t {
                Config* c = cf();
                if (!c) return 0;
                switch (type) {
                case LeaderboardType::TYPE_DIAMOND: return c->totalCoins;
                case LeaderboardType::TYPE_SCORE: return c->highscore;
                case LeaderboardType::TYPE_HEIGHT: return c->undergroundDistance;
                case LeaderboardType::TYPE_MONEY: return c->maxMoney;
                }
                return 0;
            };
            auto step = [self, record](LeaderboardType type, DelegateOnFinishAction next) {
                // If the object is gone, next is not called and the chain ends here.
                if (RuvOruz* live = self.get()) live->submitAndCheckScore(type, record(type), std::move(next));
            };
            auto chainEnd = [self](const std::any&) {
                if (RuvOruz* live = self.get())
                    KVOThread::onPostStart(live, LEADERBOARD_CHAIN_PAUSE_MS, [self] {
                        // The object is looked up again because it may have gone during the pause.
                        if (RuvOruz* again = self.get()) again->isSendingLeaderboards = false;
                    });
            };
            // Nesting keeps one upload in flight at a time. The results are ignored, so a failed
            // leaderboard does not stop the later ones.
            step(LeaderboardType::TYPE_DIAMOND, [step, chainEnd](const std::any&) {
                step(LeaderboardType::TYPE_SCORE, [step, chainEnd](const std::any&) {
                    step(LeaderboardType::TYPE_HEIGHT,
                         [step, chainEnd](const std::any&) { step(LeaderboardType::TYPE_MONEY, chainEnd); });
                });
            });
        }
        // Keeps the raised records without waiting for the uploads; saveConfig may only queue the
        // write.
        saveConfig();
    } catch (const std::exception& error) { KVOLogController::logexc(error, std::nullopt); }
}
