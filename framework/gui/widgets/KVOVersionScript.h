#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "platform/ui/Label.h"

/// Shows "v" and the application's version once the game runs.
class KVOVersionScript : public KVOBehaviour {
    MULVER_COMPONENT(KVOVersionScript, KVOBehaviour)
public:
    platform::Ref<platform::Label> tvVersion;

    void onCreated() override;
    void onStarted() override;
};

class TulvoVersionScript : public KVOVersionScript {
    MULVER_COMPONENT(TulvoVersionScript, KVOVersionScript)
};
