#pragma once

#include "platform/animation/AnimationClip.h"
#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace platform {

enum class WrapMode {
    /// As the clip says: looping or once.
    Default,
    Once,
    Loop,
    PingPong,
    /// Plays once and holds the last frame, still playing.
    ClampForever,
};

/// Plays one named clip at a time on its object.
class Animation : public Component {
    MULVER_COMPONENT(Animation, Component)
public:
    static void describe(Describe<Animation>& d);

    std::vector<AnimationClip> clips;
    /// Played when the object is first enabled, when `playAutomatically`.
    std::string defaultClip;
    bool playAutomatically = true;
    WrapMode wrapMode = WrapMode::Default;
    float speed = 1;
    bool useUnscaledTime = false;

    /// Plays `clip` from its start, stopping any other; false when there is no such clip.
    bool play(std::string_view clip);
    bool play() { return play(defaultClip.empty() && !clips.empty() ? clips.front().name : defaultClip); }
    void playDefault() { play(); }
    void stop();
    bool isPlaying() const { return playing_ >= 0; }
    bool isPlaying(std::string_view clip) const;
    /// Seconds into the clip playing.
    float time() const { return elapsed_; }
    void advance(float seconds);

    void onEnable() override;
    void onUpdate() override;

private:
    int playing_ = -1;
    float elapsed_ = 0;
    bool started_ = false;
};

} // namespace platform
