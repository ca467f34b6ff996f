/*
 * Runs the statistics list with its rewarded-ad button, and the table that sets current scores
 * beside the best ones. The list of ids for the slot's world decides both how many buttons the
 * grid has and which statistic each one gets. The grid is created in onAwake, refreshed in
 * onShowUpdate, and laid out and scrolled back in onShowLateUpdate. After an ad the callback runs
 * onShowUpdate again, so that method must stay fit for repeated calls.
 */
#include "game/screens/shops/StatisticsPanelActions.h"

#include "framework/facade/KVO.h"
#include "framework/localization/KVOLoc.h"
#include "framework/logging/KVOConst.h"
#include "framework/logging/KVOLogController.h"
#include "game/screens/shops/NewPlayerUnlockActions.h"
#include "game/screens/shops/ShopSlot.h"
#include "game/screens/shops/ShopSprites.h"
#include "game/screens/shops/ShopsGame.h"
#include "game/state/Config.h"
#include "game/state/EventSpendOn.h"
#include "game/state/GameSaveData.h"
#include "game/state/RuvOruz.h"
#include "game/state/RuvOruzHooks.h"
#include "game/state/StatisticsType.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UISprite.h"
#include "services/ads/AdsPlacements.h"
#include "services/ads/AdvertiseUtils.h"

#include <string>

MULVER_REGISTER_COMPONENT(StatisticsPanelActions)
MULVER_REGISTER_COMPONENT(ScoreTableScript)

namespace {

// Puts the general statistics first, then used items, minerals and treasures. With 29 minerals
// that makes 9 + 6 + 29 + 6 = 50 entries, with 20 it makes 41.
std::vector<int> displayOrder(int minerals) {
    std::vector<int> ids{29, 30, 37, 38, 39, 40, 41, 43, 42};
    for (int id = 44; id <= 49; ++id) ids.push_back(id);
    // Stops before 29 at the latest, because 29 and 30 are the depth and money statistics listed
    // above; a larger count would repeat them.
    for (int id = 0; id < minerals; ++id) ids.push_back(id);
    for (int id = 31; id <= 36; ++id) ids.push_back(id);
    return ids;
}

} // namespace

const std::vector<int> StatisticsPanelActions::IDS_WORLD_1 = displayOrder(29);
const std::vector<int> StatisticsPanelActions::IDS_WORLD_2 = displayOrder(20);

void StatisticsPanelActions::describe(platform::Describe<StatisticsPanelActions>& d) {
    describeList(d);
    d.field("scrollView", &StatisticsPanelActions::scrollView)
        .field("scrollViewPanel", &StatisticsPanelActions::scrollViewPanel)
        .field("levelMulver", &StatisticsPanelActions::levelMulver)
        .field("btnAds", &StatisticsPanelActions::btnAds)
        .field("mulverImage", &StatisticsPanelActions::mulverImage)
        .field("lNumberOfDiamonds", &StatisticsPanelActions::lNumberOfDiamonds);
    d.handler("onClickedRewardAds", &StatisticsPanelActions::onClickedRewardAds)
        .handler("goUp", &StatisticsPanelActions::goUp);
}

// Adds up the part levels, so levels 2, 1 and 3 give 6. It is a different number from
// ShopsGame::mulverLevel, which picks the look.
int StatisticsPanelActions::getMulverLevel() {
    GameSaveData* slot = shop_slot::slot();
    if (!slot || !slot->activePartsLevels) return 0;
    int sum = 0;
    for (std::uint8_t level : *slot->activePartsLevels) sum += level;
    return sum;
}

// World 0 has its own list; the other worlds share the one with 20 minerals.
const std::vector<int>& StatisticsPanelActions::idsForWorld(int world) {
    return world == 0 ? IDS_WORLD_1 : IDS_WORLD_2;
}

int StatisticsPanelActions::getCountOfGrid() { return int(idsForWorld(shop_slot::world()).size()); }

// Needs a connection, an ad ready to show and room left in the daily limit.
bool StatisticsPanelActions::canShowAdsButton() const {
    return KVOConst::isInternetConnection && RuvOruz::hooks().isRewardAdsAvailable() &&
           AdvertiseUtils::canShowAdsFor(AdvertiseUtils::ADS_REWARDS_DAILY);
}

void StatisticsPanelActions::onAwake(KVOData*) { createGrid(); }

void StatisticsPanelActions::OnCreateButton(KVOButtonBaseScript& newButton, int position) {
    const auto& ids = idsForWorld(shop_slot::world());
    // The list is the one getCountOfGrid measures, so positions and count agree as long as the
    // world stays the same. A position outside it leaves the button without an id.
    if (position >= 0 && position < int(ids.size())) newButton.initAs(ids[std::size_t(position)], nullptr);
}

