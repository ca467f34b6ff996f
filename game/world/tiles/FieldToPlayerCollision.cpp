/*
 * Turns a hard landing on a tile into a hit on the player and blocks the controls for a moment.
 * onCollisionEnter filters by vertical speed, checkHitCollition scales the hit by impact band, and
 * a timer lifts the block. The block flag is shared by all tiles, while isWaiting belongs to one.
 */
#include "game/world/tiles/FieldToPlayerCollision.h"

#include "framework/threads/KVOSyncThread.h"
#include "game/state/GameController.h"
#include "game/state/RuvOruz.h"
#include "game/world/mulver/Player.h"
#include "platform/core/Numbers.h"
#include "platform/physics/Collision.h"

#include <array>
#include <cmath>

MULVER_REGISTER_COMPONENT(FieldToPlayerCollision)

namespace {

constexpr float HARD_LANDING_SPEED = -8;
constexpr int HIT_PAUSE_MS = 400;

struct ImpactBand {
    int minImpact;
    float factor;
};
// Sorted from the hardest band down, because the first match wins: 12 misses 15, meets 11 and
// gives 0.6.
constexpr std::array<ImpactBand, 3> IMPACT_BANDS{{{15, 1.5f}, {11, 0.6f}, {8, 0.3f}}};

} // namespace

float FieldToPlayerCollision::impactFactor(int valueHit) {
    for (const auto& band : IMPACT_BANDS)
        if (valueHit >= band.minImpact) return band.factor;
    return 0;
}

void FieldToPlayerCollision::onCollisionEnter(const platform::Collision& collision) {
    if (isWaiting) return;
    const float v = collision.relativeVelocity.y;
    if (v > HARD_LANDING_SPEED) return;
    // The fraction is cut off, so -9.7 counts as 9 and takes factor 0.3.
    checkHitCollition(platform::truncToInt(std::fabs(v)));
}

// Both flags are set before the hit, so a second tile touched in the same landing adds no damage.
// With a player speed of -5 and an impact of 10, the hit is 0.3 * 50 = 15.
void FieldToPlayerCollision::checkHitCollition(int valueHit) {
    const float factor = impactFactor(valueHit);
    if (factor <= 0 || isWaiting || RuvOruz::blockControllAfterHit) return;
    isWaiting = true;
    RuvOruz::blockControllAfterHit = true;
    if (GameController* controller = GameController::get())
        if (Player* player = controller->getPlayer())
            player->hitToGround(factor * -(Player::playerSpeedY * float(valueHit)));
    // The Mulver's controls come back even when this tile is gone by then.
    KVOSyncThread::onPostStart(HIT_PAUSE_MS, [self = platform::Ref(this)] {
        RuvOruz::blockControllAfterHit = false;
        if (FieldToPlayerCollision* alive = self.get()) alive->isWaiting = false;
    });
}
