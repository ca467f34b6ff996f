#pragma once

#include "game/world/tiles/components/BaseFieldComponent.h"

/// Indestructible rock (46) as a component: the tile's ground shows the rock picture. Tiles show 46
/// themselves and never attach it.
class ImmortalBaseComponent : public BaseFieldComponent {
    MULVER_COMPONENT(ImmortalBaseComponent, BaseFieldComponent)
public:
    void onCreateAs(MineralType minType) override;
};

/// Belongs to no code and does nothing.
class HardFieldComponent : public BaseFieldComponent {
    MULVER_COMPONENT(HardFieldComponent, BaseFieldComponent)
public:
    void onCreateAs(MineralType /*minType*/) override {}
};

/// Belongs to no code and does nothing.
class HardFieldBrokenComponent : public BaseFieldComponent {
    MULVER_COMPONENT(HardFieldBrokenComponent, BaseFieldComponent)
public:
    void onCreateAs(MineralType /*minType*/) override {}
};
