// provisional: completed by its owner
#include "game/screens/store/SpecialPackDialog.h"

MULVER_REGISTER_COMPONENT(SpecialPackDialog)

SpecialPackDialog* SpecialPackDialog::create() {
    return KVOGuiPanelInterface::create<SpecialPackDialog>("NEWUI/SpecialPackDialog", "SpecialPackDialog");
}

SpecialPackDialog* SpecialPackDialog::onShowAs(int) {
    onShow();
    return this;
}
