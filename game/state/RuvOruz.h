#pragma once

#include "framework/facade/KVO.h"
#include "game/state/saves/OtherSettings.h"
#include "game/state/saves/SaveSchedule.h"
#include "game/world/cells/MineralType.h"
#include "platform/core/Math.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

/// The leaderboards the game submits its records to.
enum class LeaderboardType : std::int32_t { TYPE_HEIGHT = 0, TYPE_MONEY = 1, TYPE_SCORE = 2, TYPE_DIAMOND = 3 };

class Config;
class GameSaveData;
class MulverUtils;
class RuvOruzHooks;

namespace platform {
class FileSystem;
}

/// The game's facade: it owns the player configuration, the active save slot and its state, and the save
/// schedule; it fills the framework facade's hooks for this game (start-up, sessions, background, saving and
/// loading, ads and game services) and is the one locator through which the rest of the game reaches them.
///
/// The configuration object is replaced at every slot load: callers look it up through `cf()` each time and
/// never keep it.
class RuvOruz : public KVO {
    MULVER_COMPONENT(RuvOruz, KVO)
public:
    using Action = std::function<void()>;
    using AdsDelegateEndAds = std::function<void()>;
    using AdsDelegateEndRewardAds = std::function<void(bool watched)>;

    static constexpr const char* PENDING_PURCHASE_MONEY_KEY = "iap_pending_money";
    /// Pending money paid into the game being saved, beside the stamp of the slot file written with it, as a
    /// JSON object: {"slot": number, "stamp": stamp, "money": money}. Written before that slot file and gone with
    /// the write that settles the money after it; a start that still finds it, with that slot file on the disk,
    /// settles the money the slot holds.
    static constexpr const char* PAID_PURCHASE_MONEY_KEY = "iap_paid_money";
    /// Purchased diamonds owed, by store transaction, as a JSON object: {"transaction": diamonds, ...}.
    static constexpr const char* PENDING_PURCHASE_DIAMONDS_KEY = "iap_pending_diamonds";
    /// Transactions the configuration remembers beside those still owed.
    static constexpr std::size_t STORE_TRANSACTIONS_KEPT = 64;
    static constexpr std::int32_t MAX_DIAMONDS = 50'000;
    static constexpr std::int64_t MAX_MONEY = 9'999'999'999;
    /// A return after more than this many minutes away starts a new session.
    static constexpr std::int32_t SESSION_GAP_MINUTES = 30;
    static constexpr std::int64_t LEADERBOARD_INTERVAL_SECONDS = 300;
    static constexpr std::int32_t LEADERBOARD_CHAIN_PAUSE_MS = 30'000;

    static constexpr platform::Vec2 worldBoxSize{1.28f, 1.28f};
    static constexpr platform::Vec2 halfWorldBoxSize{0.64f, 0.64f};
    static inline std::optional<OtherSettings> otherSet;
    static inline bool isBossMode = false;
    static inline float activeBossLife = 1000;
    static inline float maxBossLife = 1000;
    static inline bool isUserFrozen = false;
    static inline bool blockControllAfterHit = false;
    /// Seconds since 2010-01-01 UTC at which the current session began; -1 before the first facade.
    static inline std::int64_t currentSessionStart = -1;

    /// The active save slot, from 1; -1 with none (main menu, first start).
    std::int32_t activeSaveSlot = -1;
    std::unique_ptr<GameSaveData> newGameData;
    std::unique_ptr<Config> configGameOld;
    SaveSchedule saveSchedule;
    /// The schedule's dig-progress flag, which every stored cell change sets.
    bool& hasDigProgress = saveSchedule.hasDigProgress;
    bool didSaveFail = false;
    bool updateOldFilesInThisSave = false;
    bool isSaving = false;
    bool isSendingLeaderboards = false;

    RuvOruz();
    ~RuvOruz() override;

    /// What the parts built beside the facade answer; null puts the do-nothing defaults back.
    static void installHooks(std::shared_ptr<RuvOruzHooks> hooks);
    static RuvOruzHooks& hooks();
    /// The file system the saves go through; null puts the real one back. Takes effect at the next facade.
    static void setSaveFileSystem(std::shared_ptr<platform::FileSystem> files);

    // Locators; none creates the facade.
    static RuvOruz* get();
    /// The active slot's state, created empty when there is none yet; null without a facade.
    static GameSaveData* game();
    static Config* cf();
    /// Whole seconds since 1970-01-01 UTC.
    static std::int64_t getTime();

    // Start-up, sessions and background.
    void onAwake() override;
    void gameInit(Action delegateStart) override;
    void startGame() override;
    void loadLanguage() override;
    void onGameIsInactive(std::int32_t sceneID) override;
    bool onGameIsActive(std::int32_t sceneId) override;
    void onStartedNewSession(std::int32_t sceneId);
    void updateTimeStats();
    void showRateAppDialog(Action) override {}
    void showOKDialog(const std::string&, const std::string&, std::function<void(int, int)>) override {}
    void checkGifts() override {}
    std::string createLoadingIAPPanel() override { return "LoadingIAP"; }
    std::string createLoadingADSPanel() override { return "LoadingADS"; }
    void onQuitting() override;
    void onPaused(bool pause) override;

