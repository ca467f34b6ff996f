/*
 * Opens and closes an area by switching its object on or off, and keeps a flag of the last
 * request, which creation sets to closed.
 */
#include "framework/gui/widgets/ShareMovableScript.h"

MULVER_REGISTER_COMPONENT(ShareMovableScript)

void ShareMovableScript::describe(platform::Describe<ShareMovableScript>& d) {
    d.field("closableArea", &ShareMovableScript::closableArea)
        .handler("openMenu", &ShareMovableScript::openMenu)
        .handler("closeMenu", &ShareMovableScript::closeMenu)
        .handler("changeMenuState", &ShareMovableScript::changeMenuState);
}

void ShareMovableScript::openMenu() {
    isMenuOpen = true;
    if (auto* area = closableArea.get()) area->setActive(true);
}

void ShareMovableScript::closeMenu() {
    isMenuOpen = false;
    if (auto* area = closableArea.get()) area->setActive(false);
}

void ShareMovableScript::changeMenuState() {
    // The flag decides, not the object's own state, so code that switches the area directly does
    // not change what the next toggle does.
    if (isMenuOpen)
        closeMenu();
    else
        openMenu();
}
