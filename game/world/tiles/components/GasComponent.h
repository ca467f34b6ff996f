#pragma once

#include "game/world/tiles/components/BaseFieldComponent.h"

/// Gas (42, 43): shows the gas object; the damage comes when the Mulver digs the cell.
class GasComponent : public BaseFieldComponent {
    MULVER_COMPONENT(GasComponent, BaseFieldComponent)
public:
    void onCreateAs(MineralType minType) override;
};
