/*
 * Binds the configuration record to named save fields. Two members are saved through plain arrays:
 * encrypt fills those from the live members and decrypt copies them back, so one has to run before
 * the fields are written and the other after they are read. Neither does any ciphering here.
 */
#include "framework/facade/KVOGameConfigFile.h"

#include <algorithm>

MULVER_REGISTER_SAVABLE(KVOGameConfigFile)

void KVOGameConfigFile::describeSave(KVOSaveFields<KVOGameConfigFile>& fields) {
    using C = KVOSavableGameConfig;
    using F = KVOGameConfigFile;
    // The F:: entries point at the stored arrays, the C:: entries straight at the record.
    fields.field<bool>("areAdsAvailable", &C::areAdsAvailable)
        .field<std::string>("userID", &C::userID)
        .field<bool>("isSound", &C::isSound)
        .field<bool>("isMusic", &C::isMusic)
        .field<bool>("isVibrate", &C::isVibrate)
        .field<std::string>("language", &C::language)
        .field<bool>("wasTutorialShowed", &C::wasTutorialShowed)
        .field<bool>("wasIntroShowed", &C::wasIntroShowed)
        .field<std::int64_t>("timeLastOpenApp", &C::timeLastOpenApp)
        .field<std::int64_t>("timeBetweenLastOpen", &C::timeBetweenLastOpen)
        .field<std::int64_t>("timeLastRewardUnlocked", &C::timeLastRewardUnlocked)
        .field<std::vector<std::uint8_t>>("rewardsListToClaim", &F::storedRewards)
        .field<std::uint8_t>("rewardListID", &C::rewardListID)
        .field<std::vector<std::int64_t>>("freeStuff", &F::storedFreeStuff)
        .field<std::int64_t>("timeLastShowRateAppDialog", &C::timeLastShowRateAppDialog)
        .field<std::int64_t>("timeDailyRewardLast", &C::timeDailyRewardLast)
        .field<std::int32_t>("dailyRewardNumberId", &C::dailyRewardNumberId)
        .field<bool>("wasRateClicked", &C::wasRateClicked);
}

void KVOGameConfigFile::encrypt() {
    // Without the clear, a second save would append the calendar again.
    storedRewards.clear();
    for (RewardTypes state : rewardsListToClaim) storedRewards.push_back(std::uint8_t(state));
    storedFreeStuff.assign(freeStuff.begin(), freeStuff.end());
}

void KVOGameConfigFile::decrypt() {
    // An empty stored list leaves the calendar already in the record untouched.
    if (!storedRewards.empty()) {
        rewardsListToClaim.clear();
        // States above 2 are clamped: a stored 7 is read as RewardTypes(2).
        for (std::uint8_t state : storedRewards)
            rewardsListToClaim.push_back(RewardTypes(std::min<std::uint8_t>(state, 2)));
    }
    // The shorter side sets the count: 3 stored clocks fill the first 3 slots and leave later ones
    // unchanged, and surplus clocks are dropped.
    std::copy_n(storedFreeStuff.begin(), std::min(storedFreeStuff.size(), freeStuff.size()), freeStuff.begin());
}
