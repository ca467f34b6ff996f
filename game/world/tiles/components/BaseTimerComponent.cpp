/*
 * Moves a tile object from rest through shaking to falling on two timers, while subclasses supply
 * the looks and the landing. onCheckActions starts the shake, the shake timer takes a value from
 * createFalling and starts the fall timer, and that one hands the value to finishAction.
 * isActivated and isFalling record the stage, and both a new shake and a reset to rest cancel the
 * pending timers.
 */
#include "game/world/tiles/components/BaseTimerComponent.h"

#include "game/world/grid/GameWorldHelper.h"
#include "platform/core/Random.h"

MULVER_REGISTER_COMPONENT(BaseTimerComponent)

namespace {
constexpr int FALL_MS = 250;
constexpr int FAST_FALL_MS = 1000;
constexpr int FAST_FALL_VALUE = 100;
// With air two cells below, the next cell comes quickly.
constexpr int SHORT_SHAKE_MIN_MS = 800, SHORT_SHAKE_MAX_MS = 1000;
constexpr int LONG_SHAKE_MIN_MS = 2000, LONG_SHAKE_MAX_MS = 3500;
} // namespace

void BaseTimerComponent::cancelTimers() {
    // The handle is emptied before the timer is destroyed, so calling this again with nothing
    // pending does nothing.
    if (auto timer = std::exchange(fallingThread, {})) timer->destroy();
    if (auto timer = std::exchange(shakeThread, {})) timer->destroy();
}

void BaseTimerComponent::onCreateAs(MineralType minType) {
    resetAnimator();
    // Set before createFirst, because a subclass may choose its picture from activeMinType.
    activeMinType = minType;
    createFirst();
    isActivated = false;
    isFalling = false;
    cancelTimers();
}

void BaseTimerComponent::onDie() {
    stopAllRoutines();
    cancelTimers();
}

void BaseTimerComponent::onCheckActions(MineralType /*minType*/, int fieldX, int fieldY) {
    if (isFalling) return;
    if (!GameWorldHelper::isEmptyForStones(fieldX, fieldY + 1)) {
        if (isActivated || isFalling) onCreateAs(activeMinType);
        return;
    }
    // Already shaking: repeated checks must not restart the wait, or the fall would keep being put
    // off.
    if (isActivated) return;
    if (activeMinType == MineralType::MineralUnknown) activeMinType = GameWorldHelper::getWorld(fieldX, fieldY);
    // With air at both y + 1 and y + 2 the fall ends after about 1050 to 1250 ms (shake plus 250);
    // with only y + 1 empty it takes about 2250 to 3750 ms.
    if (GameWorldHelper::isEmptyForStones(fieldX, fieldY + 2))
        startShakingStone(SHORT_SHAKE_MIN_MS, SHORT_SHAKE_MAX_MS);
    else
        startShakingStone(LONG_SHAKE_MIN_MS, LONG_SHAKE_MAX_MS);
}

void BaseTimerComponent::startShakingStone(int minTimeMs, int maxTimeMs) {
    cancelTimers();
    isActivated = true;
    isFalling = false;
    createShaking();
    startFallingPost(minTimeMs, maxTimeMs);
}

void BaseTimerComponent::startFallingPost(int timeToFallMinMs, int timeToFallMaxMs) {
    const int wait = platform::Random::shared().range(timeToFallMinMs, timeToFallMaxMs);
    shakeThread = later(*this, wait, [](BaseTimerComponent& self) {
        if (!self.isActivated) {
            self.onCreateAs(self.activeMinType);
            return;
        }
        self.isFalling = true;
        self.isActivated = true;
        self.startFallTimer(self.createFalling());
    });
}

void BaseTimerComponent::startFallTimer(int value) {
    if (auto timer = std::exchange(fallingThread, {})) timer->destroy();
    fallingThread = later(*this, FALL_MS, [value](BaseTimerComponent& self) {
        // Set before finishAction, which may write to the grid and so end this component.
        self.wasFinished = true;
        self.finishAction(value);
    });
}

void BaseTimerComponent::startFastFallTimer() {
    if (auto timer = std::exchange(fallingThread, {})) timer->destroy();
    fallingThread = later(*this, FAST_FALL_MS, [](BaseTimerComponent& self) {
        self.wasFinished = true;
        self.finishAction(FAST_FALL_VALUE);
    });
}
