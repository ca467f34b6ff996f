#include "framework/gui/widgets/KVOHideButtonScript.h"

#include "framework/logging/KVOConst.h"

MULVER_REGISTER_COMPONENT(KVOHideButtonScript)
MULVER_REGISTER_COMPONENT(TulvoHideButtonScript)
MULVER_REGISTER_COMPONENT(AlwaysOnTopScrollViewScript)
MULVER_REGISTER_COMPONENT(ShareMovableScript)

void KVOHideButtonScript::describe(platform::Describe<KVOHideButtonScript>& d) {
    d.field("hideInRelease", &KVOHideButtonScript::hideInRelease)
        .field("hideInIOS", &KVOHideButtonScript::hideInIOS)
        .field("hideInAndroid", &KVOHideButtonScript::hideInAndroid)
        .field("hideInEditor", &KVOHideButtonScript::hideInEditor);
}

void KVOHideButtonScript::onCreated() {
    if ((hideInRelease && KVOConst::isRelease) || hideInAndroid) object().setActive(false);
}

void AlwaysOnTopScrollViewScript::describe(platform::Describe<AlwaysOnTopScrollViewScript>& d) {
    d.field("scrollView", &AlwaysOnTopScrollViewScript::scrollView);
}

void AlwaysOnTopScrollViewScript::onCreated() {
    if (!scrollView) scrollView = object().get<platform::ScrollView>();
    if (auto* view = scrollView.get()) view->resetPosition();
}

void AlwaysOnTopScrollViewScript::onStarted() {
    if (auto* view = scrollView.get()) view->resetPosition();
}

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
    if (isMenuOpen)
        closeMenu();
    else
        openMenu();
}
