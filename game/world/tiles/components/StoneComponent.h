#pragma once

#include "game/world/tiles/components/BaseTimerComponent.h"

/// A stone (44, 45) lying in ground: once the cell below is air it shakes, falls one cell and lands there
/// as a new stone, which goes on falling while there is air below it. While it falls its collider hits a
/// Mulver underneath.
class StoneComponent : public BaseTimerComponent {
    MULVER_COMPONENT(StoneComponent, BaseTimerComponent)
public:
    void createFirst() override;
    void createShaking() override;
    int createFalling() override;
    void finishAction(int value) override;

private:
    void showStone(bool colliderOn);
    void showGroundBehind();
};
