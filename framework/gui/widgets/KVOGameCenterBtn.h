#pragma once

#include "framework/behaviours/KVOCustomTimeRefreshScript.h"
#include "platform/ui/Label.h"

/// The game-service state, which this platform does not have: it always reads "Disconnected".
class KVOGameCenterBtn : public KVOCustomTimeRefreshScript {
    MULVER_COMPONENT(KVOGameCenterBtn, KVOCustomTimeRefreshScript)
public:
    platform::Ref<platform::Label> lState;

    static void describe(platform::Describe<KVOGameCenterBtn>& d);

    void onClickedButton() {}
    void customUpdate() override;
    void onCreated() override { updateNumberPerSecond = 5; }
};

class TulvoGameCenterButton : public KVOGameCenterBtn {
    MULVER_COMPONENT(TulvoGameCenterButton, KVOGameCenterBtn)
};
