#pragma once

#include "game/world/tiles/components/BaseFieldComponent.h"

/// Something that shakes and then falls one cell when the cell below it is air: resting, shaking, falling,
/// finished. Filling the cell below while it shakes puts it back to rest.
class BaseTimerComponent : public BaseFieldComponent {
    MULVER_COMPONENT(BaseTimerComponent, BaseFieldComponent)
public:
    bool isActivated = false;
    bool isFalling = false;
    bool wasFinished = false;
    std::shared_ptr<KVOSyncThread> fallingThread;
    std::shared_ptr<KVOSyncThread> shakeThread;

    void onCheckActions(MineralType minType, int fieldX, int fieldY) override;
    void onCreateAs(MineralType minType) override;
    void onDie() override;

    /// Shakes for a random time in [minTimeMs, maxTimeMs), then falls.
    void startShakingStone(int minTimeMs, int maxTimeMs);
    void startFallingPost(int timeToFallMinMs, int timeToFallMaxMs);
    void startFallTimer(int value);
    void startFastFallTimer();

    virtual void createFirst() = 0;
    virtual void createShaking() = 0;
    virtual int createFalling() = 0;
    virtual void finishAction(int value) = 0;

private:
    void cancelTimers();
};
