#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

enum class RewardTypes : std::uint8_t { RewardLocked = 0, RewardAvailable = 1, RewardClaimed = 2 };

/// The framework's own configuration record: sound and language switches, the user id, open-time statistics,
/// a daily reward calendar with its unlock clock, free-reward timers and the rate-dialog clock.
/// Clocks in minutes and seconds count from 1970-01-01 00:00 UTC.
class KVOSavableGameConfig {
public:
    /// What the record needs from the rest of the framework: by default the framework's clock, its
    /// localization table and font manager, and the facade's configuration save. Tests replace them.
    struct Services {
        std::function<std::int64_t()> secondsNow;
        std::function<void(const std::string& language)> applyLanguage;
        std::function<void()> saveConfig;
    };
    static Services& services();

    static constexpr std::int64_t needTimeToUnlockInMin = 1440;
    static constexpr std::int64_t freeStuffRefreshTime = 43200;
    static constexpr std::size_t kCalendarLength = 18;
    static constexpr std::size_t kFreeRewardCount = 5;

    bool areAdsAvailable = true;
    std::string userID;
    bool isSound = true;
    bool isMusic = true;
    bool isVibrate = true;
    /// A key of the language dictionary.
    std::string language = "English";
    bool wasTutorialShowed = false;
    bool wasIntroShowed = false;
    std::int64_t timeLastOpenApp = 0;
    std::int64_t timeBetweenLastOpen = 0;
    std::int64_t timeLastRewardUnlocked = 0;
    std::vector<RewardTypes> rewardsListToClaim;
    std::uint8_t rewardListID = 0;
    /// Per free reward: the second from which it is free again; 0 never claimed.
    std::array<std::int64_t, kFreeRewardCount> freeStuff{};
    std::int64_t timeLastShowRateAppDialog = 0;
    std::int64_t timeDailyRewardLast = 0;
    std::int32_t dailyRewardNumberId = 0;
    bool wasRateClicked = false;

    KVOSavableGameConfig() { setDefValues(); }
    virtual ~KVOSavableGameConfig() = default;

    void setDefValues();
    /// A subclass resets its own additions.
    virtual void resetValues() {}

    /// The bookkeeping at the start of a run.
    void recountGameConfigTimes();
    void clearDailyRewardLastDate();
    void updateDailyRewardLastDate();
    bool canShowDailyRewardDialog() const;

    void updateAllRewardStates();
    /// Locks the whole calendar and moves on to the next reward list, then saves.
    void clearAllRewardsAndStartAgain(int maxRewardsTypes);
    void claimReward(int rewardID);
    /// Only a locked entry changes.
    void unlockReward(int rewardID);
    RewardTypes getRewardsState(int rewardID) const;
    /// A day since the last unlock; the id does not matter.
    bool canUnlockReward(int rewardID) const;
    /// Seconds until the next calendar entry unlocks; -1 when none is waiting.
    std::int64_t getNeedTimeToNextReview() const;

    bool isFreeRewardAvailableFor(int id) const;
    /// The second from which the reward is free again; -1 for an unknown id.
    std::int64_t claimFreeRewardAndSetFor(int id);
    /// Seconds left; -1 when free now; 999999999 for an unknown id.
    std::int64_t getFreeRewardTimeToRewardsInSecFor(int id) const;

    void updateGameWasRateState(bool wasGameRated) { wasRateClicked = wasGameRated; }
    void updateLastShowRateDialogDate();
    /// Starts the rate clock when it was never set.
    bool canShowRateDialog();
    /// Stores the language and switches the texts and fonts to it.
    void updateLanguage(const std::string& newLanguage);

private:
    static std::int64_t secondsNow();
    static std::int64_t minutesNow() { return secondsNow() / 60; }
    bool inCalendar(int rewardID, const char* operation) const;
};
