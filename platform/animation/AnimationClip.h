#pragma once

#include "platform/core/Math.h"
#include "platform/scene/FieldTraits.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class SceneObject;
class Component;

/// What a curve of a clip drives on its target object.
enum class AnimatedProperty { Position, Scale, Rotation, Color, Alpha, Sprite, Active };

struct Keyframe {
    float time = 0;
    std::array<float, 4> value{};
    /// The sprite name of a sprite frame.
    std::string sprite;
};

/// One property of one object over time. Values between keys are linear, or held when `stepped`;
/// sprite frames and the active flag are always held.
struct AnimationCurve {
    /// The target, as a path of child names from the animated object (else the first descendant of that
    /// name); empty is the object itself.
    std::string path;
    AnimatedProperty property = AnimatedProperty::Position;
    bool stepped = false;
    std::vector<Keyframe> keys;

    /// The value at `time` (clamped to the first and last key); for sprite curves, `sprite` names the frame.
    Keyframe sample(float time) const;
};

/// A named handler called when playback passes `time`.
struct ClipEvent {
    float time = 0;
    std::string handler;
};

/// Keyframed animation as data. Content writes a clip in one line, its parts separated by "|":
///   "walk 0.6 loop | body:position 0=0,0 0.3=0,0.05 0.6=0,0 | :sprite 0=mulver/walk1 0.3=mulver/walk2
///    | wheel:rotation 0=0 0.6=-360 | :alpha step 0=1 0.5=0 | @0.3 onStep"
/// The head is the name, the length in seconds and "loop" or "once". A curve is "path:property", an optional
/// "step", then keys "time=value" with components separated by commas (position and scale x,y; rotation in
/// degrees; color r,g,b,a; alpha; sprite a sprite name; active 0 or 1). "@time handler" is an event.
struct AnimationClip {
    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<AnimationCurve> curves;
    std::vector<ClipEvent> events;

    /// Parses the one-line form; throws ContentError naming the problem.
    static AnimationClip parse(std::string_view text);
};

template <>
struct FieldTraits<AnimationClip> {
    static void parse(AnimationClip& value, std::string_view text, FieldReader& reader, Component&);
    static void copy(const AnimationClip& from, AnimationClip& to, const CloneMap&) { to = from; }
};

/// Applies clips to an object tree: targets are found by path once and kept weakly.
class ClipBinding {
public:
    /// Samples every curve of `clip` at `time` onto `root`'s tree.
    static void apply(const AnimationClip& clip, float time, SceneObject& root);
    /// Calls the events with from < time <= to on the first of `root`'s components with that handler;
    /// a pass that starts the clip passes a negative `from`.
    static void fireEvents(const AnimationClip& clip, float from, float to, SceneObject& root);
    /// The time within the clip after playing `elapsed` seconds: wrapped when looping, else clamped.
    static float clipTime(const AnimationClip& clip, float elapsed, bool loop);
};

} // namespace platform
