#pragma once

#include "framework/behaviours/KVOCustomTimeRefreshScript.h"

class KVOButton;

/// Disables the button on its object while it cannot work: offline, or (unless only the connection is
/// needed) while nobody is signed in to the game services.
class InternetButtonCheckerScript : public CustomTimeRefreshScript {
    MULVER_COMPONENT(InternetButtonCheckerScript, CustomTimeRefreshScript)
public:
    static void describe(platform::Describe<InternetButtonCheckerScript>& d);

    platform::Ref<KVOButton> btnInside;
    bool onlyInternet = false;

    bool isUsable() const;
    void customUpdate() override;
    void onStarted() override;
};
