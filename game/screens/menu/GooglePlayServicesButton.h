#pragma once

#include "framework/behaviours/KVOCustomTimeRefreshScript.h"

namespace platform {
class Label;
}

/// The game-service sign-in button: its label says whether a tap signs in or out.
class GooglePlayServicesButton : public KVOCustomTimeRefreshScript {
    MULVER_COMPONENT(GooglePlayServicesButton, KVOCustomTimeRefreshScript)
public:
    static void describe(platform::Describe<GooglePlayServicesButton>& d);

    platform::Ref<platform::Label> tvTextView;

    void onClickGooglePlay();
    static void showNoInternetDialog();

    void customUpdate() override;
    void onCreated() override { updateNumberPerSecond = 1; }
};
