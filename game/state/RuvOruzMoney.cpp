/*
 * Changes money and diamonds, applies the results of a dug cell, and tracks store purchases until
 * they are saved. A purchase is first written to the preferences as owed, then paid into the state
 * in memory, and leaves the preferences after a file holding it was written. For money,
 * `purchaseMoneyAwaitingSave` tells what the current slot state was already paid, and a mark with
 * the slot's stamp covers a stop between the slot write and the settling. For diamonds, the
 * configuration's list of transactions does that work.
 */
#include "framework/facade/KVOPrefs.h"
#include "framework/localization/KVOLoc.h"
#include "framework/threads/KVOThread.h"
#include "game/state/Config.h"
#include "game/state/EventSpendOn.h"
#include "game/state/GameSaveData.h"
#include "game/state/RuvOruz.h"
#include "game/state/RuvOruzHooks.h"
#include "game/state/StatisticsType.h"
#include "game/state/rules/CombatLogic.h"
#include "game/state/rules/DigLogic.h"
#include "game/state/rules/EconomyLogic.h"
#include "game/state/rules/PlayerLogic.h"
#include "game/state/saves/MulverUtils.h"
#include "game/state/saves/SafeFile.h"
#include "platform/core/Numbers.h"
#include "platform/storage/JsonText.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace {

// The largest value of a signed 16-bit counter; found counts stop here instead of wrapping to
// negative.
constexpr std::int16_t MAX_FOUND_COUNT = 32'767;
constexpr int SELL_TUTORIAL_DELAY_MS = 1000;

// The whole text must be one number that fits: "250" gives 250, while "", "25x" and a number
// beyond 64 bits give 0.
std::int64_t parseMoney(const std::string& text) {
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

std::string mineralName(MineralType type, int worldTypeID) {
    return KVOLoc::Get(Config::getMineralNameKey(int(type), worldTypeID));
}

} // namespace

// Changes the slot state in memory only. Whether a save is requested depends on the reason passed
// in, so a new reason must also suit `isSavedStraightAway`.
void RuvOruz::addMoney(std::int64_t toAdd, std::string_view earnOrSpendOn) {
    GameSaveData* slot = game();
    if (!slot) return;
    EconomyLogic::applyMoneyChange(toAdd, slot->activeMoney, slot->totalMoney);
    requestSaveUnlessDigging(earnOrSpendOn);
}

void RuvOruz::addDiamonds(std::int64_t toAdd, std::string_view earnOrSpendOn) {
    Config* config = cf();
    if (!config) return;
    EconomyLogic::applyDiamondChange(toAdd, config->activeCoins, config->totalCoins);
    requestSaveUnlessDigging(earnOrSpendOn);
}

void RuvOruz::requestSaveUnlessDigging(std::string_view earnOrSpendOn) {
    if (!SaveSchedule::isSavedStraightAway(earnOrSpendOn)) return;
    if (RuvOruz* facade = get()) facade->saveSchedule.requestSaveNow();
}

std::int64_t RuvOruz::getDiamonds() {
    Config* config = cf();
    return config ? config->activeCoins : 0;
}

// Rounds down and switches units late, so that up to five digits stay in view: 99,999 is shown in
// full, 100,000 as "100K", 99,999,999 as "99999K" and 100,000,000 as "100M".
std::string RuvOruz::showMoney(std::uint64_t money) {
    if (money >= 100'000'000) return std::to_string(money / 1'000'000) + "M";
    if (money >= 100'000) return std::to_string(money / 1'000) + "K";
    return std::to_string(money);
}

void RuvOruz::grantPurchasedMoney(std::int64_t money) {
    // Owed before anything is paid, so a stop right after this line leaves the purchase on record;
    // with no active game it simply stays there.
    owePurchasedMoney(money);
    if (!isGameActive()) return;
    // Paid at once, and owed until the slot is written with it: a failed save followed by a relaunch or a new
    // game pays it again there.
    addMoney(money, EventSpendOn::Earn_BoughtPackage);
    // Without this `payPendingMoneyIntoGame` would pay the purchase again: with 500 owed and 500
    // awaiting the save, it finds nothing left to pay.
    purchaseMoneyAwaitingSave += money;
}

