/*
 * Carries out bombs, wooden holders and flowing water as cell changes through GameWorldHelper, and
 * works out money texts and refill prices from small band tables. A bomb branches on the boss mode
 * flag: it either writes an explosion pattern around the Mulver or reports a hit to the boss. Both
 * branches set the shared RuvOruz::isUserFrozen and leave a delayed task to clear it. Water
 * spreads by recursion, one cell step at a time, with a level that bounds its reach.
 */
#include "game/world/hazards/GUtils.h"

#include "framework/threads/KVOSyncThread.h"
#include "game/state/GameController.h"
#include "game/state/GameSaveData.h"
#include "game/state/RuvOruz.h"
#include "game/state/media/FactorySoundManager.h"
#include "game/state/rules/CombatLogic.h"
#include "game/world/boss/BossController.h"
#include "game/world/cells/WorldLogic.h"
#include "game/world/grid/GameWorldHelper.h"
#include "game/world/mulver/Player.h"
#include "platform/core/Numbers.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace {

Player* thePlayer() {
    GameController* controller = GameController::get();
    return controller ? controller->getPlayer() : nullptr;
}

// The freeze and its timed release happen for any number and even without a player; cells change
// only for the two bomb numbers. The slot's explosion power goes into the choice of the offsets,
// and counts as 0 without a slot.
void blowOutAroundPlayer(int number) {
    RuvOruz::isUserFrozen = true;
    Player* player = thePlayer();
    if (player) player->setFrozeState(true);
    if (player && (number == WorldLogic::WEAPON_DYNAMITE || number == WorldLogic::WEAPON_BOMB)) {
        const int x = player->getPlayerFieldX();
        const int y = player->getPlayerFieldY();
        if (auto* sounds = FactorySoundManager::factory()) sounds->playExplosionBig();
        const GameSaveData* slot = RuvOruz::game();
        const float power = slot ? slot->activeExplosionPower : 0;
        // The gateway refuses protected cells (rock and base sites) and cells outside the world.
        for (const CellOffset& at : WorldLogic::getExplosionOffsets(number, power))
            GameWorldHelper::updateWorldIfNotImmortal(MineralType::MineralExplosion, x + at.dx, y + at.dy);
    }
    // The task runs later, when the player may be gone, so it holds a Ref and tests it. The global
    // flag is cleared either way.
    platform::Ref<Player> frozen(player);
    KVOSyncThread::onPostStart(GUtils::FROZEN_AFTER_BOMB_MS, [frozen] {
        if (frozen) frozen->setFrozeState(false);
        RuvOruz::isUserFrozen = false;
    });
}

void hitTheBoss(int number) {
    // Must come before the flag is set below, because the test reads that same flag.
    if (CombatLogic::isBombIgnored(RuvOruz::isBossMode, RuvOruz::isUserFrozen)) return;
    RuvOruz::isUserFrozen = true;
    Player* player = thePlayer();
    if (BossController* boss = GameController::getBossCtr(); boss && player)
        boss->checkIfHit(std::fabs(boss->object().position().x - player->getPlayerPosX()), number);
    if (player) player->playBossBombs();
    KVOSyncThread::onPostStart(GUtils::FROZEN_AFTER_BOSS_BOMB_MS, [] { RuvOruz::isUserFrozen = false; });
}

/// The K, M and B bands of the money texts: the highest value of each band and its scale.
struct MoneyBand {
    std::int64_t upTo;
    float scale;
    const char* suffix;
};
// Ordered by rising limit, since the first match wins. The last limit is the largest int64, so the
// search in moneyBand finds a band for every value and its result can be dereferenced.
constexpr MoneyBand MONEY_BANDS[] = {
    {999'999, 0.001f, "K"},
    {999'999'999, 0.000001f, "M"},
    {INT64_MAX, 0.000000001f, "B"},
};
constexpr std::int64_t PLAIN_MONEY_MAX = 9999;

const MoneyBand& moneyBand(std::int64_t value) {
    return *std::ranges::find_if(MONEY_BANDS, [value](const MoneyBand& b) { return value <= b.upTo; });
}

/// The refill price bands; they do not join on purpose.
struct RefillBand {
    float below;
    float factor;
    float offset;
    std::int64_t add;
};
// Worked prices: 9 costs 18, 10 costs 20, 49 costs 4 * 39 + 20 = 176, 50 costs 60 and 99 costs 6 *
// 49 + 60 = 354. From 100 on the plain factor applies, so 100 costs 1200.
constexpr RefillBand REFILL_BANDS[] = {
    {10, 2, 0, 0},
    {50, 4, 10, 20},
    {100, 6, 50, 60},
};
constexpr float REFILL_FACTOR_ABOVE = 12;

} // namespace

