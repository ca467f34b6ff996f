#include "framework/cameras/KVOCamera2DFollow.h"

#include "framework/cameras/SmoothDamp.h"
#include "platform/scene/Engine.h"

#include <algorithm>

MULVER_REGISTER_COMPONENT(KVOCamera2DFollow)

using platform::Vec2;

namespace {

Vec2 moveTowardsZero(Vec2 v, float maxDelta) {
    const float length = v.length();
    return length <= maxDelta || length == 0 ? Vec2{} : v - v * (maxDelta / length);
}

} // namespace

void KVOCamera2DFollow::describe(platform::Describe<KVOCamera2DFollow>& d) {
    d.field("target", &KVOCamera2DFollow::target)
        .field("damping", &KVOCamera2DFollow::damping)
        .field("lookAheadFactor", &KVOCamera2DFollow::lookAheadFactor)
        .field("lookAheadReturnSpeed", &KVOCamera2DFollow::lookAheadReturnSpeed)
        .field("lookAheadMoveThreshold", &KVOCamera2DFollow::lookAheadMoveThreshold)
        .field("offset", &KVOCamera2DFollow::offset)
        .field("lockX", &KVOCamera2DFollow::lockX)
        .field("maxY", &KVOCamera2DFollow::maxY);
}

void KVOCamera2DFollow::onStarted() {
    if (!target) return;
    m_LastTargetPosition = target->position();
    object().setParent(nullptr, true);
}

void KVOCamera2DFollow::showPlayerPosRightNow() {
    if (!target) return;
    m_LastTargetPosition = target->position();
    object().setPosition(m_LastTargetPosition);
}

void KVOCamera2DFollow::step() {
    if (!target) return;
    const float deltaTime = platform::frameTime().deltaTime;
    const Vec2 followed = target->position();
    const float dx = followed.x - m_LastTargetPosition.x;
    if (std::abs(dx) > lookAheadMoveThreshold)
        m_LookAheadPos = Vec2{lookAheadFactor * (dx < 0 ? -1.f : 1.f), 0};
    else
        m_LookAheadPos = moveTowardsZero(m_LookAheadPos, deltaTime * lookAheadReturnSpeed);
    const Vec2 aim = followed + m_LookAheadPos + offset;
    const Vec2 next = smoothDamp(object().position(), aim, m_CurrentVelocity, damping, deltaTime);
    object().setPosition({lockX ? 0 : next.x, std::min(next.y, maxY)});
    m_LastTargetPosition = followed;
}