void RuvOruz::owePurchasedMoney(std::int64_t money) {
    // Added to the existing debt, so several purchases merge into one sum; zero and negative
    // amounts change nothing.
    if (money > 0) settingsSave(PENDING_PURCHASE_MONEY_KEY, std::to_string(pendingPurchaseMoney() + money));
}

namespace {

platform::Json owedDiamonds() {
    platform::Json owed = platform::parseJsonText(KVO::settingsGet(RuvOruz::PENDING_PURCHASE_DIAMONDS_KEY, "{}"));
    // A stored value that parses to anything but an object counts as no debt.
    return owed.is_object() ? owed : platform::Json::object();
}

bool holds(const Config& config, const std::string& transaction) {
    return std::ranges::find(config.storeTransactions, transaction) != config.storeTransactions.end();
}

} // namespace

void RuvOruz::owePurchasedDiamonds(const std::string& transaction, std::int32_t diamonds) {
    if (diamonds <= 0) return;
    // Without the store's transaction there is nothing to keep the debt under: paid at once.
    if (transaction.empty()) {
        addDiamonds(diamonds, EventSpendOn::Earn_BoughtPackage);
        return;
    }
    platform::Json owed = owedDiamonds();
    const Config* config = cf();
    // A transaction reported twice stops here, whether it is still owed or already paid, so its
    // diamonds are counted once.
    if (owed.contains(transaction) || (config && holds(*config, transaction))) return;
    owed[transaction] = diamonds;
    settingsSave(PENDING_PURCHASE_DIAMONDS_KEY, owed.dump());
}

void RuvOruz::payOwedPurchases() {
    payPendingPurchaseDiamonds();
    if (RuvOruz* facade = get()) facade->payPendingMoneyIntoGame();
}

bool RuvOruz::payPendingPurchaseDiamonds() {
    Config* config = cf();
    if (!config) return false;
    // The debt itself is not reduced here; `settlePaidPurchaseDiamonds` does that once the
    // configuration holds the payment.
    const platform::Json owed = owedDiamonds();
    bool paid = false;
    for (const auto& [transaction, diamonds] : owed.items()) {
        // With {"a": 50, "b": 20} owed and "a" already held, only the 20 of "b" are paid. An
        // amount that is not an integer is passed over and stays owed.
        if (holds(*config, transaction) || !diamonds.is_number_integer()) continue;
        addDiamonds(diamonds.get<std::int64_t>(), EventSpendOn::Earn_BoughtPackage);
        // The transaction is kept in the same object as the balance, so one write of the
        // configuration stores the diamonds together with the proof that they were paid.
        config->storeTransactions.push_back(transaction);
        paid = true;
    }
    // The oldest marks go, never one whose diamonds are still owed: that one would be paid again.
    auto& kept = config->storeTransactions;
    // With 66 transactions kept and only the oldest still owed, the second and third are dropped
    // and 64 remain.
    while (kept.size() > STORE_TRANSACTIONS_KEPT) {
        const auto settled = std::ranges::find_if(kept, [&](const std::string& t) { return !owed.contains(t); });
        // When everything kept is still owed, the list is left longer than the limit.
        if (settled == kept.end()) break;
        kept.erase(settled);
    }
    return paid;
}

bool RuvOruz::owesPurchasedDiamonds() { return !owedDiamonds().empty(); }

// Call it only when the configuration in memory matches its file. Called earlier, it would drop
// the debt while the paid diamonds exist in memory alone, and a stop would lose them.
void RuvOruz::settlePaidPurchaseDiamonds() {
    const Config* config = cf();
    platform::Json owed = owedDiamonds();
    if (!config || owed.empty()) return;
    for (const std::string& transaction : config->storeTransactions) owed.erase(transaction);
    // Nothing was dropped, so the preferences need no write.
    if (owed.size() == owedDiamonds().size()) return;
    if (owed.empty())
        settingsDelete(PENDING_PURCHASE_DIAMONDS_KEY);
    else
        settingsSave(PENDING_PURCHASE_DIAMONDS_KEY, owed.dump());
}

std::int64_t RuvOruz::pendingPurchaseMoney() { return parseMoney(settingsGet(PENDING_PURCHASE_MONEY_KEY, "0")); }

std::int64_t RuvOruz::getPendingPurchaseMoney() const { return pendingPurchaseMoney(); }

