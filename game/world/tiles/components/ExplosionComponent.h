#pragma once

#include "game/world/tiles/components/BaseFieldComponent.h"

/// A cell blown up by a bomb (104): it plays the blast and turns into air 800 ms later.
class ExplosionComponent : public BaseFieldComponent {
    MULVER_COMPONENT(ExplosionComponent, BaseFieldComponent)
public:
    void onCreateAs(MineralType minType) override;

protected:
    /// Clears `code` to air after `delayMs` in whatever cell the tile shows then, unless something else was
    /// written there meanwhile; the clearing outlives the component. Plays effect `effect` meanwhile.
    void blast(MineralType code, int delayMs, int effect);
};
