/*
 * Keeps the tweens of one object in a list and steps them once a frame. The static calls find or
 * create the component and add a record; onFrame starts it in a later frame, applies its progress,
 * then advances it, and completes it in the frame after the progress reaches 1. Stopping or
 * finishing only marks a record dead. Removal waits for compact at the end of onFrame, so indexes
 * stay valid while callbacks run, and removed records go to a pool for reuse.
 */
#include "framework/tweening/KVOTween.h"

#include "framework/logging/KVOLogController.h"
#include "framework/tweening/TweenMath.h"
#include "platform/scene/Engine.h"

#include <algorithm>

MULVER_REGISTER_COMPONENT(KVOTween)

using platform::Vec2;

namespace {

// Compared with a squared distance, so targets less than about 0.00001 apart count as equal.
constexpr float kSameTarget = 9.9999994e-11f;

bool movesTheObject(KVOTween::Kind kind) { return kind == KVOTween::Kind::move || kind == KVOTween::Kind::path; }

// Moves and paths both write the position, so they exclude each other whether local or world;
// punches exclude only punches.
bool conflict(const KVOTween::Tween& a, const KVOTween::Tween& b) {
    return (movesTheObject(a.kind) && movesTheObject(b.kind)) ||
           (a.kind == KVOTween::Kind::punchScale && b.kind == KVOTween::Kind::punchScale);
}

// The start value is left out, because the newer tween has not read its own yet.
bool identical(const KVOTween::Tween& a, const KVOTween::Tween& b) {
    return a.kind == b.kind && a.time == b.time && a.isLocal == b.isLocal && a.realTime == b.realTime &&
           (a.to - b.to).dot(a.to - b.to) < kSameTarget && a.pathIdentity == b.pathIdentity &&
           a.onDone.sameAs(b.onDone);
}

} // namespace

KVOTween& KVOTween::on(platform::SceneObject& target) {
    if (auto* existing = target.get<KVOTween>()) return *existing;
    return target.add<KVOTween>();
}

// Takes a record from the pool if there is one, so the fields of its last use must be reset here.
// The returned reference stays valid when the list grows, because the list holds pointers.
KVOTween::Tween& KVOTween::add(Kind kind, float time, bool isLocal, bool realTime, TweenCallback onDone) {
    std::unique_ptr<Tween> record;
    if (pool.empty()) {
        record = std::make_unique<Tween>();
    } else {
        record = std::move(pool.back());
        pool.pop_back();
    }
    Tween& t = *record;
    t.time = time;
    t.kind = kind;
    t.realTime = realTime;
    t.isLocal = isLocal;
    t.onDone = std::move(onDone);
    t.suppliedPath.clear();
    t.pathIdentity = nullptr;
    t.pts.clear();
    t.onUpdate = nullptr;
    t.runningTime = 0;
    t.percentage = 0;
    t.started = false;
    t.dead = false;
    t.createdFrame = platform::frameTime().frameCount;
    tweens.push_back(std::move(record));
    // compact disables the component when the list runs empty, so each new tween has to wake it.
    setEnabled(true);
    return t;
}

void KVOTween::moveTo(platform::SceneObject& target, Vec2 position, float time, bool isLocal, bool ignoreTimeScale,
                      TweenCallback onDone) {
    on(target).add(Kind::move, time, isLocal, ignoreTimeScale, std::move(onDone)).to = position;
}

void KVOTween::movePath(platform::SceneObject& target, std::span<const Vec2> path, float time, bool isLocal,
                        bool ignoreTimeScale, TweenCallback onDone) {
    if (path.size() < 2) {
        KVOLogController::loge("KVOTween.movePath needs at least 2 points");
        return;
    }
    Tween& t = on(target).add(Kind::path, time, isLocal, ignoreTimeScale, std::move(onDone));
    // The points are copied, so the caller's array need not outlive the call; its address is kept
    // only for comparison.
    t.suppliedPath.assign(path.begin(), path.end());
    t.pathIdentity = path.data();
}

void KVOTween::valueTo(platform::SceneObject& target, float from, float to, float time,
                       std::function<void(float)> onUpdate, TweenCallback onDone) {
    Tween& t = on(target).add(Kind::value, time, false, false, std::move(onDone));
    // A number travels in the x component, with y unused.
    t.from = {from, 0};
    t.to = {to, 0};
    t.onUpdate = std::move(onUpdate);
}

void KVOTween::punchScale(platform::SceneObject& target, Vec2 amount, float time) {
    on(target).add(Kind::punchScale, time, false, false, {}).to = amount;
}

// The records stay in the list until the next compact, but isTweening ignores them at once.
void KVOTween::stop(platform::SceneObject* target, bool includeChildren) {
    if (!target) return;
    if (auto* component = target->get<KVOTween>())
        for (auto& t : component->tweens) t->dead = true;
    if (includeChildren)
        for (std::size_t i = 0; i < target->childCount(); ++i) stop(&target->child(i), true);
}

bool KVOTween::isTweening(const platform::SceneObject* target) {
    const auto* component = target ? target->get<KVOTween>() : nullptr;
    return component &&
           std::any_of(component->tweens.begin(), component->tweens.end(), [](const auto& t) { return !t->dead; });
}

Vec2 KVOTween::currentPosition(bool isLocal) const { return isLocal ? object().localPosition() : object().position(); }

