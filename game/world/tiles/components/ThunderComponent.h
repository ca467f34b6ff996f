#pragma once

#include "game/world/tiles/components/BaseFieldComponent.h"

/// Thunder (49): shows the thunder object when the template has one.
class ThunderComponent : public BaseFieldComponent {
    MULVER_COMPONENT(ThunderComponent, BaseFieldComponent)
public:
    void onCreateAs(MineralType minType) override;
};
