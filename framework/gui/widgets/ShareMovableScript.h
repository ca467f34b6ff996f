#pragma once

#include "framework/behaviours/KVOBehaviour.h"

/// An area that buttons in content open and close.
class ShareMovableScript : public KVOBehaviour {
    MULVER_COMPONENT(ShareMovableScript, KVOBehaviour)
public:
    platform::Ref<platform::SceneObject> closableArea;
    bool isMenuOpen = false;

    static void describe(platform::Describe<ShareMovableScript>& d);

    void openMenu();
    void closeMenu();
    void changeMenuState();

    void onCreated() override { closeMenu(); }
};
