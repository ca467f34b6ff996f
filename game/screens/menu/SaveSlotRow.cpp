/*
 * Draws one save slot from what SaveSlotFiles reports. initButton fixes the slot from the row
 * position, and refresh then looks the slot up again and chooses between three looks: empty, used
 * without a known world, and used with picture and date. The result of the lookup is kept for
 * hasStoredGame.
 */
#include "game/screens/menu/SaveSlotRow.h"

#include "framework/localization/KVOLoc.h"
#include "game/screens/menu/ChooseSaveUI.h"
#include "game/screens/menu/SaveSlotFiles.h"
#include "game/state/saves/MulverUtils.h"
#include "platform/ui/Label.h"
#include "platform/ui/UISprite.h"

MULVER_REGISTER_COMPONENT(SaveSlotRow)

namespace {
void show(auto& ref, bool shown) {
    if (ref) ref->object().setActive(shown);
}
} // namespace

void SaveSlotRow::describe(platform::Describe<SaveSlotRow>& d) {
    d.field("fileID", &SaveSlotRow::fileID)
        .field("fileName", &SaveSlotRow::fileName)
        .field("worldSprite", &SaveSlotRow::worldSprite)
        .field("lExistSaveText", &SaveSlotRow::lExistSaveText)
        .field("lText", &SaveSlotRow::lText);
}

void SaveSlotRow::initButton() {
    // refresh reads fileID, so it has to be set first: position 0 becomes slot 1.
    fileID = getBtnPosition() + 1;
    fileName = MulverUtils::slotName(fileID);
    refresh();
}

void SaveSlotRow::refresh() {
    storedGame = SaveSlotFiles::slotHasGame(fileID);
    show(worldSprite, storedGame);
    show(lExistSaveText, storedGame);
    show(lText, !storedGame);
    if (!storedGame) {
        if (lText) lText->setText(KVOLoc::Get("save_empty"));
        return;
    }
    const int world = SaveSlotFiles::storedWorld(fileID);
    const std::string slotText = KVOLoc::Get("save_save") + " " + std::to_string(fileID);
    if (world == SaveSlotFiles::NO_WORLD) {
        // The name is cleared because a redrawn row may still carry the picture of an earlier
        // state. The date is left out here as well.
        if (worldSprite) worldSprite->sprite = platform::SpriteName();
        if (lExistSaveText) lExistSaveText->setText(slotText);
        return;
    }
    // NO_WORLD was handled above, so the index is between 0 and 2 and needs no further test.
    if (worldSprite) worldSprite->sprite = platform::SpriteName(ChooseSaveUI::worldSpriteNames[std::size_t(world)]);
    if (lExistSaveText) lExistSaveText->setText("[ffff00]" + slotText + "[-]\n" + SaveSlotFiles::storedDate(fileID));
}
