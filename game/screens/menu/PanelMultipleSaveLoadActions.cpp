/*
 * Fills the slot rows and carries a chosen slot through to its world scene. A row reports its slot
 * to onNotifyFromButton, which hides the panels, freezes game time and schedules loadSlotAndPlay
 * behind the loading screen. On failure the delayed step undoes the waiting state and shows a
 * message whose answer reopens this panel.
 */
#include "game/screens/menu/PanelMultipleSaveLoadActions.h"

#include "framework/gui/DialogUtils.h"
#include "framework/localization/KVOLoc.h"
#include "framework/logging/KVOLogController.h"
#include "framework/threads/KVOThread.h"
#include "framework/utils/KVOUtils.h"
#include "game/screens/menu/ButtonLoadGameScript.h"
#include "game/screens/menu/SaveSlotFiles.h"
#include "game/state/GameSaveData.h"
#include "game/state/RuvOruz.h"
#include "platform/scene/Engine.h"

#include <exception>
#include <memory>

MULVER_REGISTER_COMPONENT(PanelMultipleSaveLoadActions)

void PanelMultipleSaveLoadActions::describe(platform::Describe<PanelMultipleSaveLoadActions>& d) {
    d.field("btnsSavesLoad", &PanelMultipleSaveLoadActions::btnsSavesLoad)
        .handler("onClickedCancel", &PanelMultipleSaveLoadActions::onClickedCancel);
}

PanelMultipleSaveLoadActions* PanelMultipleSaveLoadActions::create() {
    return KVOGuiPanelInterface::create<PanelMultipleSaveLoadActions>("NEWUI/PanelMultipleSaveLoadActions",
                                                                      "PanelMultipleSaveLoadActions");
}

PanelMultipleSaveLoadActions* PanelMultipleSaveLoadActions::onShowAs() {
    PanelMultipleSaveLoadActions* panel = create();
    if (panel) panel->onShow();
    return panel;
}

void PanelMultipleSaveLoadActions::onShowUpdate() {
    // Rows are numbered by their place in the list, so the order set in the scene decides which
    // slot a row stands for. Empty references are skipped but still use up their position.
    for (std::size_t position = 0; position < btnsSavesLoad.size(); ++position)
        if (auto* row = btnsSavesLoad[position].get()) row->initAs(int(position), this);
}

bool PanelMultipleSaveLoadActions::loadSlotAndPlay(int slot) {
    RuvOruz* facade = RuvOruz::get();
    // Slots run from 1 to SLOT_COUNT; 0 and anything above are refused before the current game is
    // touched.
    if (!facade || slot < 1 || slot > SaveSlotFiles::SLOT_COUNT) return false;
    // A slot without a game puts the previous one back under its own slot number, so no later save can write it
    // into this slot.
    try {
        if (!facade->tryLoadSlot(slot)) return false;
    } catch (const std::exception& error) {
        KVOLogController::logexc(error, std::string("Error while loading slot ") + std::to_string(slot));
        return false;
    }
    // World scenes follow two earlier scene numbers: world 0 is scene 2 and world 2 is scene 4.
    // The data is read after tryLoadSlot succeeded, so it belongs to the loaded game.
    KVO::onLoadScene(facade->newGameData->worldTypeID + 2, true);
    SaveSlotFiles::removeTemporarySave();
    return true;
}

void PanelMultipleSaveLoadActions::onNotifyFromButton(int, int slot) {
    KVO::hideAllIfExist();
    KVO::startLoadingScreen();
    auto& time = platform::Engine::current();
    // The scale is remembered before time is stopped, so that a failed load can put back what was
    // there, even if the game was already paused at 0.
    const float timeScale = time.time().timeScale;
    KVOUtils::updateTime(0);
    // Hosted on the facade because this panel has just been hidden, and capturing plain values
    // rather than the panel. The delay counts real milliseconds, so the stopped game time does not
    // hold it up.
    KVOThread::onPostStart(KVO::instance(), LOAD_DELAY_MS, [slot, timeScale] {
        if (loadSlotAndPlay(slot)) return;
        KVO::stopLoadingScreen();
        KVOUtils::updateTime(timeScale);
        DialogUtils::showOKDialog(KVOLoc::Get("dialog_save_load_failed"), KVOLoc::Get("dialog_save_title_main"),
                                  [](int, KVODialogButtonType) { onShowAs(); });
    });
}

void PanelMultipleSaveLoadActions::onClickedCancel() {
    // Runs a copy, so the callback may replace or clear the member while it executes.
    if (auto cancel = canceledLoadingSavingDel) cancel();
    onClickClose();
}