bool RuvOruz::payPendingMoneyIntoGame() {
    const std::int64_t pending = pendingPurchaseMoney();
    // Money already paid into this slot state waits for its save: it is never paid twice.
    if (pending <= purchaseMoneyAwaitingSave || !isGameActive()) return false;
    // Only the difference is paid: with 800 pending and 500 already in this slot state, 300 is
    // added and 800 then awaits the save.
    const std::int64_t toPay = pending - purchaseMoneyAwaitingSave;
    addMoney(toPay, EventSpendOn::Earn_BoughtPackage);
    purchaseMoneyAwaitingSave += toPay;
    return true;
}

void RuvOruz::applyPendingPurchaseMoney() {
    // Saves only when something was paid, so calling this with no debt costs no write.
    if (payPendingMoneyIntoGame()) forceSave();
}

void RuvOruz::restartGame(int worldID) {
    GameSaveData* slot = game();
    if (!slot) return;
    slot->restartGame(worldID);
    // The money paid into the replaced game and never saved with it is still pending, for the new game.
    purchaseMoneyAwaitingSave = 0;
}

void RuvOruz::settlePendingMoney(std::int64_t paid) {
    // Grants that arrived since the payment stay pending.
    const std::int64_t left = pendingPurchaseMoney() - paid;
    platform::Preferences& prefs = KVOPrefs::store();
    if (left > 0)
        prefs.setString(PENDING_PURCHASE_MONEY_KEY, std::to_string(left));
    else
        prefs.remove(PENDING_PURCHASE_MONEY_KEY);
    // The mark goes in the same save as the reduced debt. Were it left on the disk beside the
    // smaller sum, the next start would subtract the same payment a second time.
    prefs.remove(PAID_PURCHASE_MONEY_KEY);
    KVOPrefs::save();
    // A failed write is remembered here, and `markPaidPurchaseMoney` tries it again before the
    // next slot file.
    paidMoneySettleUnsaved = prefs.hasUnsavedChanges();
}

void RuvOruz::settlePaidPurchaseMoney() {
    // Without a written slot the payment exists in memory only and must remain owed.
    if (purchaseMoneyAwaitingSave <= 0 || !slotWritten) return;
    // The awaiting sum is reset along with the debt. If 500 stayed in it, a later purchase of 300
    // would look already paid and never reach the game.
    settlePendingMoney(std::exchange(purchaseMoneyAwaitingSave, 0));
}

// Must run before the slot file is written, with the stamp that file will carry; an exception from
// here has to keep the file from being written.
void RuvOruz::markPaidPurchaseMoney(std::int32_t slot, std::int64_t stamp) {
    if (purchaseMoneyAwaitingSave > 0) {
        const platform::Json mark = {{"slot", slot}, {"stamp", stamp}, {"money", purchaseMoneyAwaitingSave}};
        KVOPrefs::store().setString(PAID_PURCHASE_MONEY_KEY, mark.dump());
    }
    // Runs even with nothing newly paid, because an earlier settling may still be unsaved, and the
    // coming slot write would replace the very file that its mark names.
    KVOPrefs::save();
    // A slot written without its mark could not be told at the next start from one that lacks the money.
    if (KVOPrefs::store().hasUnsavedChanges())
        throw SaveWriteError(platform::FileError::IoError,
                             "the purchase money paid into slot " + std::to_string(slot) + " could not be marked");
    paidMoneySettleUnsaved = false;
}

void RuvOruz::settleMoneyHeldBySlotFile() {
    platform::Preferences& prefs = KVOPrefs::store();
    MulverUtils* utils = saveUtils();
    if (!prefs.has(PAID_PURCHASE_MONEY_KEY) || !utils) return;
    const platform::Json mark = platform::parseJsonText(prefs.getString(PAID_PURCHASE_MONEY_KEY, ""));
    const auto field = [&](const char* key) {
        return mark.is_object() ? mark.value(key, platform::Json()) : platform::Json();
    };
    // A missing field reads as null and fails the integer tests below instead of throwing. The
    // order of those tests matters: the slot number is checked against its range before it is used
    // to name a file.
    const platform::Json slot = field("slot"), stamp = field("stamp"), money = field("money");
    // The mark names a slot by its number, so that the file read is always one of the slots'.
    const bool held = slot.is_number_integer() && stamp.is_number_integer() && money.is_number_integer() &&
                      slot.get<std::int64_t>() >= 1 && slot.get<std::int64_t>() <= MulverUtils::SLOT_COUNT &&
                      stamp.get<std::int64_t>() != 0 &&
                      utils->slotStamp(MulverUtils::slotName(slot.get<int>())) == stamp.get<std::int64_t>();
    // Equal stamps show that the slot file written with the money is still the one on the disk. A
    // mark of slot 2, stamp 77 and money 500 takes 500 off the debt while slot 2 still carries
    // stamp 77.
    if (held) {
        settlePendingMoney(money.get<std::int64_t>());
        return;
    }
    // The slot file was never written, or has been replaced since: what it was paid is owed again.
    prefs.remove(PAID_PURCHASE_MONEY_KEY);
    KVOPrefs::save();
}

