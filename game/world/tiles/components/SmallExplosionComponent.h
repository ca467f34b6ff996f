#pragma once

#include "game/world/tiles/components/ExplosionComponent.h"

/// A wooden holder breaking (105): it plays the small blast and turns into air 1200 ms later.
class SmallExplosionComponent : public ExplosionComponent {
    MULVER_COMPONENT(SmallExplosionComponent, ExplosionComponent)
public:
    void onCreateAs(MineralType minType) override;
};
