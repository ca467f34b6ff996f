#pragma once

#include "platform/core/Math.h"

#include <span>
#include <vector>

/// The formulas of the tweens: the punch curve and the smooth path through given points.
struct TweenMath {
    /// A decaying wobble: 0 at 0 and at 1.
    static float punch(float amplitude, float value);
    /// Every component of `amount` through the punch, its sign kept.
    static platform::Vec2 punchOffset(platform::Vec2 amount, float value);
    /// The control points of a path from `start` through `path` (at least 2 points), with one extra point
    /// at each end; a closed path wraps its ends around.
    static std::vector<platform::Vec2> buildPath(platform::Vec2 start, std::span<const platform::Vec2> path);
    /// A point of the uniform Catmull-Rom curve through the control points, `t` from 0 to 1.
    static platform::Vec2 interpPath(std::span<const platform::Vec2> pts, float t);
    static float finalPercentage(float percentage) { return percentage > 0.5f ? 1.f : 0.f; }
};