void RuvOruz::updateBackpackAndCheckMineral(MineralType type) {
    RuvOruz* facade = get();
    GameSaveData* slot = game();
    if (!facade || !slot) return;
    auto& hooks = RuvOruz::hooks();
    try {
        auto& bars = ensure(slot->activeProgressBars);
        auto& maxBars = ensure(slot->maxProgressBars);
        // Life is at index 0 and fuel at 1, so both arrays need two entries; added ones are 0 and
        // longer arrays keep their length.
        bars.resize(std::max<std::size_t>(bars.size(), 2));
        maxBars.resize(std::max<std::size_t>(maxBars.size(), 2));
        // Fuel and the encyclopedia count come before the backpack check: a mineral that finds no
        // room still costs fuel and still counts as found.
        bars[1] -= DigLogic::FUEL_PER_DIG;
        checkMineralWiki(type);

        const int code = int(type);
        const float maxLife = maxBars[0];
        const int world = slot->worldTypeID;
        if (DigLogic::isBackpackMineral(type)) {
            // Room is checked before the mineral is added: with a limit of 10, the tenth fits and
            // the eleventh is refused. The check also creates a missing mineral array, which the
            // increment below relies on.
            if (facade->updateAndCheckBackpackNumbers()) {
                hooks.playFoundSomething();
                slot->activeScore += DigLogic::getMineralScore(type);
                (*slot->activeMinerals)[std::size_t(code)] += 1;
                hooks.showAction(fmt::format("[00ff00]+1 {}[-]\n[ffff00]{}/{}[-]", mineralName(type, world),
                                             facade->numberOfBackpackMinerals(), slot->activeMaxMineralsNumber),
                                 ActionTextType::ACTION_NORMAL);
            } else {
                hooks.showAction(hooks.controlsText("action_backpack_is_full"), ActionTextType::ACTION_INFO);
                hooks.playItemUnavailable();
                // The callback runs later and asks for the hooks anew instead of holding the
                // reference above, since others may be installed by then.
                KVOThread::onPostStart(facade, SELL_TUTORIAL_DELAY_MS, [] {
                    RuvOruz::hooks().offerTutorialOnce(TutorialType::TUTORIAL_SELL_MINERALS);
                });
            }
            hooks.playAddingMineralToBackpack();
            return;
        }
        switch (type) {
        case MineralType::mineral_coins:
            hooks.playFoundSomething();
            addDiamonds(1, EventSpendOn::Earn_Digged);
            hooks.showAction(fmt::format("+1 {}", hooks.controlsText("action_add_coins")),
                             ActionTextType::ACTION_MINERAL);
            break;
        case MineralType::mineral_lawa_0:
        case MineralType::mineral_lawa_1:
            slot->incrementBy(int(StatisticsType::mission_lawa), 1, true);
            lostLife(CombatLogic::getLavaDamage(maxLife, world, slot->activeLawaResistancePercent), {});
            break;
        case MineralType::mineral_gas_0:
        case MineralType::mineral_gas_1:
            slot->incrementBy(int(StatisticsType::mission_gas), 1, true);
            lostLife(CombatLogic::getGasDamage(maxLife, world, slot->activeGasRersistancePercent), {});
            break;
        // Water is weakened by the lava resistance and thunder by the gas resistance; unlike lava
        // and gas, neither has a statistic of its own here.
        case MineralType::mineral_water:
            lostLife(CombatLogic::getWaterDamage(maxLife, world, slot->activeLawaResistancePercent), {});
            break;
        case MineralType::mineral_thunder:
            lostLife(CombatLogic::getThunderDamage(maxLife, slot->activeGasRersistancePercent), {});
            break;
        default:
            if (DigLogic::isTreasure(type)) {
                const int treasure = DigLogic::getTreasureIndex(type);
                hooks.showAction(mineralName(type, world), ActionTextType::ACTION_MINERAL);
                addMoney(Config::getTreasureValueForMainMenu(treasure, world), EventSpendOn::Earn_Treasure);
                slot->activeScore += DigLogic::getTreasureScore(treasure);
                hooks.playFoundSomething();
            } else {
                slot->activeScore += DigLogic::SCORE_OTHER_FIELD;
            }
            break;
        }
    } catch (...) {
        // A dug cell is counted as far as it got; the dig itself goes on.
    }
}

