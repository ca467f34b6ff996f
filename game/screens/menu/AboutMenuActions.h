#pragma once

#include "framework/gui/KVOGuiPanelInterface.h"

namespace platform {
class ScrollView;
}

/// The about page: who made the game, in a scroll view that opens at its top.
class AboutMenuActions : public TulvoPanel {
    MULVER_COMPONENT(AboutMenuActions, TulvoPanel)
public:
    static void describe(platform::Describe<AboutMenuActions>& d);

    /// Optional.
    platform::Ref<platform::ScrollView> scrollView;

    static AboutMenuActions* create();

    void onShowUpdate() override;
    void onOpenWebsite();
};
