#include "framework/gui/DialogUtils.h"
#include "framework/logging/KVOConst.h"
#include "framework/logging/KVOLogController.h"
#include "framework/utils/KVOUtils.h"
#include "game/state/Config.h"
#include "game/state/GameSaveData.h"
#include "game/state/RuvOruz.h"
#include "game/state/RuvOruzHooks.h"
#include "game/state/rules/EconomyLogic.h"
#include "game/state/saves/MulverUtils.h"

#include <algorithm>
#include <limits>
#include <mutex>

namespace {

/// Clears the background flag for its own lifetime and puts it back, also when an exception passes.
class ForegroundForAWhile {
public:
    ForegroundForAWhile() : was_(KVOConst::isInBackground.exchange(false)) {}
    ~ForegroundForAWhile() { KVOConst::isInBackground = was_; }
    ForegroundForAWhile(const ForegroundForAWhile&) = delete;
    ForegroundForAWhile& operator=(const ForegroundForAWhile&) = delete;

private:
    bool was_;
};

std::mutex& configWriteLock() {
    static std::mutex lock;
    return lock;
}

std::mutex& slotWriteLock() {
    static std::mutex lock;
    return lock;
}

} // namespace

bool RuvOruz::loadConfig() {
    bool nothingRead = false;
    try {
        settleMoneyHeldBySlotFile();
        MulverUtils* utils = saveUtils();
        std::optional<Config> read = utils ? utils->Load() : std::nullopt;
        nothingRead = !read;
        configGameOld = std::make_unique<Config>(read ? std::move(*read) : Config());
        // Diamonds owed that this record holds are no longer owed; those it lacks are paid below.
        if (read) settlePaidPurchaseDiamonds();
        auto write = [&] {
            if (utils) utils->Save(*configGameOld, false, owesPurchasedDiamonds());
        };
        if (nothingRead) {
            configGameOld->isFullVersionBought = false;
            attachID();
            write();
        }
        if (!configGameOld->userID || configGameOld->userID->size() <= 3) {
            attachID();
            write();
        }
        if (configGameOld->highscore < 0 || configGameOld->highscore == std::numeric_limits<std::int64_t>::max()) {
            configGameOld->highscore = 0;
            write();
        }
        if (payPendingPurchaseDiamonds() && utils && utils->Save(*configGameOld, false, true))
            settlePaidPurchaseDiamonds();
    } catch (const std::exception& error) { KVOLogController::logexc(error, std::nullopt); }
    return nothingRead;
}

void RuvOruz::requestConfigSave() { saveSchedule.requestSaveNow(); }

void RuvOruz::saveConfig() {
    if (saveSchedule.shouldDeferConfigSave(activeSaveSlot >= 0, isMainMenu())) {
        saveSchedule.requestSaveNow();
        return;
    }
    writeConfigOnItsOwn();
}

void RuvOruz::writeConfigOnItsOwn() {
    if (KVOConst::isInBackground || !configGameOld) {
        writeConfig();
        return;
    }
    if (!writeConfig()) {
        // Kept pending, so the schedule writes it again after its interval.
        saveSchedule.requestSaveNow();
        saveSchedule.onSaveFailed(unscaledNow());
    }
}

bool RuvOruz::writeConfig() {
    if (KVOConst::isInBackground) {
        saveSchedule.requestSaveNow();
        return false;
    }
    if (!configGameOld) return false;
    try {
        std::lock_guard guard(configWriteLock());
        configGameOld->activeCoins = EconomyLogic::clampDiamondsForSave(configGameOld->activeCoins);
        MulverUtils* utils = saveUtils();
        if (!utils) return true;
        // The legacy companion holds no record of store transactions: while diamonds are owed it is left as it
        // is, or read in place of a configuration that failed to follow it, it would have them paid again.
        if (utils->Save(*configGameOld, updateOldFilesInThisSave, owesPurchasedDiamonds())) {
            settlePaidPurchaseDiamonds();
            return true;
        }
    } catch (const std::exception& error) { KVOLogController::logexc(error, std::nullopt); }
    didSaveFail = true;
    return false;
}

void RuvOruz::saveGame() {
    if (KVOConst::isInBackground || isSaving) {
        saveSchedule.requestSaveNow();
        return;
    }
    didSaveFail = false;
    isSaving = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{isSaving};
    if (activeSaveSlot < 0) {
        saveConfig();
        return;
    }
    // The schedule hears "saved" only with the configuration written too.
    saveActiveSlot();
}

void RuvOruz::saveActiveSlot() {
    // The slot goes first. A stop between the two writes then leaves diamonds of the save before beside a slot
    // that holds what they paid for, never diamonds paid for something the slot never got.
    const bool tried = activeSaveSlot >= 0 && saveGame(MulverUtils::slotName(activeSaveSlot));
    // A state without a world wrote nothing, so the slot keeps the stamp of its last real save. The money the
    // slot now holds is settled by its own write, whatever becomes of the configuration's.
    if (tried && slotWritten) {
        stampActiveSlot();
        settlePaidPurchaseMoney();
    }
    writeConfig();
    if (tried || didSaveFail) finishSaveAttempt();
}

