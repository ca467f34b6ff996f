// provisional: completed by its owner
#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "game/state/ActionTextType.h"

#include <string>

class GameActions : public KVOBehaviour {
    MULVER_COMPONENT(GameActions, KVOBehaviour)
public:
    void showActionAs(const std::string& text, ActionTextType type, bool timeout);
};
