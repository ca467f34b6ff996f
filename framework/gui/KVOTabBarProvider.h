#pragma once

#include "framework/behaviours/KVOBehaviour.h"

#include <functional>
#include <vector>

class KVOGuiPanelInterface;
class KVOTabButtonScript;

/// A tab's selection callback: (tab index, selected).
using OnTabBarChanged = std::function<void(int tabBarId, bool state)>;

/// Switches between views inside one panel: a row of tab buttons and one view (a panel) per button, one
/// view shown at a time, the last selected tab remembered for the next show.
class KVOTabBarProvider : public KVOBehaviour {
    MULVER_COMPONENT(KVOTabBarProvider, KVOBehaviour)
public:
    /// Button i selects view i; none: the bar shows only its first view.
    std::vector<platform::Ref<KVOTabButtonScript>> tabButtons;
    std::vector<platform::Ref<KVOGuiPanelInterface>> guiViews;
    ::OnTabBarChanged tabDelegate;
    int lastAndFirstTab = 0;
    bool tabsInitiated = false;

    static void describe(platform::Describe<KVOTabBarProvider>& d);

    void initTabs();
    /// Shows view `id` and hides the others in index order; an id out of range hides every view.
    void selectTab(int id);
    void onHide();
    void OnTabBarChanged(int tabBarId, bool state);
    void createButtons();
    void createViews();

    void onCreated() override { initTabs(); }

private:
    KVOGuiPanelInterface* view(std::size_t i) const;
};

/// A tab button: one child shown while selected, another while not.
class KVOTabButtonScript : public KVOBehaviour {
    MULVER_COMPONENT(KVOTabButtonScript, KVOBehaviour)
public:
    platform::Ref<platform::SceneObject> btnEnable;
    platform::Ref<platform::SceneObject> btnDisable;
    ::OnTabBarChanged tabBarDelegate;
    bool btnState = true;
    int btnId = 0;

    static void describe(platform::Describe<KVOTabButtonScript>& d);

    /// The tap handler: selects this tab through the bar, with the tab sound; nothing when already selected.
    void changeButtonState();
    void updateButtonState(bool state);
    void selectButton();
    void deselectButton();
    void initAsTabButton(int id, bool startState, ::OnTabBarChanged del);
};

class TulvoTabBarProvider : public KVOTabBarProvider {
    MULVER_COMPONENT(TulvoTabBarProvider, KVOTabBarProvider)
};

class TulvoTabButtonScript : public KVOTabButtonScript {
    MULVER_COMPONENT(TulvoTabButtonScript, KVOTabButtonScript)
};