bool RuvOruz::saveGame(const std::string& toSave) {
    if (KVOConst::isInBackground || isMainMenu()) return false;
    if (!newGameData) newGameData = std::make_unique<GameSaveData>();
    slotWritten = false;
    try {
        if (Config* config = configGameOld.get())
            config->activeCoins = EconomyLogic::clampDiamondsForSave(config->activeCoins);
        std::lock_guard guard(slotWriteLock());
        newGameData->activeMoney = EconomyLogic::clampMoneyForSave(newGameData->activeMoney);
        MulverUtils* utils = saveUtils();
        // Purchase money paid into this game is marked with the file that will hold it, before that file.
        std::function<void(std::int64_t)> markPaidMoney;
        if (purchaseMoneyAwaitingSave > 0 || paidMoneySettleUnsaved)
            markPaidMoney = [&](std::int64_t stamp) { markPaidPurchaseMoney(activeSaveSlot, stamp); };
        const SlotSave result =
            utils ? utils->SaveGameV2(newGameData.get(), toSave, updateOldFilesInThisSave, markPaidMoney)
                  : SlotSave::NothingToSave;
        slotWritten = result == SlotSave::Written;
        if (result == SlotSave::Failed) didSaveFail = true;
    } catch (const std::exception& error) {
        didSaveFail = true;
        KVOLogController::logexc(error, std::nullopt);
    }
    return true;
}

void RuvOruz::stampActiveSlot() {
    if (activeSaveSlot < 1) return;
    const std::string index = std::to_string(activeSaveSlot - 1);
    GameSaveData* slot = game();
    KVOPrefs::store().setInt("save_world_" + index, slot ? slot->worldTypeID : 0);
    KVOPrefs::store().setString("save_date_" + index, KVOUtils::getFormatedRightNowTime());
    KVOPrefs::save();
}

void RuvOruz::loadGame() {
    if (activeSaveSlot != -1) loadGame(MulverUtils::slotName(activeSaveSlot));
}

void RuvOruz::replaceSlotState(std::unique_ptr<GameSaveData> state) {
    newGameData = std::move(state);
    purchaseMoneyAwaitingSave = 0;
    // Whatever the old state had pending was its own; the new one is as its files hold it.
    saveSchedule.hasDigProgress = false;
}

void RuvOruz::loadGame(const std::string& toLoad) {
    try {
        // A configuration change still waiting for its save would be lost to the re-read: it is written first,
        // and kept in memory when that fails.
        bool reread = true;
        if (configGameOld && saveSchedule.hasUnsavedChanges()) {
            const ForegroundForAWhile foreground;
            didSaveFail = false;
            reread = writeConfig();
            if (reread) saveSchedule.isSaveRequested = false;
        }
        if (reread) loadConfig();
        i("===== LOADING GAME ======= " + toLoad);
        // A load that throws leaves no state at all, never the previous slot's under the new slot's name.
        replaceSlotState(nullptr);
        MulverUtils* utils = saveUtils();
        std::optional<GameSaveData> loaded = utils ? utils->LoadGameV2(toLoad) : std::nullopt;
        if (loaded) {
            loaded->recheckStatistics();
            replaceSlotState(std::make_unique<GameSaveData>(std::move(*loaded)));
        }
        if (!reread) saveSchedule.requestSaveNow();
    } catch (const std::exception& error) { exc(error, "Error in loading game save"); }
}

bool RuvOruz::tryLoadSlot(std::int32_t slot) {
    const std::int32_t previousSlot = activeSaveSlot;
    std::unique_ptr<GameSaveData> previousState = std::move(newGameData);
    const std::int64_t previousAwaiting = purchaseMoneyAwaitingSave;
    activeSaveSlot = slot;
    loadGame();
    if (newGameData && newGameData->activeFieldArray) return true;
    // The previous game goes back under its own slot number, with the purchase money paid into it.
    activeSaveSlot = previousSlot;
    newGameData = std::move(previousState);
    purchaseMoneyAwaitingSave = previousAwaiting;
    return false;
}

void RuvOruz::forceSave() {
    if (KVOConst::isInBackground) {
        saveSchedule.requestSaveNow();
        return;
    }
    didSaveFail = false;
    saveActiveSlot();
}

void RuvOruz::forceSaveWithOldFiles() {
    updateOldFilesInThisSave = true;
    forceSave();
}

void RuvOruz::saveEvenInBackground() {
    const ForegroundForAWhile foreground;
    if (isGameActive())
        forceSave();
    else
        writeConfigOnItsOwn();
}

void RuvOruz::saveBeforeBackground() {
    if (!saveSchedule.shouldSaveBeforeBackground(activeSaveSlot >= 0)) return;
    const ForegroundForAWhile foreground;
    if (!hooks().isAdsOpen()) updateOldFilesInThisSave = true;
    forceSave();
}

void RuvOruz::finishSaveAttempt() {
    updateOldFilesInThisSave = false;
    if (didSaveFail)
        saveSchedule.onSaveFailed(unscaledNow());
    else
        saveSchedule.onSaved(unscaledNow());
}

void RuvOruz::showSaveFailedMessage() {
    DialogUtils::showOKDialog(hooks().controlsText("dialog_save_failed"),
                              hooks().controlsText("dialog_save_title_main"), {});
}

bool RuvOruz::isGameActive() const { return activeSaveSlot >= 0 && !isMainMenu() && newGameData; }

void RuvOruz::onAppUpdate() {
    if (KVOConst::isInBackground) return;
    const float now = unscaledNow();
    try {
        if (saveSchedule.takeFailureWarning()) showSaveFailedMessage();
        if (!saveSchedule.shouldSave(now)) return;
        const bool digging = hooks().isDigInProgress();
        switch (saveSchedule.getAction(now, KVOConst::isInBackground, activeSaveSlot >= 0, isMainMenu(), digging)) {
        case SaveAction::ConfigOnly:
            didSaveFail = false;
            writeConfig();
            finishSaveAttempt();
            break;
        case SaveAction::Everything: forceSave(); break;
        case SaveAction::None: break;
        }
    } catch (const std::exception& error) {
        saveSchedule.onSaveFailed(now);
        exc(error, "Error in scheduled save");
    }
}
