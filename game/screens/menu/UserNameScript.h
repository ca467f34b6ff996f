#pragma once

#include "framework/behaviours/KVOCustomTimeRefreshScript.h"

namespace platform {
class Label;
}

/// The signed-in player's name on its own label; empty while nobody is signed in.
class UserNameScript : public CustomTimeRefreshScript {
    MULVER_COMPONENT(UserNameScript, CustomTimeRefreshScript)
public:
    platform::Ref<platform::Label> tvLabel;

    void customUpdate() override;
    void onCreated() override;
};
