/*
 * Computes the punch wobble and the smooth path curve. buildPath must prepare the points for
 * interpPath, which needs a neighbour on both sides of every section.
 */
#include "framework/tweening/TweenMath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using platform::Vec2;

namespace {

constexpr float kSamePoint = 9.9999994e-11f;

float squaredDistance(Vec2 a, Vec2 b) { return (a - b).dot(a - b); }

} // namespace

float TweenMath::punch(float amplitude, float value) {
    // At 1 the formula alone would leave about 0.00085 of the amplitude, so the end is set to
    // zero.
    if (value == 0 || value == 1) return 0;
    constexpr float period = 0.3f;
    return amplitude * std::pow(2.f, -10 * value) * std::sin(value * (2 * std::numbers::pi_v<float>) / period);
}

Vec2 TweenMath::punchOffset(Vec2 amount, float value) {
    auto signedPunch = [value](float c) { return c == 0 ? 0.f : c > 0 ? punch(c, value) : -punch(-c, value); };
    return {signedPunch(amount.x), signedPunch(amount.y)};
}

std::vector<Vec2> TweenMath::buildPath(Vec2 start, std::span<const Vec2> path) {
    const std::size_t n = path.size();
    std::vector<Vec2> pts;
    if (n < 2) return pts;
    if (squaredDistance(start, path[0]) < kSamePoint) {
        pts.resize(n + 2);
        std::copy(path.begin(), path.end(), pts.begin() + 1);
    } else {
        pts.resize(n + 3);
        pts[1] = start;
        std::copy(path.begin(), path.end(), pts.begin() + 2);
    }
    const std::size_t last = pts.size() - 1;
    // Each end point is mirrored outwards: start (0, 0) with path (1, 0), (2, 0) gives x values
    // -1, 0, 1, 2, 3.
    pts[0] = pts[1] + (pts[1] - pts[2]);
    pts[last] = pts[last - 1] + (pts[last - 1] - pts[last - 2]);
    if (squaredDistance(pts[1], pts[last - 1]) < kSamePoint) {
        pts[0] = pts[last - 2];
        pts[last] = pts[2];
    }
    return pts;
}

Vec2 TweenMath::interpPath(std::span<const Vec2> pts, float t) {
    if (pts.size() < 4) return pts.empty() ? Vec2{} : pts.front();
    const int sections = int(pts.size()) - 3;
    float u = t * float(sections);
    // At t = 1 the floor lies one section too far. With five points u is 2, i is held at 1, and u
    // becomes 1, which yields pts[3], the path's last real point.
    const int i = std::clamp(int(std::floor(u)), 0, int(pts.size()) - 4);
    u -= float(i);
    const Vec2 a = pts[i], b = pts[i + 1], c = pts[i + 2], d = pts[i + 3];
    return ((-a + b * 3 - c * 3 + d) * (u * u * u) + (a * 2 - b * 5 + c * 4 - d) * (u * u) + (-a + c) * u + b * 2) *
           0.5f;
}
