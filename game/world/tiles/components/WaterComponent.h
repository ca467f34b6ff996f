#pragma once

#include "game/world/tiles/components/BaseFieldComponent.h"

/// Water (48): shows the water object when the template has one.
class WaterComponent : public BaseFieldComponent {
    MULVER_COMPONENT(WaterComponent, BaseFieldComponent)
public:
    void onCreateAs(MineralType minType) override;
};
