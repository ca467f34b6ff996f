#pragma once

#include "platform/scene/SceneObject.h"

/// Root base of the framework's and the game's scene components.
class KVOBehaviour : public platform::Component {
    MULVER_COMPONENT(KVOBehaviour, platform::Component)
};
