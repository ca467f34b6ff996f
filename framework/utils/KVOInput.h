#pragma once

#include "platform/core/Math.h"

#include <optional>

enum class KVOTouchPhase { Began, Moved, Stationary, Ended };

struct KVOTouch {
    platform::Vec2 position;
    KVOTouchPhase phase = KVOTouchPhase::Began;
};

/// What the framework's utilities ask of the frame's input; the app hands its input over through
/// `KVOUtils::setInput`. Key codes are the platform's key numbers.
class KVOInput {
public:
    virtual ~KVOInput() = default;

    virtual bool keyWentDown(int keyCode) const = 0;
    virtual bool keyWentUp(int keyCode) const = 0;
    /// The first touch of this frame, if any.
    virtual std::optional<KVOTouch> firstTouch() const = 0;
};
