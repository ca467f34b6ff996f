#pragma once

#include "framework/behaviours/KVOBehaviour.h"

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
