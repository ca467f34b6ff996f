#pragma once

#include "framework/behaviours/KVOCustomTimeRefreshScript.h"

namespace platform {
class Button;
}

/// Keeps an ad-removal button usable only while it makes sense: gone for good once ads are removed, disabled
/// while offline.
class IAPButtonCheckerScript : public CustomTimeRefreshScript {
    MULVER_COMPONENT(IAPButtonCheckerScript, CustomTimeRefreshScript)
public:
    platform::Ref<platform::Button> btnInside;

    void onStarted() override;
    void customUpdate() override;
};
