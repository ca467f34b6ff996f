/*
 * Writes the text into its label before showing the panel, and clears the destroy flag before the
 * base class hides it.
 */
#include "framework/gui/KVOToolTipInterface.h"

#include "platform/ui/Label.h"

MULVER_REGISTER_COMPONENT(KVOToolTipInterface)
MULVER_REGISTER_COMPONENT(TulvoTooltipPanel)

void KVOToolTipInterface::describe(platform::Describe<KVOToolTipInterface>& d) {
    d.field("lTitle", &KVOToolTipInterface::lTitle).field("tooltipText", &KVOToolTipInterface::tooltipText);
}

void KVOToolTipInterface::onShowAsTooltipStatic(const std::string& text) {
    if (tooltipText) tooltipText->setText(text);
    onShow();
}

void KVOToolTipInterface::onHide() {
    // Cleared at each hide, so a value set since the last one has no effect.
    destroyOnHide = false;
    KVOGuiPanelInterface::onHide();
}
