#include "framework/cameras/SmoothDamp.h"

#include <algorithm>

using platform::Vec2;

Vec2 smoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime) {
    // Without time nothing moves; the formula would only add rounding.
    if (deltaTime <= 0) return current;
    const float omega = 2 / std::max(smoothTime, 0.0001f);
    const float x = omega * deltaTime;
    const float k = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vec2 change = current - target;
    const Vec2 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * k;
    Vec2 next = target + (change + temp) * k;
    if ((target - current).dot(next - target) > 0) {
        next = target;
        velocity = {};
    }
    return next;
}
