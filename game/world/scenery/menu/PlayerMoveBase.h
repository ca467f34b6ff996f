#pragma once

#include "framework/behaviours/KVOBehaviour.h"

/// The common base of the components that move a Mulver model.
class PlayerMoveBase : public KVOBehaviour {
    MULVER_COMPONENT(PlayerMoveBase, KVOBehaviour)
};
