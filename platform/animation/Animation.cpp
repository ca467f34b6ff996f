/*
 * Plays one clip of a list by index, with -1 meaning that none plays. play applies the first frame
 * and fires the events at time 0 at once; each update then advances the clock, poses the object
 * and fires the events just passed. Sampling and event calls are left to ClipBinding.
 */
#include "platform/animation/Animation.h"

#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"

#include <cmath>

namespace platform {

MULVER_REGISTER_COMPONENT(Animation)

void Animation::describe(Describe<Animation>& d) {
    d.field("clips", &Animation::clips)
        .field("defaultClip", &Animation::defaultClip)
        .field("playAutomatically", &Animation::playAutomatically)
        .field("wrapMode", &Animation::wrapMode)
        .field("speed", &Animation::speed)
        .field("useUnscaledTime", &Animation::useUnscaledTime)
        .handler("play", &Animation::playDefault)
        .handler("stop", &Animation::stop);
}

bool Animation::play(std::string_view clip) {
    for (std::size_t i = 0; i < clips.size(); ++i)
        if (clips[i].name == clip) {
            playing_ = int(i);
            elapsed_ = 0;
            // An explicit play before the first enable counts as the start, so onEnable will not
            // replace it with the default clip.
            started_ = true;
            ClipBinding::apply(clips[i], 0, object());
            // Starting from -1 includes events at time 0, which the open lower bound would
            // otherwise skip.
            ClipBinding::fireEvents(clips[i], -1, 0, object());
            return true;
        }
    return false;
}

void Animation::stop() { playing_ = -1; }

bool Animation::isPlaying(std::string_view clip) const { return playing_ >= 0 && clips[playing_].name == clip; }

void Animation::onEnable() {
    if (!started_ && playAutomatically && !clips.empty()) play();
    // Set even when nothing was played, so enabling the object again never starts the default
    // clip.
    started_ = true;
}

void Animation::onUpdate() {
    const auto& time = frameTime();
    advance(useUnscaledTime ? time.unscaledDeltaTime : time.deltaTime);
}

void Animation::advance(float seconds) {
    if (playing_ < 0) return;
    const int index = playing_;
    const AnimationClip& clip = clips[index];
    const float previous = elapsed_;
    elapsed_ += seconds * speed;
    const float length = clip.length;
    const WrapMode mode = wrapMode == WrapMode::Default ? (clip.loop ? WrapMode::Loop : WrapMode::Once) : wrapMode;
    float at = 0;
    switch (mode) {
    case WrapMode::Loop: at = ClipBinding::clipTime(clip, elapsed_, true); break;
    case WrapMode::PingPong: {
        // One cycle is there and back: with length 1 and elapsed 1.3 the phase is 1.3 and the clip
        // is shown at 2 - 1.3 = 0.7.
        const float phase = length > 0 ? std::fmod(elapsed_, 2 * length) : 0;
        at = phase <= length ? phase : 2 * length - phase;
        break;
    }
    default: at = std::min(elapsed_, length); break;
    }
    ClipBinding::apply(clip, at, object());
    if (length > 0 && mode != WrapMode::PingPong) {
        // The step crossed the end of a loop. With length 0.6, going from 0.5 to 0.7 fires the
        // events in (0.5, 0.6] and then those from the start up to 0.1.
        if (mode == WrapMode::Loop && std::floor(previous / length) != std::floor(elapsed_ / length)) {
            ClipBinding::fireEvents(clip, previous - std::floor(previous / length) * length, length, object());
            ClipBinding::fireEvents(clip, -1, at, object());
        } else {
            // Past the end of a held clip, from and at both equal length, so events at the end do
            // not fire again.
            const float from = mode == WrapMode::Loop ? previous - std::floor(previous / length) * length : previous;
            ClipBinding::fireEvents(clip, std::min(from, length), at, object());
        }
    }
    // An event handler may have called play. Another clip changes playing_, and replaying this one
    // sets elapsed_ back to 0, so neither is stopped here.
    if (mode == WrapMode::Once && elapsed_ >= length && playing_ == index) playing_ = -1;
}

} // namespace platform