void KVOTween::place(Vec2 position, bool isLocal) {
    if (isLocal)
        object().setLocalPosition(position);
    else
        object().setPosition(position);
}

// Called as a tween starts, so only tweens already running can be replaced. With a move to (5, 0)
// under way, a new move to (9, 0) kills it and goes on from the current position, while a second
// equal move to (5, 0) is dropped itself. The first conflict found settles the matter.
void KVOTween::resolveConflicts(Tween& tween) {
    // While a value tween lives here, nothing replaces anything.
    if (tween.kind == Kind::value ||
        std::any_of(tweens.begin(), tweens.end(), [](const auto& t) { return !t->dead && t->kind == Kind::value; }))
        return;
    for (auto& other : tweens) {
        Tween& r = *other;
        if (&r == &tween || r.dead || !r.started || !conflict(r, tween)) continue;
        // The running one goes on if the new one is the same tween again; otherwise the new one replaces it.
        if (identical(r, tween))
            tween.dead = true;
        else
            r.dead = true;
        return;
    }
}

// Start values are read here and not when the tween was added, so it sets out from where the
// object is now. The real-time mark is also taken here, which keeps the waiting time out of the
// progress.
void KVOTween::start(Tween& tween) {
    resolveConflicts(tween);
    if (tween.dead) return;
    switch (tween.kind) {
    case Kind::punchScale: tween.from = object().localScale(); break;
    case Kind::path: tween.pts = TweenMath::buildPath(currentPosition(tween.isLocal), tween.suppliedPath); break;
    case Kind::move: tween.from = currentPosition(tween.isLocal); break;
    case Kind::value: break;
    }
    tween.lastRealTime = platform::frameTime().realtimeSinceStartup;
    tween.started = true;
}

void KVOTween::apply(const Tween& tween, float percentage) {
    const float clamped = std::clamp(percentage, 0.f, 1.f);
    switch (tween.kind) {
    case Kind::move:
        // At exactly 1 the target itself is used, so no rounding error remains in the final
        // position.
        place(percentage == 1 ? tween.to : tween.from + (tween.to - tween.from) * clamped, tween.isLocal);
        break;
    case Kind::path: place(TweenMath::interpPath(tween.pts, clamped), tween.isLocal); break;
    case Kind::punchScale: object().setLocalScale(tween.from + TweenMath::punchOffset(tween.to, percentage)); break;
    case Kind::value: break;
    }
}

void KVOTween::advance(Tween& tween) {
    const auto& clock = platform::frameTime();
    if (tween.realTime) {
        tween.runningTime += float(clock.realtimeSinceStartup - tween.lastRealTime);
        tween.lastRealTime = clock.realtimeSinceStartup;
    } else {
        tween.runningTime += clock.deltaTime;
    }
    // A time of zero or less gives 1 at once: the tween shows its start value in this frame and
    // completes in the next. With a time of 1 and frames of 0.25, it is applied at 0, 0.25, 0.5
    // and 0.75, and completes in the fifth frame.
    tween.percentage = tween.time > 0 ? tween.runningTime / tween.time : 1.f;
}

void KVOTween::complete(Tween& tween) {
    tween.percentage = TweenMath::finalPercentage(tween.percentage);
    apply(tween, tween.percentage);
    if (tween.kind == Kind::value && tween.onUpdate) {
        auto update = tween.onUpdate;
        update(tween.from.x + (tween.to.x - tween.from.x) * tween.percentage);
    }
    // Marked before the callback, so an isTweening call inside onDone no longer counts this tween.
    tween.dead = true;
    if (auto done = tween.onDone) done();
}

void KVOTween::onFrame() {
    const auto frame = platform::frameTime().frameCount;
    // A callback may destroy this component, so the reference is tested after each tween before
    // members are used again.
    const platform::Ref<KVOTween> self(this);
    // Callbacks may add tweens here; those wait for the next frame anyway.
    const std::size_t count = tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween& tween = *tweens[i];
        if (tween.dead) continue;
        if (!tween.started) {
            if (frame <= tween.createdFrame) continue;
            start(tween);
            if (tween.dead) continue;
        }
        try {
            // This is the progress reached in the previous frame, since advance runs after apply.
            if (tween.percentage < 1) {
                apply(tween, tween.percentage);
                if (tween.kind == Kind::value && tween.onUpdate) {
                    auto update = tween.onUpdate;
                    update(tween.from.x + (tween.to.x - tween.from.x) * std::clamp(tween.percentage, 0.f, 1.f));
                }
                advance(tween);
            } else {
                complete(tween);
            }
        } catch (...) {
            // A throwing callback ends only its own tween; the loop goes on with the rest.
            tween.dead = true;
            KVOLogController::logexc(std::current_exception(), "KVOTween.onFrame " + object().name());
        }
        if (!self) return;
    }
    compact();
}

void KVOTween::compact() {
    // Runs backwards, so erasing an entry does not shift those still to be visited.
    for (std::size_t i = tweens.size(); i-- > 0;) {
        if (!tweens[i]->dead) continue;
        auto record = std::move(tweens[i]);
        tweens.erase(tweens.begin() + std::ptrdiff_t(i));
        // Emptied before pooling, so whatever the functions captured is released now and not at
        // the next reuse.
        record->onUpdate = nullptr;
        record->onDone = {};
        pool.push_back(std::move(record));
    }
    if (tweens.empty()) setEnabled(false);
}
