#include "game/screens/menu/AboutMenuActions.h"

#include "framework/utils/KVOUtils.h"
#include "game/screens/menu/MenuLinks.h"
#include "platform/ui/ScrollView.h"

MULVER_REGISTER_COMPONENT(AboutMenuActions)

void AboutMenuActions::describe(platform::Describe<AboutMenuActions>& d) {
    d.field("scrollView", &AboutMenuActions::scrollView).handler("onOpenWebsite", &AboutMenuActions::onOpenWebsite);
}

AboutMenuActions* AboutMenuActions::create() {
    return KVOGuiPanelInterface::create<AboutMenuActions>("NEWUI/AboutMenuActions", "AboutMenuActions");
}

void AboutMenuActions::onShowUpdate() {
    if (scrollView) KVOUtils::resetScrollView(this, scrollView.get());
}

void AboutMenuActions::onOpenWebsite() { MenuLinks::open(MenuLinks::WEBSITE); }
