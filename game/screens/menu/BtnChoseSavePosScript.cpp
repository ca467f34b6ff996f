/*
 * Reports CHOSEN to the parent at once for a slot without a game, and otherwise only after a
 * confirming dialog.
 */
#include "game/screens/menu/BtnChoseSavePosScript.h"

#include "framework/gui/DialogUtils.h"
#include "framework/localization/KVOLoc.h"
#include "game/screens/menu/SaveSlotFiles.h"

MULVER_REGISTER_COMPONENT(BtnChoseSavePosScript)

void BtnChoseSavePosScript::onClickedButton() {
    if (!SaveSlotFiles::slotHasGame(fileID)) {
        notifyParentWithId(CHOSEN);
        return;
    }
    platform::Ref<BtnChoseSavePosScript> self(this);
    DialogUtils::showDialogYesNo(KVOLoc::Get("dialog_save_override"), KVOLoc::Get("dialog_save_title_main"),
                                 [self](int, KVODialogButtonType button) {
                                     // Any button but DialogOK leaves the slot unchosen; the row
                                     // may also be gone by the time the answer arrives.
                                     if (button == KVODialogButtonType::DialogOK && self)
                                         self->notifyParentWithId(CHOSEN);
                                 });
}
