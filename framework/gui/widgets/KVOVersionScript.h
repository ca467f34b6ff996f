#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "framework/behaviours/KVOCustomTimeRefreshScript.h"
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

/// Shows "ID " and the player's user id.
class IDPrintScript : public KVOBehaviour {
    MULVER_COMPONENT(IDPrintScript, KVOBehaviour)
public:
    platform::Ref<platform::Label> tvVersion;

    void onCreated() override { showId(); }
    void onStarted() override { showId(); }

private:
    void showId();
};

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
