#pragma once

#include "game/world/tiles/components/BaseFieldComponent.h"

/// Lava (40, 41): shows the lava object; the damage comes when the Mulver digs the cell.
class LawaComponent : public BaseFieldComponent {
    MULVER_COMPONENT(LawaComponent, BaseFieldComponent)
public:
    void onCreateAs(MineralType minType) override;
};
