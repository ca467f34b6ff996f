/*
 * Plays clips on a fixed set of tracks and poses the object's parts from them. setAnimation
 * records the rest pose of each part a clip keys and fills a track; advance moves the tracks'
 * times, reports the ends it passes and calls pose. Each pose starts from the rest pose and
 * applies the tracks in order, so nothing carries over from the frame before.
 */
#include "platform/animation/SkeletonAnimation.h"

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"

#include <cmath>

namespace platform {

MULVER_REGISTER_COMPONENT(SkeletonAnimation)

void SkeletonAnimation::describe(Describe<SkeletonAnimation>& d) {
    d.field("animations", &SkeletonAnimation::animations)
        .field("startAnimation", &SkeletonAnimation::startAnimation)
        .field("timeScale", &SkeletonAnimation::timeScale)
        .field("useUnscaledTime", &SkeletonAnimation::useUnscaledTime)
        .handler("clearTracks", &SkeletonAnimation::clearTracks);
}

const AnimationClip* SkeletonAnimation::findAnimation(std::string_view name) const {
    for (const auto& clip : animations)
        if (clip.name == name) return &clip;
    return nullptr;
}

// Must run before a clip is first applied, because it takes the part's present transform as its
// rest pose. A part already known is skipped; recording it again would store an animated pose as
// rest.
void SkeletonAnimation::remember(const AnimationClip& clip) {
    for (const auto& curve : clip.curves) {
        SceneObject* part = curve.path.empty() ? &object() : object().findChild(curve.path);
        // The path is tried with findChild first and then with findDescendant. A curve whose part
        // is not found is passed over.
        if (!part) part = object().findDescendant(curve.path);
        if (!part) continue;
        bool known = false;
        for (const auto& r : rest_) known = known || r.part.get() == part;
        if (!known) rest_.push_back({part, part->localPosition(), part->localRotation(), part->localScale()});
    }
}

TrackEntry* SkeletonAnimation::setAnimation(int track, std::string_view animation, bool loop) {
    if (track < 0 || track >= trackCount) return nullptr;
    const AnimationClip* clip = findAnimation(animation);
    if (!clip) {
        logWarning("no skeletal animation \"" + std::string(animation) + "\" on " + object().name());
        return nullptr;
    }
    remember(*clip);
    tracks_[track] = TrackEntry{clip->name, loop, 1, 0, false};
    started_ = true;
    pose();
    // Points into tracks_, so it must not be used after the track is cleared.
    return &*tracks_[track];
}

void SkeletonAnimation::setEmptyAnimation(int track, float) { clearTrack(track); }

void SkeletonAnimation::clearTrack(int track) {
    if (track < 0 || track >= trackCount) return;
    tracks_[track].reset();
    pose();
}

void SkeletonAnimation::clearTracks() {
    for (auto& t : tracks_) t.reset();
    // Counts as a start, so enabling the component later does not bring startAnimation back.
    started_ = true;
    pose();
}

void SkeletonAnimation::setToSetupPose() {
    for (const auto& r : rest_)
        if (SceneObject* part = r.part.get()) {
            part->setLocalPosition(r.position);
            part->setLocalRotation(r.rotation);
            part->setLocalScale(r.scale);
        }
}

TrackEntry* SkeletonAnimation::current(int track) {
    return track >= 0 && track < trackCount && tracks_[track] ? &*tracks_[track] : nullptr;
}

// Later tracks are applied over earlier ones, so track 1 wins on parts both key. The reset first
// returns parts that no track keys any more to rest.
void SkeletonAnimation::pose() {
    setToSetupPose();
    for (const auto& entry : tracks_)
        if (entry)
            if (const AnimationClip* clip = findAnimation(entry->animation))
                ClipBinding::apply(*clip, ClipBinding::clipTime(*clip, entry->time, entry->loop), object());
}

void SkeletonAnimation::advance(float seconds) {
    const Ref<SkeletonAnimation> self(this);
    for (int track = 0; track < trackCount; ++track) {
        auto& entry = tracks_[track];
        if (!entry) continue;
        const AnimationClip* clip = findAnimation(entry->animation);
        if (!clip) continue;
        const float before = entry->time;
        entry->time += seconds * timeScale * entry->timeScale;
        const float length = clip->length;
        // A loop passes its end when the count of whole passes rises: with length 2, going from
        // 3.9 to 4.1 takes it from 1 to 2. A clip played once passes only on the step that reaches
        // its length, so it is reported once.
        const bool passed = length > 0 && (entry->loop ? std::floor(entry->time / length) > std::floor(before / length)
                                                       : before < length && entry->time >= length);
        if (passed) {
            entry->complete = true;
            if (onComplete) {
                // The callback may replace or clear this track, so it gets a copy of the name. It
                // may also destroy the component, hence the check after it.
                const std::string name = entry->animation;
                onComplete(track, name);
                if (!self) return;
            }
        }
    }
    pose();
}

void SkeletonAnimation::onEnable() {
    if (!started_ && !startAnimation.empty()) setAnimation(0, startAnimation, true);
    started_ = true;
}

void SkeletonAnimation::onUpdate() {
    const auto& time = frameTime();
    advance(useUnscaledTime ? time.unscaledDeltaTime : time.deltaTime);
}

} // namespace platform
