#include "game/screens/menu/AboutMenuActions.h"

#include "framework/gui/KVOGuiUtils.h"
#include "game/screens/menu/MenuLinks.h"
#include "platform/ui/ScrollView.h"

MULVER_REGISTER_COMPONENT(AboutMenuActions)

void AboutMenuActions::describe(platform::Describe<AboutMenuActions>& d) {
    d.field("scrollView", &AboutMenuActions::scrollView).handler("onOpenWebsite", &AboutMenuActions::onOpenWebsite);
}

AboutMenuActions* AboutMenuActions::create() {
    return KVOGuiPanelInterface::create<AboutMenuActions>("NEWUI/AboutMenuActions", "AboutMenuActions");
}

// The panel is still hidden here, so the first reset does not wait for it to be active: an opening never shows
// where the last one was left, not even for a frame.
void AboutMenuActions::onShowUpdate() {
    if (!scrollView) return;
    auto reset = [view = scrollView] {
        if (platform::ScrollView* live = view.get()) {
            live->resetPosition();
            live->updatePosition();
        }
    };
    reset();
    KVOGuiUtils::runLaterIfAlive(*this, 100, reset);
}

void AboutMenuActions::onOpenWebsite() { MenuLinks::open(MenuLinks::WEBSITE); }
