/*
 * Keeps a row of tab buttons and their views in step. initTabs runs once, giving each button its
 * index and a shared callback and hiding the views. A tap then goes from changeButtonState through
 * that callback to OnTabBarChanged and selectTab, which shows or hides each button's view and sets
 * the button's look to match.
 */
#include "framework/gui/KVOTabBarProvider.h"

#include "framework/gui/KVOGuiPanelInterface.h"
#include "framework/gui/KVOGuiSoundHooks.h"

MULVER_REGISTER_COMPONENT(KVOTabBarProvider)
MULVER_REGISTER_COMPONENT(KVOTabButtonScript)
MULVER_REGISTER_COMPONENT(TulvoTabBarProvider)
MULVER_REGISTER_COMPONENT(TulvoTabButtonScript)

void KVOTabBarProvider::describe(platform::Describe<KVOTabBarProvider>& d) {
    d.field("tabButtons", &KVOTabBarProvider::tabButtons)
        .field("guiViews", &KVOTabBarProvider::guiViews)
        .field("lastAndFirstTab", &KVOTabBarProvider::lastAndFirstTab);
}

KVOGuiPanelInterface* KVOTabBarProvider::view(std::size_t i) const {
    return i < guiViews.size() ? guiViews[i].get() : nullptr;
}

void KVOTabBarProvider::initTabs() {
    if (tabsInitiated) return;
    // Set before the work, so that a selectTab reached from a view's onHide would not start the
    // set-up again.
    tabsInitiated = true;
    platform::Ref<KVOTabBarProvider> self(this);
    // The buttons keep copies of this callback, so it checks that the bar still exists before
    // using it.
    tabDelegate = [self](int tabBarId, bool state) {
        if (self) self->OnTabBarChanged(tabBarId, state);
    };
    createButtons();
    createViews();
}

void KVOTabBarProvider::createButtons() {
    for (std::size_t i = 0; i < tabButtons.size(); ++i)
        if (KVOTabButtonScript* button = tabButtons[i].get()) button->initAsTabButton(int(i), false, tabDelegate);
}

void KVOTabBarProvider::createViews() {
    for (const auto& v : guiViews)
        if (v) v->onHide();
}

void KVOTabBarProvider::selectTab(int id) {
    // The set-up hides the views and deselects the buttons, so it has to come before the
    // selection; run later, it would undo it.
    initTabs();
    if (tabButtons.empty()) {
        if (KVOGuiPanelInterface* first = view(0)) first->onShow();
        return;
    }
    for (std::size_t i = 0; i < tabButtons.size(); ++i) {
        KVOTabButtonScript* button = tabButtons[i].get();
        // With three tabs and id 2, views 0 and 1 are hidden before view 2 is shown. An id of 5
        // matches no button, and lastAndFirstTab keeps its old value.
        if (int(i) == id) {
            if (KVOGuiPanelInterface* shown = view(i)) shown->onShow();
            if (button) button->selectButton();
            lastAndFirstTab = id;
        } else {
            if (KVOGuiPanelInterface* hidden = view(i)) hidden->onHide();
            if (button) button->deselectButton();
        }
    }
}

void KVOTabBarProvider::onHide() {
    if (tabButtons.empty()) {
        if (KVOGuiPanelInterface* first = view(0)) first->onHide();
        return;
    }
    for (std::size_t i = 0; i < tabButtons.size(); ++i) {
        if (KVOGuiPanelInterface* v = view(i)) v->onHide();
        if (KVOTabButtonScript* button = tabButtons[i].get()) button->deselectButton();
    }
}

void KVOTabBarProvider::OnTabBarChanged(int tabBarId, bool) { selectTab(tabBarId); }

void KVOTabButtonScript::describe(platform::Describe<KVOTabButtonScript>& d) {
    d.field("btnEnable", &KVOTabButtonScript::btnEnable).field("btnDisable", &KVOTabButtonScript::btnDisable);
    d.handler("changeButtonState", &KVOTabButtonScript::changeButtonState);
}

void KVOTabButtonScript::changeButtonState() {
    // btnState starts out true, so a button ignores taps until initAsTabButton or deselectButton
    // clears it.
    if (btnState) return;
    KVOGuiSoundHooks::changeTab();
    btnState = true;
    // Called through a copy, so the running callback survives even if the button is given a new
    // one meanwhile.
    if (auto select = tabBarDelegate)
        select(btnId, true);
    else
        updateButtonState(true);
}

void KVOTabButtonScript::updateButtonState(bool state) {
    if (btnEnable) btnEnable->setActive(state);
    if (btnDisable) btnDisable->setActive(!state);
}

void KVOTabButtonScript::selectButton() {
    btnState = true;
    updateButtonState(true);
}

void KVOTabButtonScript::deselectButton() {
    btnState = false;
    updateButtonState(false);
}

void KVOTabButtonScript::initAsTabButton(int id, bool startState, ::OnTabBarChanged del) {
    btnId = id;
    btnState = startState;
    tabBarDelegate = std::move(del);
    updateButtonState(startState);
}
