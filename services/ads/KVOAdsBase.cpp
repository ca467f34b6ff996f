/*
 * Holds the network-independent half of an ad adapter: id lookups, load queues and last errors.
 * Requests only append an id; updateAdsRequestQueue later takes ids off the front and passes them
 * to the adapter's virtual force methods, whose result tells whether a load was needed. Lookups
 * read the unit table from AdsMgr each time.
 */
#include "services/ads/KVOAdsBase.h"

#include "framework/logging/KVOLogController.h"
#include "services/ads/AdsMgr.h"
#include "services/ads/KVOAdsMgr.h"

KVOAdsMgr* KVOAdsBase::adsMgr() { return KVOAdsMgr::Instance(); }

void KVOAdsBase::callRewardLoadedDelegate() {
    if (KVOAdsMgr* manager = adsMgr()) manager->callUpadateRewardAdsAvability();
}

std::string KVOAdsBase::getPlacementAd(std::int32_t ID) const {
    // The table is returned by value; binding it to this reference keeps it alive while it is
    // searched.
    const auto& units = AdsMgr::dictAdUnitIds();
    if (const auto found = units.find(ID); found != units.end()) return found->second;
    KVOLogController::loge("Missing placement for ID " + std::to_string(ID));
    return {};
}

std::int32_t KVOAdsBase::getAdID(const std::string& adUnit) const {
    for (const auto& [id, unit] : AdsMgr::dictAdUnitIds())
        if (unit == adUnit) return id;
    KVOLogController::loge("Missing ad ID for unit " + adUnit);
    return -1;
}

void KVOAdsBase::requestRewardAds(std::int32_t ID) {
    _addRequestFor(ID, requestRewardAdsList, true);
    callRewardLoadedDelegate();
}

void KVOAdsBase::_addRequestFor(std::int32_t ID, std::vector<std::int32_t>& list, bool /*isReward*/) {
    // Duplicates are kept; a repeated id is dropped in its turn if its ad is ready by then.
    list.push_back(ID);
}

void KVOAdsBase::updateAdsRequestQueue(float realDeltaSeconds) {
    // The countdown begins at 5, so the first pass comes sooner than the later ones.
    toRequestTimeInS -= realDeltaSeconds;
    if (toRequestTimeInS > 0) return;
    _callRequestAdsFor(requestInterstitialAdsList, false);
    _callRequestAdsFor(requestRewardAdsList, true);
    toRequestTimeInS = REQUEST_PASS_SECONDS;
}

void KVOAdsBase::_callRequestAdsFor(std::vector<std::int32_t>& list, bool isReward) {
    // One load per pass: ids whose ad is already ready are dropped on the way.
    while (!list.empty()) {
        const std::int32_t id = list.front();
        // Taken off before the load is asked for, so a request queued during that call lands
        // safely in the list. With 1, 2, 3 queued and 1 ready, this pass drops 1, loads 2 and
        // leaves 3 for the next.
        list.erase(list.begin());
        if (isReward ? forceRequestRewardAds(id) : forceRequestInterstitialAds(id)) return;
    }
}

void KVOAdsBase::saveErrorFor(KVOAdsType ads, std::string error) {
    switch (ads) {
    case KVOAdsType::AdsInterstitial: lastIError = std::move(error); break;
    case KVOAdsType::AdsReward: lastRError = std::move(error); break;
    case KVOAdsType::AdsBanner: lastBError = std::move(error); break;
    }
}

void KVOAdsBase::clearErrorFor(KVOAdsType ads) {
    // Reset to no value, which stays distinct from a stored empty error text.
    switch (ads) {
    case KVOAdsType::AdsInterstitial: lastIError.reset(); break;
    case KVOAdsType::AdsReward: lastRError.reset(); break;
    case KVOAdsType::AdsBanner: lastBError.reset(); break;
    }
}