void RuvOruz::checkMineralWiki(MineralType mineralType) {
    if (mineralType == MineralType(29) || mineralType == MineralType::mineralField) return;
    GameSaveData* slot = game();
    Config* config = cf();
    if (!slot || !config) return;
    const auto index = std::size_t(int(mineralType));
    // The slot's count is skipped when the array is absent, too short for this type or already at
    // its limit; the configuration's count below goes on regardless.
    if (auto& found = slot->activeTotalMinerals; found && index < found->size() && (*found)[index] != MAX_FOUND_COUNT)
        (*found)[index] += 1;
    const WikiCount count = config->checkWikiMineralForAndSet(mineralType, slot->worldTypeID);
    // Not null here, since `cf()` has already found a configuration through it.
    RuvOruz* facade = get();
    if (count.achievementIndex)
        if (const std::string id = hooks().wikiAchievementId(*count.achievementIndex); !id.empty())
            facade->unlockAchievementsFor(id);
    if (count.saveConfig) facade->saveConfig();
    if (!count.wasFoundBefore) {
        hooks().playFoundNewItem();
        hooks().showAchievementDialog(int(mineralType));
    }
}

bool RuvOruz::updateAndCheckBackpackNumbers() {
    GameSaveData* slot = game();
    if (!slot) return false;
    // Strictly less, so that true means there is room for one more.
    return numberOfBackpackMinerals() < slot->activeMaxMineralsNumber;
}

std::int32_t RuvOruz::numberOfBackpackMinerals() {
    GameSaveData* slot = game();
    if (!slot) return 0;
    auto& minerals = slot->activeMinerals;
    // Creates one zero count per entry of the cost table, so callers may index the array
    // afterwards.
    if (!minerals) minerals = std::vector<std::int16_t>(Config::MINERAL_COST.size());
    return PlayerLogic::countMinerals(*minerals);
}

void RuvOruz::lostLife(float life, const std::string& text) {
    GameSaveData* slot = game();
    if (!slot) return;
    const float loss = CombatLogic::getLifeLoss(life);
    const std::int32_t shown = platform::truncToInt(loss);
    // A loss below one whole point is dropped entirely: 0.9 takes no life, shows no text and adds
    // nothing to the statistic.
    if (shown <= 0) return;
    auto& bars = ensure(slot->activeProgressBars);
    const float maxLife = slot->maxProgressBars && !slot->maxProgressBars->empty() ? (*slot->maxProgressBars)[0] : 0.f;
    bars[0] -= loss;
    // Counted in thousandths to keep the fraction: a loss of 2.5 shows "-2" but adds 2500. The
    // full loss is counted even when less life was left.
    slot->incrementBy(int(StatisticsType::mission_total_life_lost), platform::truncToInt(loss * 1000), true);
    // Clamped after the subtraction: 2 minus 2.5 ends at 0, not -0.5.
    if (bars[0] < 0) bars[0] = 0;
    hooks().playHits();
    hooks().showAction(fmt::format("-{} {}", shown, text.empty() ? hooks().controlsText("action_life") : text),
                       ActionTextType::ACTION_ERROR);
    // The low-life tutorial is offered only while some life is left, not on the hit that ends it.
    if (bars[0] > 0 && CombatLogic::isBelowWarningLevel(maxLife, bars[0]))
        hooks().offerTutorialOnce(TutorialType::TUTORIAL_LOW_LIFE);
}