    // Money, diamonds and the dug cells.
    static void addMoney(std::int64_t toAdd, std::string_view earnOrSpendOn);
    static void addDiamonds(std::int64_t toAdd, std::string_view earnOrSpendOn);
    static void requestSaveUnlessDigging(std::string_view earnOrSpendOn);
    static std::int64_t getDiamonds();
    static std::string showMoney(std::uint64_t money);
    /// Pays purchased money into the running game, or keeps it pending until the next game starts; either way it
    /// stays pending until a slot is written with it.
    void grantPurchasedMoney(std::int64_t money);
    std::int64_t getPendingPurchaseMoney() const;
    static std::int64_t pendingPurchaseMoney();
    /// Pays the pending money not yet paid into the running game and saves.
    void applyPendingPurchaseMoney();
    /// A store purchase is first kept owed in the preferences, with nothing paid: money as pending money,
    /// diamonds under their transaction (a transaction already owed or held by the configuration is not
    /// owed again). `payOwedPurchases` then pays what is owed, without saving.
    static void owePurchasedMoney(std::int64_t money);
    static void owePurchasedDiamonds(const std::string& transaction, std::int32_t diamonds);
    static void payOwedPurchases();
    /// Pays the owed diamonds that the configuration does not hold yet; true when it paid any.
    static bool payPendingPurchaseDiamonds();
    /// Drops from the debt what the configuration, as last read or written, holds.
    static void settlePaidPurchaseDiamonds();
    static bool owesPurchasedDiamonds();
    /// Pays the pending money not yet paid into the running game; true when it paid any.
    bool payPendingMoneyIntoGame();
    static void updateBackpackAndCheckMineral(MineralType type);
    static void checkMineralWiki(MineralType mineralType);
    bool updateAndCheckBackpackNumbers();
    std::int32_t numberOfBackpackMinerals();
    static void lostLife(float life, const std::string& text);

    // Saving and loading.
    bool loadConfig() override;
    void requestConfigSave() override;
    void saveConfig() override;
    void saveGame() override;
    void loadGame() override;
    void forceSave() override;
    /// True when the configuration was written.
    bool writeConfig();
    /// False when it did not try (background, boot scene or main menu).
    bool saveGame(const std::string& toSave);
    void loadGame(const std::string& toLoad);
    bool tryLoadSlot(std::int32_t slot);
    /// A new game of `worldID` in the active slot's state, in place of the game it held.
    void restartGame(int worldID);
    void forceSaveWithOldFiles();
    void saveEvenInBackground();
    void saveBeforeBackground();
    void stampActiveSlot();
    /// Writes the active slot, if any, and then the configuration: a real slot write stamps the slot and settles
    /// the paid money; the attempt ends unless nothing was tried and nothing failed.
    void saveActiveSlot();
    void finishSaveAttempt();
    void showSaveFailedMessage();
    bool isGameActive() const;
    /// The game's entry to its save files, through the file system the saves use; null without a data folder.
    MulverUtils* saveUtils();
    void markDigProgress() { saveSchedule.markDigProgress(); }
    void requestSaveNow() { saveSchedule.requestSaveNow(); }
    /// Whether the active scene is the boot scene or the main menu.
    static bool isMainMenu();

    // Ads, dialogs and game services.
    void onShowRewardAds(int adPlacements, AdsDelegateEndRewardAds endDel);
    void onShowInterstitialAds(AdsDelegateEndAds endDel, int adPlacement);
    static bool areAdsAvailable();
    bool areAdsRemoved() override { return !areAdsAvailable(); }
    bool areNotificationEnabled() const;
    void setNotificationEnabled(bool enabled);
    void showDialog(const std::string& title, const std::string& message);
    void showNoInternetDialog() override;
    void onConnected() override;
    void initGameCenter(Action successDelegate) override;
    void onAddAllAchievementsAndLeaderboards() override;
    void addManuallyAchievements() {}
    void disconnectPlayer();
    /// The player's value on one leaderboard; nothing, and no call, for an unknown type.
    void getLongValue(LeaderboardType typeFor, std::function<void(std::int64_t)> endDel);
    /// Submits the record when it beats the leaderboard; `endNewSendingDel` is called once in every case.
    void submitAndCheckScore(LeaderboardType typeFor, std::int64_t newScore, DelegateOnFinishAction endNewSendingDel);
    void saveAchievements();

protected:
    void onAppUpdate() override;
    void grantFirstOpenDiamonds(std::int32_t diamonds) override;
    void turnOffTutorial() override;
    std::string* configUserId() override;
    void markAdsRemoved() override;
    void unlockConfigAchievements() override;

private:
    struct SaveFiles;
    SaveFiles& files();
    float unscaledNow() const;
    /// Writes the configuration outside a save attempt; a failure is reported to the schedule, which retries it.
    void writeConfigOnItsOwn();
    /// Replaces the slot state, writing an unsaved configuration first.
    void replaceSlotState(std::unique_ptr<GameSaveData> state);
    /// After a successful save of the slot that money was paid into, the paid part leaves the preference.
    void settlePaidPurchaseMoney();
    /// The pending money less `paid`, and no mark of a slot write, in one write of the preferences.
    void settlePendingMoney(std::int64_t paid);
    /// Keeps the money paid into the game as held by the slot file of `stamp`, before that file is written, and
    /// writes a settling that is still unsaved; throws when the preferences cannot be written.
    void markPaidPurchaseMoney(std::int32_t slot, std::int64_t stamp);
    /// A stop between a slot's write and the settling of its money leaves the mark: the money leaves the
    /// preference when that slot file is still on the disk.
    void settleMoneyHeldBySlotFile();
    void loadOtherSettings();
    void resetDeathCounterForToday();

    std::unique_ptr<SaveFiles> saveFiles;
    /// Pending purchase money paid into the current slot state and not saved yet.
    std::int64_t purchaseMoneyAwaitingSave = 0;
    /// A settling of purchase money that the preferences could not write: until it is written, the money stays
    /// claimed on the disk beside the mark of a slot file, which no later slot write may replace.
    bool paidMoneySettleUnsaved = false;
    /// The time scale the game ran at when the app last went to the background.
    float timeScaleBeforeBackground = 1;
    /// Whether the last slot save wrote the slot's files.
    bool slotWritten = false;
};
