#pragma once

#include "game/world/tiles/components/BaseFieldComponent.h"

/// A wooden holder (47): it stands while the cell below holds something and breaks (105) as soon as that
/// cell empties. A stone above it falls only once its cell is air.
class WoodenHolderComponent : public BaseFieldComponent {
    MULVER_COMPONENT(WoodenHolderComponent, BaseFieldComponent)
public:
    bool isAvailable = true;

    void onCreateAs(MineralType minType) override;
    void onCheckActions(MineralType minType, int fieldX, int fieldY) override;
};
