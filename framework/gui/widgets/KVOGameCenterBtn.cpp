/*
 * Writes one fixed text into its label, if set, at each `customUpdate`; the click handler offered
 * to content does nothing.
 */
#include "framework/gui/widgets/KVOGameCenterBtn.h"

MULVER_REGISTER_COMPONENT(KVOGameCenterBtn)
MULVER_REGISTER_COMPONENT(TulvoGameCenterButton)

void KVOGameCenterBtn::describe(platform::Describe<KVOGameCenterBtn>& d) {
    d.field("lState", &KVOGameCenterBtn::lState).handler("onClickedButton", &KVOGameCenterBtn::onClickedButton);
}

void KVOGameCenterBtn::customUpdate() {
    if (auto* label = lState.get()) label->setText("Disconnected");
}
