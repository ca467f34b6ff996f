/*
 * Turns a click on a slot row into a world chooser opened for that slot. Rows are numbered once on
 * awake and refreshed at each show.
 */
#include "game/screens/menu/ChooseSaveUI.h"

#include "game/screens/menu/BtnChoseSavePosScript.h"
#include "game/screens/menu/ChooseWorldPanel.h"

MULVER_REGISTER_COMPONENT(ChooseSaveUI)

void ChooseSaveUI::describe(platform::Describe<ChooseSaveUI>& d) { d.field("btnsSaves", &ChooseSaveUI::btnsSaves); }

ChooseSaveUI* ChooseSaveUI::create() {
    return KVOGuiPanelInterface::create<ChooseSaveUI>("NEWUI/ChooseSaveSlotUI", "ChooseSaveUI");
}

void ChooseSaveUI::onAwake(KVOData*) {
    // The position given here must match the index in btnsSaves, because onNotifyFromButton looks
    // the row up by it.
    for (std::size_t position = 0; position < btnsSaves.size(); ++position)
        if (auto* row = btnsSaves[position].get()) row->initAs(int(position), this);
}

void ChooseSaveUI::onShowUpdate() {
    for (auto& row : btnsSaves)
        if (row) row->refresh();
}

void ChooseSaveUI::onNotifyFromButton(int btnID, int) {
    if (btnID < 0 || std::size_t(btnID) >= btnsSaves.size() || !btnsSaves[std::size_t(btnID)]) return;
    // The slot comes from the row's getFileID, not from btnID, which is only the list position.
    const int slot = btnsSaves[std::size_t(btnID)]->getFileID();
    onHide();
    if (ChooseWorldPanel* worlds = ChooseWorldPanel::create()) {
        worlds->choosedSlot = slot;
        worlds->onShow();
    }
}
