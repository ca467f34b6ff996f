/*
 * Decides which of three pack buttons are active from the minutes since a stored first start and
 * from what is already owned. The start time is read from settings once, then kept in
 * firstOpenTime, and updatePacks derives every button's state from it. Opening a pack pauses the
 * game; the closing callback refreshes the buttons and resumes it.
 */
#include "game/screens/hud/SpecialUserPacks.h"

#include "framework/facade/KVO.h"
#include "framework/logging/KVOLogController.h"
#include "framework/utils/KVOUtils.h"
#include "game/screens/hud/GameScreenServices.h"
#include "platform/ui/Grid.h"
#include "services/game_services/KVOGame.h"

#include <exception>

MULVER_REGISTER_COMPONENT(SpecialUserPacks)

void SpecialUserPacks::describe(platform::Describe<SpecialUserPacks>& d) {
    d.field("pack1", &SpecialUserPacks::pack1)
        .field("pack2", &SpecialUserPacks::pack2)
        .field("pack3", &SpecialUserPacks::pack3)
        .field("packsGrid", &SpecialUserPacks::packsGrid)
        .field("FIRST_PACK_TIME_SHOW", &SpecialUserPacks::FIRST_PACK_TIME_SHOW)
        .field("THIRD_PACK_TIME_SHOW", &SpecialUserPacks::THIRD_PACK_TIME_SHOW)
        .field("SECOND_PACK_TIME_SHOW", &SpecialUserPacks::SECOND_PACK_TIME_SHOW);
    d.handler("onClickedPack1", &SpecialUserPacks::onClickedPack1)
        .handler("onClickedPack2", &SpecialUserPacks::onClickedPack2)
        .handler("onClickedPack3", &SpecialUserPacks::onClickedPack3);
}

// The value -1 marks firstOpenTime as not loaded yet, while a stored 0 counts as no stored start.
std::int32_t SpecialUserPacks::timeAfterFirstOpenInMinutes() {
    const std::int32_t now = KVOUtils::getTimeInMinutesAsInt();
    if (firstOpenTime != -1) return now - firstOpenTime;
    const std::int32_t stored = KVO::settingsGet(FIRST_OPEN_KEY, 0);
    if (stored != 0) {
        firstOpenTime = stored;
        return now - stored;
    }
    // The start is backdated, so a first run already returns 1400; with the default threshold of
    // 1440, pack 1 can appear from 41 minutes later.
    firstOpenTime = now - ASSUMED_MINUTES;
    KVO::settingsSave(FIRST_OPEN_KEY, firstOpenTime);
    return ASSUMED_MINUTES;
}

bool SpecialUserPacks::wasProductAlreadyBought(const std::string& productId) {
    return GameScreenServices::get().isProductBought(productId) || KVO::settingsGet(productId, 0) > 0;
}

bool SpecialUserPacks::isSecondPackOwned() {
    return KVO::settingsGet("lastTimeBoughtPack", 0) != 0 ||
           wasProductAlreadyBought(KVOGame::IAP_MONEY_SPECIAL_2_SKI());
}

// The window repeats every THIRD_PACK_TIME_SHOW minutes, and the result counts up from 0 at its
// opening. With the defaults, 5000 leaves 680, below 2880, so NOT_IN_WINDOW; 7300 leaves 2980, so
// 100.
std::int32_t SpecialUserPacks::recountTimeLeftForPurchase(std::int32_t timeSinceFirstOpenMin) const {
    // A zero period would make the modulo below undefined.
    if (THIRD_PACK_TIME_SHOW <= 0) return NOT_IN_WINDOW;
    const std::int32_t r = timeSinceFirstOpenMin % THIRD_PACK_TIME_SHOW;
    return r < SECOND_PACK_TIME_SHOW ? NOT_IN_WINDOW : r - SECOND_PACK_TIME_SHOW;
}

void SpecialUserPacks::updatePacks() {
    try {
        const std::int32_t t = timeAfterFirstOpenInMinutes();
        if (auto* p = pack1.get())
            p->setActive(!wasProductAlreadyBought(KVOGame::IAP_MONEY_SPECIAL_1_SKI()) && t > FIRST_PACK_TIME_SHOW);
        if (auto* p = pack3.get())
            p->setActive(!wasProductAlreadyBought(KVOGame::IAP_MONEY_SPECIAL_3_SKI()) && t > THIRD_PACK_TIME_SHOW);
        if (auto* p = pack2.get()) p->setActive(!isSecondPackOwned() && recountTimeLeftForPurchase(t) != NOT_IN_WINDOW);
        if (auto* grid = packsGrid.get()) {
            // The grid is laid out only after all three active states are set, so it works from
            // the final set of buttons.
            grid->setEnabled(true);
            grid->reposition();
        }
    } catch (const std::exception& error) { KVOLogController::logw(std::string("updatePacks: ") + error.what()); }
}

void SpecialUserPacks::openPack(int index) {
    auto& services = GameScreenServices::get();
    services.pauseGame();
    // The callback may run after this component is gone, so the Ref is checked first; the game
    // resumes either way.
    platform::Ref<SpecialUserPacks> self = this;
    services.openSpecialPack(index, [self] {
        if (auto* packs = self.get()) packs->updatePacks();
        GameScreenServices::get().resumeGame();
    });
}
