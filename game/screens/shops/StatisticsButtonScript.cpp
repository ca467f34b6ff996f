/*
 * Fills one statistics button from its id. initButton first works out picture, name and counter
 * for the id's range and then writes them to the widgets, so an exception while working them out
 * leaves the button as it was. Minerals and treasures that the player has not found go to
 * showUnknown instead. The ids follow the cell codes for minerals and treasures, but the others
 * have a meaning of their own here.
 */
#include "game/screens/shops/StatisticsButtonScript.h"

#include "framework/facade/KVO.h"
#include "framework/localization/KVOLoc.h"
#include "framework/logging/KVOConst.h"
#include "framework/logging/KVOLogController.h"
#include "game/screens/shops/NewPlayerUnlockActions.h"
#include "game/screens/shops/ShopSlot.h"
#include "game/screens/shops/ShopSprites.h"
#include "game/screens/shops/ShopsGame.h"
#include "game/screens/shops/StatisticsPanelActions.h"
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

MULVER_REGISTER_COMPONENT(StatisticsButtonScript)

namespace {

constexpr platform::Color UNKNOWN_NAME{1, 0.92156863f, 0.015686275f, 1};
/// Fuel and life are counted in thousandths of a bar unit.
constexpr std::int64_t BAR_UNIT = 1000;

} // namespace

void StatisticsButtonScript::describe(platform::Describe<StatisticsButtonScript>& d) {
    d.field("mineralSprite", &StatisticsButtonScript::mineralSprite)
        .field("tvCounter", &StatisticsButtonScript::tvCounter)
        .field("tvName", &StatisticsButtonScript::tvName);
}

// Hides the count as well as the picture and name, and colours the name so that it stands out from
// known entries.
void StatisticsButtonScript::showUnknown() {
    if (mineralSprite) mineralSprite->setSprite(ShopSprites::unknownMineral);
    if (tvCounter) tvCounter->setText("");
    if (tvName) {
        tvName->setText(KVOLoc::Get("dialog_unknown"));
        tvName->color = UNKNOWN_NAME;
    }
}

// Can be called repeatedly: it reads the slot afresh each time. Exceptions are logged here and do
// not reach the caller.
void StatisticsButtonScript::initButton() {
    try {
        GameSaveData* slot = shop_slot::slot();
        Config* config = RuvOruz::cf();
        if (!slot) return;
        const int id = btnID;
        const int world = shop_slot::world();
        std::string picture;
        std::string name;
        std::string counter;
        const auto named = [](const std::string& key) { return KVOLoc::Get(key); };
        if (id >= 0 && id <= 28) {
            // A mineral counts as known by the encyclopedia, not by its count, so a found one may
            // show 0.
            if (!shop_slot::mineralFound(id)) return showUnknown();
            picture = ShopSprites::mineral(id, world);
            name = shop_slot::mineralName(id);
            counter = std::to_string(shop_slot::countAt(slot->activeTotalMinerals, id));
        } else if (id >= 31 && id <= 36) {
            // Treasures are judged by the count alone: one collected is enough to reveal the
            // entry.
            if (shop_slot::countAt(slot->activeTotalMinerals, id) < 1) return showUnknown();
            picture = ShopSprites::mineral(id, world);
            name = shop_slot::mineralName(id);
            counter = std::to_string(shop_slot::countAt(slot->activeTotalMinerals, id));
        } else if (id == 29) {
            picture = ShopSprites::mission(0), name = named("stats_total_deep"),
            counter = std::to_string(slot->totalHeight);
        } else if (id == 30) {
            picture = ShopSprites::mission(1), name = named("stats_total_money"),
            counter = shop_slot::moneyText(slot->totalMoney);
        } else if (id == 37) {
            picture = ShopSprites::mission(2), name = named("stats_total_score"),
            counter = shop_slot::moneyText(slot->activeScore);
        } else if (id == 38) {
            picture = ShopSprites::mission(2), name = named("stats_total_level");
            // The sum of the part levels, not the look level 0..3 that picks the Mulver's picture.
            counter = std::to_string(StatisticsPanelActions::getMulverLevel());
        } else if (id == 39) {
            picture = ShopSprites::diamond, name = named("stats_total_diamond");
            // Diamonds come from the config and not from the slot, so a missing config shows 0.
            counter = std::to_string(config ? config->totalCoins : 0);
        } else if (id == 40 || id == 41) {
            // Id 41 is the gas statistic, but the gas picture has cell code 42, so the id cannot
            // be passed on as it is for lava.
            picture = ShopSprites::mineral(id == 40 ? 40 : 42, world);
            name = named(id == 40 ? "stats_total_lawa" : "stats_total_gas");
            counter = std::to_string(slot->getStatsFor(id));
        } else if (id == 42 || id == 43) {
            // The item pictures stand in for the bars: 1 is the fuel item, 0 the medkit.
            picture = ShopSprites::action(id == 42 ? 1 : 0);
            name = named(id == 42 ? "stats_total_fuel" : "stats_total_life_lost");
            // Integer division drops the rest: 12999 thousandths show as 12.
            counter = shop_slot::moneyText(slot->getStatsFor(id) / BAR_UNIT);
        } else if (id >= 44 && id <= 49) {
            // Ids 44..49 map to item types 0..5, so 45 gives type 1, the fuel item, named by
            // action_button_type_1.
            picture = ShopSprites::action(id - 44);
            name = named("action_button_type_" + std::to_string(id - 44));
            counter = std::to_string(slot->getStatsFor(id));
        } else {
            // An id outside the ranges leaves the widgets untouched.
            return;
        }
        if (mineralSprite) mineralSprite->setSprite(picture);
        if (tvCounter) tvCounter->setText(counter);
        if (tvName) {
            tvName->setText(name);
            // Undoes the colour set by showUnknown, in case the entry has been found since the
            // last call.
            tvName->color = platform::Color::white();
        }
    } catch (...) { KVOLogController::logexc(std::current_exception(), "StatisticsButtonScript.initButton"); }
}
