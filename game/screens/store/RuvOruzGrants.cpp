/*
 * Carries the effects of ads and purchases over to the game state, audio, HUD and reward dialog.
 * The methods hold no state of their own: they look up the game or its configuration on each call.
 * Setters change values in the configuration, and the separate save methods are there to store
 * them.
 */
#include "game/screens/store/RuvOruzGrants.h"

#include "framework/audio/KVOAudio.h"
#include "game/screens/hud/GameActions.h"
#include "game/screens/rewards/RewardAchieveGUI.h"
#include "game/state/Config.h"
#include "game/state/EventSpendOn.h"
#include "game/state/RuvOruz.h"
#include "game/state/media/FactorySoundManager.h"
#include "platform/scene/Engine.h"

#include <vector>

namespace {

/// Full-screen ads pause the music; effects go on.
constexpr const char* MUSIC_BUS = "Music";

// The game is checked before its configuration is asked for; callers handle null by skipping the
// write or returning 0.
Config* config() { return RuvOruz::get() ? RuvOruz::cf() : nullptr; }

} // namespace

void RuvOruzGrants::addDiamonds(std::int32_t amount, std::string_view label) {
    if (RuvOruz::get()) RuvOruz::addDiamonds(amount, label);
}

// Only notes the debt; payOwedPurchases settles it. The diamonds are recorded under the
// transaction, the money without one.
void RuvOruzGrants::owePurchase(const std::string& transaction, const PurchaseReward& reward) {
    RuvOruz::owePurchasedDiamonds(transaction, reward.diamonds);
    RuvOruz::owePurchasedMoney(reward.money);
}

void RuvOruzGrants::payOwedPurchases() { RuvOruz::payOwedPurchases(); }

void RuvOruzGrants::grantPurchasedMoney(std::int64_t money) {
    if (RuvOruz* game = RuvOruz::get()) game->grantPurchasedMoney(money);
}

bool RuvOruzGrants::isAdsRemoved() const { return !RuvOruz::areAdsAvailable(); }

void RuvOruzGrants::setAdsRemoved() {
    if (Config* cf = config()) cf->isFullVersionBought = true;
}

std::int32_t RuvOruzGrants::purchases() const {
    const Config* cf = config();
    return cf ? cf->purchases : 0;
}

void RuvOruzGrants::setPurchases(std::int32_t count) {
    if (Config* cf = config()) cf->purchases = count;
}

void RuvOruzGrants::saveEvenInBackground() {
    if (RuvOruz* game = RuvOruz::get()) game->saveEvenInBackground();
}

void RuvOruzGrants::saveConfig() {
    if (RuvOruz* game = RuvOruz::get()) game->saveConfig();
}

std::int64_t RuvOruzGrants::currentSessionStart() const { return RuvOruz::currentSessionStart; }

std::int32_t RuvOruzGrants::consentStatus() const {
    const Config* cf = config();
    return cf ? std::int32_t(cf->consetStatus) : 0;
}

void RuvOruzGrants::setTrackingAllowed() {
    if (Config* cf = config()) cf->trackingStatus = KVOConset::Allowed;
}

void RuvOruzGrants::pauseAllAudio() {
    // Without a sound factory the audio system is left alone.
    if (FactorySoundManager::factory()) KVOAudio::get().pauseBus(MUSIC_BUS);
}

void RuvOruzGrants::resumeAllAudio() {
    if (FactorySoundManager::factory()) KVOAudio::get().unpauseBus(MUSIC_BUS);
}

std::int32_t RuvOruzGrants::activeSceneIndex() const {
    return platform::Engine::exists() ? platform::Engine::current().activeScene().buildIndex() : 0;
}

void RuvOruzGrants::refreshSpecialPacks() {
    // The cast gives null when the HUD is absent or of another type, and there is then nothing to
    // refresh.
    if (auto* hud = dynamic_cast<GameActions*>(KVO::findUI("GameActions"))) hud->updateSpecialPacks();
}

// Display only, as the reward has been granted by now. A pack of 70 diamonds and no money gives
// one item, and a reward with neither opens no dialog.
void RuvOruzGrants::showGrantedPurchase(const PurchaseReward& reward) {
    std::vector<GlobalRewardItems> items;
    if (reward.diamonds > 0)
        items.push_back(GlobalRewardItems::create(reward.diamonds, "diament", RewardType::REWARD_COINS));
    if (reward.money > 0)
        items.push_back(GlobalRewardItems::create(reward.money, "ico_money", RewardType::REWARD_MONEY));
    if (items.empty()) return;
    if (RewardAchieveGUI* dialog = RewardAchieveGUI::create())
        dialog->onShowAlreadyGranted(EventSpendOn::Earn_BoughtPackage, items, false);
}
