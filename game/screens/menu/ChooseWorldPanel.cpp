/*
 * Starts a new game in choosedSlot, which the opener sets before showing the panel. The three
 * click handlers meet in playWorld, which validates, raises the loading screen and defers the
 * restart and the scene load.
 */
#include "game/screens/menu/ChooseWorldPanel.h"

#include "framework/logging/KVOLogController.h"
#include "framework/threads/KVOThread.h"
#include "game/screens/menu/SaveSlotFiles.h"
#include "game/screens/menu/StartActions.h"
#include "game/state/GameSaveData.h"
#include "game/state/RuvOruz.h"
#include "platform/graphics/SpriteLibrary.h"

MULVER_REGISTER_COMPONENT(ChooseWorldPanel)

void ChooseWorldPanel::describe(platform::Describe<ChooseWorldPanel>& d) {
    d.field("choosedSlot", &ChooseWorldPanel::choosedSlot)
        .handler("onClickedNormalWorld", &ChooseWorldPanel::onClickedNormalWorld)
        .handler("onClickedIceWorld", &ChooseWorldPanel::onClickedIceWorld)
        .handler("onClickedCloudWorld", &ChooseWorldPanel::onClickedCloudWorld);
}

ChooseWorldPanel* ChooseWorldPanel::create() {
    return KVOGuiPanelInterface::create<ChooseWorldPanel>("NEWUI/PanelWorlds", "ChooseWorldPanel");
}

void ChooseWorldPanel::playWorld(int worldID) {
    RuvOruz* facade = RuvOruz::get();
    if (!facade || worldID < 0 || worldID >= WORLD_COUNT || choosedSlot < 1 || choosedSlot > SaveSlotFiles::SLOT_COUNT)
        return;
    // The active slot is set before the restart, so the new game already belongs to the chosen
    // slot.
    facade->activeSaveSlot = choosedSlot;
    KVO::startLoadingScreen();
    if (auto* sprites = platform::SpriteLibrary::current()) sprites->trimTextures();
    SaveSlotFiles::removeTemporarySave();
    KVOThread::onPostStart(this, START_DELAY_MS, [worldID] {
        // The facade is fetched again because this runs START_DELAY_MS later, when the earlier
        // pointer may be stale.
        RuvOruz* facade = RuvOruz::get();
        if (!facade) return;
        facade->restartGame(worldID);
        // The scene follows the world type held by the restarted game, so restartGame must come
        // first; type 1 loads scene 3.
        KVO::onLoadScene(RuvOruz::game()->worldTypeID + 2, true);
    });
}

void ChooseWorldPanel::onClickClose() {
    TulvoPanel::onClickClose();
    if (StartActions* menu = StartActions::create()) menu->onShow();
}
