/*
 * Passes the row's fileID to the parent as the action, if that slot has a game.
 */
#include "game/screens/menu/ButtonLoadGameScript.h"

#include "game/screens/menu/SaveSlotFiles.h"

MULVER_REGISTER_COMPONENT(ButtonLoadGameScript)

void ButtonLoadGameScript::onClickedButton() {
    if (SaveSlotFiles::slotHasGame(fileID)) notifyParentWithId(fileID);
}
