#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "platform/ui/ScrollView.h"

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