void GUtils::destroyNearPlayer(int number) {
    if (RuvOruz::isBossMode)
        hitTheBoss(number);
    else
        blowOutAroundPlayer(number);
}

bool GUtils::useWoodenHolder(int fieldX, int fieldY) {
    if (GameWorldHelper::getWorld(fieldX, fieldY) != MineralType::mineralNone) return false;
    return GameWorldHelper::updateWorld(MineralType::mineralWoodHolder, fieldX, fieldY);
}

// The write and the answer are separate: a cell can change and still stop the flow.
bool GUtils::updateFieldAfterWater(int fieldX, int fieldY) {
    const WaterStep step = WorldLogic::getFieldAfterWater(GameWorldHelper::getWorld(fieldX, fieldY));
    if (step.hasNewField) GameWorldHelper::updateWorld(step.newField, fieldX, fieldY);
    return step.flowsOn;
}

void GUtils::_updateFieldAfterWater(int fieldX, int fieldY, int lvl) {
    if (!updateFieldAfterWater(fieldX, fieldY) || lvl > 2) return;
    // Each round branches to both sides of the current row and then steps down one cell. Starting
    // at level 0 in open air, the rounds run at levels 0, 1 and 2 and wet y+1, y+2 and y+3. A
    // branch from the first round starts at level 1 and gets two cells down, one from the second
    // round gets one, and one at level 3 wets just its own cell. Raising either limit makes the
    // recursion grow quickly.
    for (int y = fieldY;; ++lvl) {
        _updateFieldAfterWater(fieldX - 1, y, lvl + 1);
        _updateFieldAfterWater(fieldX + 1, y, lvl + 1);
        ++y;
        if (!updateFieldAfterWater(fieldX, y) || lvl > 1) return;
    }
}

void GUtils::updateFieldWater(int fieldX, int fieldY) {
    _updateFieldAfterWater(fieldX, fieldY, 0);
    _updateFieldAfterWater(fieldX - 1, fieldY, 0);
    _updateFieldAfterWater(fieldX + 1, fieldY, 0);
}

// The first cell gets a single step whose answer is dropped: the flow starts in the row below even
// when that cell stops water.
void GUtils::updateFieldHorizontallyWater(int fieldX, int fieldY) {
    (void)updateFieldAfterWater(fieldX, fieldY);
    _updateFieldAfterWater(fieldX, fieldY + 1, 0);
    _updateFieldAfterWater(fieldX - 1, fieldY + 1, 0);
    _updateFieldAfterWater(fieldX + 1, fieldY + 1, 0);
}

platform::SpriteName GUtils::loadPlayerTexture(int playerID) {
    // Picture names count from 1: id 0, and any negative id, gives "mulver/level1_body".
    platform::SpriteName picture("mulver/level" + std::to_string(std::max(playerID, 0) + 1) + "_body");
    return picture.sprite() ? picture : platform::SpriteName();
}

std::string GUtils::formatMoney(std::int64_t value) {
    if (value <= PLAIN_MONEY_MAX) return std::to_string(value);
    const MoneyBand& band = moneyBand(value);
    // The scaled value is cut, not rounded: 12345 gives "12K" and 1234567 gives "1M", where the
    // two-decimal variant gives "1.23M".
    return fmt::format("{}{}", platform::truncToLong(float(value) * band.scale), band.suffix);
}

std::string GUtils::formatMoneyWith2Places(std::int64_t value) {
    if (value <= PLAIN_MONEY_MAX) return std::to_string(value);
    const MoneyBand& band = moneyBand(value);
    return fmt::format("{:.2f}{}", float(value) * band.scale, band.suffix);
}

std::int64_t GUtils::recountFuelPrice(float needFuel) {
    for (const RefillBand& band : REFILL_BANDS)
        if (needFuel < band.below) return platform::truncToLong(band.factor * (needFuel - band.offset)) + band.add;
    return platform::truncToLong(REFILL_FACTOR_ABOVE * needFuel);
}