void StatisticsPanelActions::onShowUpdate() {
    try {
        if (lNumberOfDiamonds) {
            std::string text = KVOLoc::Get("watch_add_btn");
            // The translated text carries the place for the number; replacing 3 characters removes
            // the whole mark. A translation without it is shown unchanged.
            if (auto at = text.find("%1%"); at != std::string::npos)
                text.replace(at, 3, std::to_string(Config::DIAMOND_FOR_ADS));
            lNumberOfDiamonds->setText(text);
        }
        if (levelMulver)
            levelMulver->setText(KVOLoc::Get("title_user_panel_lewel") + ": " + std::to_string(getMulverLevel()));
        if (auto* look = mulverImage.get()) look->onUpdateMulver();
        refreshGrid();
        if (KVOConst::isInternetConnection) {
            if (btnAds) btnAds->setActive(canShowAdsButton());
        } else {
            // Asks for a new check but does not wait for it: the ad button stays hidden until a
            // later onShowUpdate finds the connection flag set.
            KVO::checkInternetConnection();
            if (btnAds) btnAds->setActive(false);
        }
    } catch (...) { KVOLogController::logexc(std::current_exception(), "StatisticsPanelActions.onShowUpdate"); }
}

void StatisticsPanelActions::onShowLateUpdate() {
    updateGrid();
    resetPosition();
}

void StatisticsPanelActions::onClickedRewardAds() {
    // Hidden before the request so that a second click cannot ask for another ad meanwhile.
    if (btnAds) btnAds->setActive(false);
    RuvOruz* game = RuvOruz::get();
    if (!game) return;
    platform::Ref<StatisticsPanelActions> self = this;
    game->onShowRewardAds(AdsPlacements::RewardAds_Statistics, [self](bool watched) {
        if (watched) {
            // Counted before the refresh below, so that canShowAdsButton already sees this ad in
            // the daily limit. Count and reward do not depend on the panel still being there.
            AdvertiseUtils::incrementAdsFor(AdvertiseUtils::ADS_REWARDS_DAILY);
            ShopsGame::get().showRewards(
                EventSpendOn::Earn_AdsReward,
                {GlobalRewardItems::create(Config::DIAMOND_FOR_ADS, "diament", RewardType::REWARD_COINS)}, false);
        }
        // Runs after an unwatched ad too, which brings the button back if ads are still allowed.
        if (auto* view = self.get()) view->onShowUpdate();
    });
}

void StatisticsPanelActions::goUp() {
    // The scroll view is optional; without it the click has no effect.
    if (auto* view = scrollView.get()) view->resetPosition();
}

void ScoreTableScript::describe(platform::Describe<ScoreTableScript>& d) {
    d.field("tvHeight", &ScoreTableScript::tvHeight)
        .field("tvMoney", &ScoreTableScript::tvMoney)
        .field("tvScore", &ScoreTableScript::tvScore)
        .field("tvYourScore", &ScoreTableScript::tvYourScore)
        .field("tvHighScore", &ScoreTableScript::tvHighScore);
}

// Sets the two headings first, as they need no save data; without a slot or config the rows keep
// their old texts.
void ScoreTableScript::updateText() {
    if (tvYourScore) tvYourScore->setText(KVOLoc::Get("your_score"));
    if (tvHighScore) tvHighScore->setText(KVOLoc::Get("highscore"));
    GameSaveData* slot = shop_slot::slot();
    Config* config = RuvOruz::cf();
    if (!slot || !config) return;
    const auto fill = [](std::vector<platform::Ref<platform::Label>>& labels, const char* title, std::int64_t current,
                         std::int64_t best) {
        // The order is fixed: title, current value from the slot, best value from the config. The
        // labels of a row must be listed in the same order.
        const std::array<std::string, 3> texts{KVOLoc::Get(title), shop_slot::moneyText(current),
                                               shop_slot::moneyText(best)};
        // Bounded by both sizes, so a row with two labels shows no best value and a fourth label
        // is left alone.
        for (std::size_t i = 0; i < labels.size() && i < texts.size(); ++i)
            if (auto* label = labels[i].get()) label->setText(texts[i]);
    };
    // The depth goes through moneyText like the other rows, so a negative value shows as 0.
    fill(tvHeight, "score_height", slot->totalHeight, config->undergroundDistance);
    fill(tvMoney, "score_money", slot->totalMoney, config->maxMoney);
    fill(tvScore, "score_score", slot->activeScore, config->highscore);
}
