/*
 * Shows and hides an object through its scale and plays tweens on it that ignore the time scale.
 * `reset` is the common resting state, with scale 0 and no pending routine, and the play methods
 * start from there or from a running tween.
 */
#include "framework/gui/widgets/KVOShowScript.h"

#include "framework/threads/KVOThread.h"
#include "platform/scene/Engine.h"
#include "platform/ui/TweenColor.h"
#include "platform/ui/TweenScale.h"

MULVER_REGISTER_COMPONENT(KVOShowScript)
MULVER_REGISTER_COMPONENT(TulvoShowScript)

namespace {

// Reuses the object's tween of this type, or adds one. Fade-in and bouncing share one
// `TweenScale`, so each setting is written every time; otherwise a fade-in after a bounce would
// keep the ping-pong style.
template <class T>
T& realTimeTween(platform::SceneObject& object, float duration, platform::TweenStyle style) {
    T* tween = object.get<T>();
    if (!tween) tween = &object.add<T>();
    tween->duration = duration;
    tween->delay = 0;
    tween->curve = platform::TweenCurve::Linear;
    tween->style = style;
    tween->ignoreTimeScale = true;
    return *tween;
}

/// Shows the object at full scale and plays `T` there and back between the values for ever, on real time.
template <class T, class Value>
void playPingPong(platform::SceneObject& object, Value from, Value to, float time) {
    object.setActive(true);
    // After `reset` the scale is 0, and a colour tween does not change it, so a pulse would stay
    // unseen without this.
    object.setLocalScale({1, 1});
    auto& tween = realTimeTween<T>(object, time, platform::TweenStyle::PingPong);
    tween.from = from;
    tween.to = to;
    tween.playForward();
    tween.resetToBeginning();
}

} // namespace

void KVOShowScript::reset() {
    stopAllRoutines();
    // Switched off before the scale is set, as a running tween would write over the 0.
    if (auto* tween = object().get<platform::TweenScale>()) tween->setEnabled(false);
    object().setLocalScale({0, 0});
}

void KVOShowScript::hideObj() {
    reset();
    object().setActive(false);
}

void KVOShowScript::showObj() {
    reset();
    // The object is active but still at scale 0, so it becomes visible only with a play.
    object().setActive(true);
}

void KVOShowScript::playFadeIn(RunOnThread endDelegate) {
    object().setActive(true);
    auto& tween = realTimeTween<platform::TweenScale>(object(), 0.5f, platform::TweenStyle::Once);
    tween.from = {0, 0};
    tween.to = {1, 1};
    tween.playForward();
    tween.resetToBeginning();
    // The callback runs on its own timer, not on the tween's end: 500 has to stay in step with the
    // duration of 0.5 above.
    if (endDelegate) KVOThread::onPostStart(this, 500, std::move(endDelegate));
}

void KVOShowScript::playBouncing(platform::Vec2 from, platform::Vec2 to, float time) {
    playPingPong<platform::TweenScale>(object(), from, to, time);
}

void KVOShowScript::playPulsing(platform::Color startColor, platform::Color endColor, float time) {
    playPingPong<platform::TweenColor>(object(), startColor, endColor, time);
}
