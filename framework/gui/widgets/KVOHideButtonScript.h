#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "platform/ui/ScrollView.h"

/// Switches its object off at creation on the builds and platforms it is marked for. Only the release mark
/// and the Android mark take effect here.
class KVOHideButtonScript : public KVOBehaviour {
    MULVER_COMPONENT(KVOHideButtonScript, KVOBehaviour)
public:
    bool hideInRelease = false;
    bool hideInIOS = false;
    bool hideInAndroid = false;
    bool hideInEditor = false;

    static void describe(platform::Describe<KVOHideButtonScript>& d);

    void onCreated() override;
};

class TulvoHideButtonScript : public KVOHideButtonScript {
    MULVER_COMPONENT(TulvoHideButtonScript, KVOHideButtonScript)
};

/// Keeps a scroll view at its start when it is created and started.
class AlwaysOnTopScrollViewScript : public KVOBehaviour {
    MULVER_COMPONENT(AlwaysOnTopScrollViewScript, KVOBehaviour)
public:
    /// Its own when not set.
    platform::Ref<platform::ScrollView> scrollView;

    static void describe(platform::Describe<AlwaysOnTopScrollViewScript>& d);

    void onCreated() override;
    void onStarted() override;
};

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
