#pragma once

#include "platform/animation/AnimationClip.h"
#include "platform/scene/Component.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// What plays on one track of a skeletal animation.
struct TrackEntry {
    std::string animation;
    bool loop = false;
    float timeScale = 1;
    /// Seconds played, time scales included.
    float time = 0;
    bool complete = false;
};

/// Part-based animation of a model: the model's parts are named descendants (usually with sprites), and each
/// named animation keys their position, rotation and scale. Track 0 plays the body of the motion; track 1,
/// when set, overrides every part it keys. Parts no track keys rest in the pose they had when first animated.
class SkeletonAnimation : public Component {
    MULVER_COMPONENT(SkeletonAnimation, Component)
public:
    static constexpr int trackCount = 2;
    static void describe(Describe<SkeletonAnimation>& d);

    std::vector<AnimationClip> animations;
    /// Started on track 0, looping, when first enabled.
    std::string startAnimation;
    float timeScale = 1;
    bool useUnscaledTime = false;
    /// Called when a track's animation reaches its end (each pass, when looping).
    std::function<void(int track, const std::string& animation)> onComplete;

    /// Starts `animation` on `track` from its start; null (and a warning) when there is no such animation.
    TrackEntry* setAnimation(int track, std::string_view animation, bool loop);
    /// Empties `track`; the parts it keyed go back to rest when no other track keys them.
    void setEmptyAnimation(int track, float mixDuration = 0);
    void clearTrack(int track);
    void clearTracks();
    /// Puts every part animated so far back in its rest pose.
    void setToSetupPose();
    TrackEntry* current(int track);
    const AnimationClip* findAnimation(std::string_view name) const;
    void advance(float seconds);

    void onEnable() override;
    void onUpdate() override;

private:
    struct Rest {
        Ref<SceneObject> part;
        Vec2 position;
        float rotation;
        Vec2 scale;
    };
    void remember(const AnimationClip& clip);
    void pose();

    std::array<std::optional<TrackEntry>, trackCount> tracks_;
    std::vector<Rest> rest_;
    bool started_ = false;
};

} // namespace platform
