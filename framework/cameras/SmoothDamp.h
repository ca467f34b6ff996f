#pragma once

#include "platform/core/Math.h"

/// One critically damped step from `current` towards `target` over `deltaTime`, reaching it in about
/// `smoothTime` seconds, without a speed limit. `velocity` is the state carried from step to step.
/// A step never overshoots: one that would pass the target stops on it, at rest. No time, no move.
platform::Vec2 smoothDamp(platform::Vec2 current, platform::Vec2 target, platform::Vec2& velocity, float smoothTime,
                          float deltaTime);
