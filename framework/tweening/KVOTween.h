#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "framework/tweening/TweenCallback.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

/// Animates one scene object: moves it to a point or along a smooth path, feeds a number into a callback or
/// punches its scale. Added to the target on first use, it holds all tweens of that object and runs per frame
/// only while it has some. A tween starts in the frame after it was added and ends exactly at its target.
class KVOTween : public KVOBehaviour {
    MULVER_COMPONENT(KVOTween, KVOBehaviour)
public:
    enum class Kind { move = 0, path = 1, value = 2, punchScale = 3 };

    struct Tween {
        Kind kind = Kind::move;
        bool isLocal = false;
        bool realTime = false;
        bool started = false;
        bool dead = false;
        float time = 0;
        float runningTime = 0;
        float percentage = 0;
        double lastRealTime = 0;
        std::uint64_t createdFrame = 0;
        platform::Vec2 from;
        /// The target; the punch amount of a punch.
        platform::Vec2 to;
        std::vector<platform::Vec2> suppliedPath;
        /// The caller's array the path came from: identical paths are the same array, not equal contents.
        const void* pathIdentity = nullptr;
        std::vector<platform::Vec2> pts;
        std::function<void(float)> onUpdate;
        TweenCallback onDone;
    };

    static void moveTo(platform::SceneObject& target, platform::Vec2 position, float time, bool isLocal = false,
                       bool ignoreTimeScale = false, TweenCallback onDone = {});
    /// Needs at least 2 points; fewer is an error and adds nothing.
    static void movePath(platform::SceneObject& target, std::span<const platform::Vec2> path, float time,
                         bool isLocal = false, bool ignoreTimeScale = false, TweenCallback onDone = {});
    /// Always on scaled time.
    static void valueTo(platform::SceneObject& target, float from, float to, float time,
                        std::function<void(float)> onUpdate, TweenCallback onDone = {});
    /// A decaying wobble of the local scale that returns to the start, on scaled time.
    static void punchScale(platform::SceneObject& target, platform::Vec2 amount, float time);
    /// Kills the target's tweens (and its descendants' with `includeChildren`); their `onDone` never comes.
    static void stop(platform::SceneObject* target, bool includeChildren = false);
    static bool isTweening(const platform::SceneObject* target);

    void onFrame() override;

private:
    static KVOTween& on(platform::SceneObject& target);
    Tween& add(Kind kind, float time, bool isLocal, bool realTime, TweenCallback onDone);
    void start(Tween& tween);
    void resolveConflicts(Tween& tween);
    void apply(const Tween& tween, float percentage);
    void advance(Tween& tween);
    void complete(Tween& tween);
    void compact();
    platform::Vec2 currentPosition(bool isLocal) const;
    void place(platform::Vec2 position, bool isLocal);

    std::vector<std::unique_ptr<Tween>> tweens;
    std::vector<std::unique_ptr<Tween>> pool;
};
