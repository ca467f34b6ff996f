/*
 * Declares a panel that takes its text and shows itself in one call, and that can be shown again
 * after a hide.
 */
#pragma once

#include "framework/gui/KVOGuiPanelInterface.h"

#include <string>

namespace platform {
class Label;
}

/// A panel showing one text; no hide destroys it, whatever its template says.
class KVOToolTipInterface : public KVOGuiPanelInterface {
    MULVER_COMPONENT(KVOToolTipInterface, KVOGuiPanelInterface)
public:
    // Described as a field, but onShowAsTooltipStatic writes only to tooltipText.
    platform::Ref<platform::Label> lTitle;
    platform::Ref<platform::Label> tooltipText;

    static void describe(platform::Describe<KVOToolTipInterface>& d);

    void onShowAsTooltip(const std::string& text) { onShowAsTooltipStatic(text); }
    void onShowAsTooltipStatic(const std::string& text);
    void onHide() override;
};

class TulvoTooltipPanel : public KVOToolTipInterface {
    MULVER_COMPONENT(TulvoTooltipPanel, KVOToolTipInterface)
};
