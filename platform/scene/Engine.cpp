/*
 * Runs the frame loop and owns the scenes, the routines and the objects waiting to be freed.
 * Components enter through enlist and queueStart; runFrame then starts them, calls their hooks by
 * execution order, and steps routines between physics and the frame hooks. Since hooks may create,
 * destroy or stop nearly anything, the loops work on copies, fixed counts or Refs, and removal
 * from lists is put off until a pass is over. Destroyed objects stay in memory until
 * freeDestroyed, and a requested scene load waits for the next frame.
 */
#include "platform/scene/Engine.h"

#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>

namespace platform {
namespace {

Engine* currentEngine = nullptr;
constexpr int kHookCount = 3;
// Enough for the longest frame at time scale 1: a delta of 0.25 plus a carry of up to 0.02 makes
// 0.27, which holds 13 steps of 0.02.
constexpr int kMaxPhysicsStepsPerFrame = 13;

std::uint8_t hookBit(int hook) { return std::uint8_t(1u << hook); }

} // namespace

// The first engine stays current; one made while it exists does not replace it.
Engine::Engine() : kept_(std::make_unique<Scene>(-1, "Kept")) {
    if (!currentEngine) currentEngine = this;
}

// The order matters: objects are destroyed and freed first, then the remaining coroutine frames,
// and currentEngine is cleared last so that code run during the teardown can still reach
// Engine::current(). The loop in destroyAll depends on destroy() taking the root out of roots_.
Engine::~Engine() {
    auto destroyAll = [](Scene& scene) {
        while (!scene.roots_.empty()) scene.roots_.back()->destroy();
    };
    for (auto& scene : scenes_) destroyAll(*scene);
    destroyAll(*kept_);
    freeDestroyed();
    for (auto& routine : routines_)
        if (routine.handle) routine.handle.destroy();
    routines_.clear();
    if (currentEngine == this) currentEngine = nullptr;
}

Engine& Engine::current() {
    if (!currentEngine) throw std::logic_error("no engine");
    return *currentEngine;
}

bool Engine::exists() { return currentEngine != nullptr; }

// Rethrows the stored exception to learn its type. The component may be null, as for timer stages
// or a routine whose host is gone; the message then names just the hook.
void Engine::reportHookError(const char* hook, const Component* component, const std::exception_ptr& error) {
    std::string where = hook;
    if (component && component->isAlive()) {
        where += " of " + component->classInfo().name;
        if (&component->object()) where += " on \"" + component->object().name() + "\"";
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) { log(LogLevel::Exception, where + ": " + e.what()); } catch (...) {
        log(LogLevel::Exception, where + ": unknown exception");
    }
}

std::uint64_t Engine::addTimerStage(FrameCallback callback) {
    timerStages_.emplace_back(nextStageId_, std::move(callback));
    return nextStageId_++;
}

void Engine::removeTimerStage(std::uint64_t id) {
    std::erase_if(timerStages_, [id](auto& entry) { return entry.first == id; });
}

void Engine::addModule(EngineModule& module) { modules_.push_back(&module); }
void Engine::removeModule(EngineModule& module) { std::erase(modules_, &module); }

// Adds the component to the list of each hook in its hooks_ mask. The listed_ mask records where
// it already stands, so enlisting twice does not make a hook run twice per frame. runHook clears
// the bit when it drops the entry.
void Engine::enlist(Component& c) {
    const int order = c.classInfo().executionOrder;
    for (int hook = 0; hook < kHookCount; ++hook) {
        const auto bit = hookBit(hook);
        if ((c.hooks_ & bit) && !(c.listed_ & bit)) {
            c.listed_ |= bit;
            hooked_[hook][order].push_back({&c, Ref<Component>(&c)});
        }
    }
}

void Engine::queueStart(Component& c) { pendingStarts_.emplace_back(&c); }

// Takes ownership and keeps the memory valid until freeDestroyed, so a component can be destroyed
// while one of its own hooks is still running.
void Engine::queueFree(std::unique_ptr<Component> component) { freedComponents_.push_back(std::move(component)); }
void Engine::queueFree(std::unique_ptr<SceneObject> object) { freedObjects_.push_back(std::move(object)); }

void Engine::runStarts() {
    while (!pendingStarts_.empty()) {
        // The queue is taken whole, so components queued by an onStarted land in a fresh list and
        // are started by the next round of the loop, still within this call.
        auto batch = std::exchange(pendingStarts_, {});
        for (auto& ref : batch) {
            Component* c = ref.get();
            if (!c || !c->live_ || c->started_) continue;
            // Set before the call: an onStarted that throws is logged and not tried again.
            c->started_ = true;
            try {
                c->onStarted();
            } catch (...) { reportHookError("onStarted", c, std::current_exception()); }
        }
    }
}

void Engine::runHook(int hook) {
    static constexpr const char* names[kHookCount] = {"onPhysicsStep", "onFrame", "onLateFrame"};
    const auto bit = hookBit(hook);
    for (auto& [order, list] : hooked_[hook]) {
        // Entries appended to this list during the pass are left for the next one. Access goes by
        // index because an append can move the vector.
        const std::size_t count = list.size();
        bool compact = false;
        for (std::size_t i = 0; i < count; ++i) {
            Component* c = list[i].ref.get();
            if (!c || !c->live_) {
                compact = true;
                continue;
            }
            if (!c->started_) continue;
            try {
                switch (hook) {
                case 0: c->onPhysicsStep(); break;
                case 1: c->onFrame(); break;
                default: c->onLateFrame(); break;
                }
            } catch (...) { reportHookError(names[hook], c, std::current_exception()); }
            if (!(c->hooks_ & bit)) compact = true;
        }
        if (!compact) continue;
        // Entries are erased after the loop so that indexes stay valid during it. Clearing the
        // listed_ bit of a component that still exists lets enlist add it again later.
        std::erase_if(list, [bit](Hooked& entry) {
            Component* c = entry.ref.get();
            if (c && c->live_ && (c->hooks_ & bit)) return false;
            if (c) c->listed_ &= std::uint8_t(~bit);
            return true;
        });
    }
}

// Runs the first step at once, before returning. The result is 0 when the host cannot run routines
// or when the routine is already over after that step, so a nonzero id means it is waiting.
RoutineId Engine::startRoutine(Component& host, Routine routine) {
    if (!host.isAlive() || !host.object().activeInHierarchy() || !routine) return 0;
    const RoutineId id = nextRoutineId_++;
    routines_.push_back({id, Ref<Component>(&host), routine.release(), 0});
    return stepRoutine(id) ? id : 0;
}

bool Engine::stepRoutine(RoutineId id) {
    auto slot = [&]() -> HostedRoutine* {
        auto it = std::find_if(routines_.begin(), routines_.end(), [id](auto& r) { return r.id == id; });
        return it == routines_.end() ? nullptr : &*it;
    };
    HostedRoutine* entry = slot();
    if (!entry || !entry->handle) return false;
    // The step may start routines, which moves the list, or stop this one: keep what is needed by value.
    const Routine::Handle handle = entry->handle;
    const Ref<Component> host = entry->host;
    entry->waited = 0;
    // Tells stopRoutine that this frame is executing. Destroying a coroutine that is not suspended
    // is undefined behaviour, so a stop during the step just sets the flag.
    stepping_.emplace_back(id, false);
    handle.resume();
    const bool stopped = stepping_.back().second;
    stepping_.pop_back();

    auto& promise = handle.promise();
    // The error lives in the promise, inside the coroutine frame, so it must be reported before
    // destroy().
    if (promise.error) reportHookError("routine", host.get(), promise.error);
    if (stopped || promise.error || handle.done()) {
        handle.destroy();
        // Looks the slot up again, since entry may point into the vector's old memory by now.
        if (HostedRoutine* after = slot()) after->handle = {};
        return false;
    }
    // For NextFrame, seconds is reused to hold the frame number of this step. A routine stepped in
    // frame 10 stores 10 and is ready in frame 11, not again in frame 10.
    promise.wait.seconds =
        promise.wait.kind == RoutineWait::Kind::NextFrame ? float(time_.frameCount) : promise.wait.seconds;
    return true;
}

void Engine::stopRoutine(RoutineId id) {
    for (auto& r : routines_)
        if (r.id == id && r.handle) {
            // A routine stopped from inside its own step (or a step it started) is destroyed once that step returns.
            auto running = std::find_if(stepping_.begin(), stepping_.end(), [&](auto& s) { return s.first == r.id; });
            if (running != stepping_.end())
                running->second = true;
            else
                r.handle.destroy();
            r.handle = {};
        }
}

// Stopping empties slots without erasing them, so the list can be walked meanwhile.
void Engine::stopRoutinesOf(const Component& host) {
    for (auto& r : routines_)
        if (r.handle && r.host.get() == &host) stopRoutine(r.id);
}

// Steps the routines whose wait is over. Those started during the pass lie beyond count and wait
// for the next frame, having had their first step in startRoutine.
void Engine::runRoutines(float scaledDelta, float realDelta) {
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count && i < routines_.size(); ++i) {
        auto& r = routines_[i];
        if (!r.handle) continue;
        Component* host = r.host.get();
        // A routine whose host is inactive is stopped for good, not paused; activating the host
        // again does not resume it.
        if (!host || !host->object().activeInHierarchy()) {
            stopRoutine(r.id);
            continue;
        }
        auto& wait = r.handle.promise().wait;
        bool ready = false;
        switch (wait.kind) {
        case RoutineWait::Kind::NextFrame: ready = float(time_.frameCount) > wait.seconds; break;
        // Time adds up over frames: a wait of 0.05 with deltas of 0.02 reaches 0.06 and is ready
        // on the third. The excess is dropped, as stepRoutine sets waited back to zero.
        case RoutineWait::Kind::Seconds: ready = (r.waited += scaledDelta) >= wait.seconds; break;
        case RoutineWait::Kind::RealSeconds: ready = (r.waited += realDelta) >= wait.seconds; break;
        case RoutineWait::Kind::Until: ready = !wait.condition || wait.condition(); break;
        }
        if (ready) stepRoutine(r.id);
    }
    // Emptied slots are removed here, and only while no step is under way.
    if (stepping_.empty()) std::erase_if(routines_, [](auto& r) { return !r.handle; });
}

void Engine::runFrame(float realDelta) {
    if (pendingLoad_) finishSceneLoad();

    // Limits the game clocks to 0.25 s per frame, while realtimeSinceStartup takes the full delta.
    // A stall of 3 s moves unscaledTime by 0.25 and realtimeSinceStartup by 3.
    const float unscaled = std::clamp(realDelta, 0.f, FrameTime::maximumDeltaTime);
    time_.frameCount++;
    time_.realtimeSinceStartup += std::max(realDelta, 0.f);
    time_.unscaledDeltaTime = unscaled;
    time_.unscaledTime += unscaled;
    time_.deltaTime = unscaled * time_.timeScale;
    time_.time += time_.deltaTime;

    // Each stage walks a copy of the list, so a module may add or remove modules from its
    // callback.
    for (auto* m : std::vector(modules_)) m->onInput();
    runStarts();

    if (time_.timeScale > 0) {
        physicsAccumulator_ += time_.deltaTime;
        int steps = 0;
        // A scaled delta of 0.05 with no carry gives two steps and leaves 0.01. The small
        // tolerance keeps float rounding from delaying a step that is due.
        while (physicsAccumulator_ >= FrameTime::fixedDeltaTime - 1e-6f && steps++ < kMaxPhysicsStepsPerFrame) {
            runHook(0);
            for (auto* m : std::vector(modules_)) m->onPhysicsStep(FrameTime::fixedDeltaTime);
            physicsAccumulator_ -= FrameTime::fixedDeltaTime;
        }
        // Time beyond the step limit is dropped. At time scale 4 a delta of 1.0 runs 13 steps, and
        // of the 0.74 left only 0.02 is carried over, so physics does not chase a growing backlog.
        physicsAccumulator_ = std::clamp(physicsAccumulator_, 0.f, FrameTime::fixedDeltaTime);
    }

    for (auto& [id, stage] : std::vector(timerStages_)) {
        try {
            stage();
        } catch (...) { reportHookError("timer stage", nullptr, std::current_exception()); }
    }
    runRoutines(time_.deltaTime, unscaled);

    // A second round, so components created by physics, timers or routines are started before
    // their first onFrame.
    runStarts();
    runHook(1);
    runHook(2);

    // The share of a step not yet simulated: a remainder of 0.01 gives 0.5. While time is stopped
    // it is 1.
    const float alpha = time_.timeScale > 0 ? physicsAccumulator_ / FrameTime::fixedDeltaTime : 1.f;
    for (auto* m : std::vector(modules_)) m->onDraw(alpha);
    freeDestroyed();
    for (auto* m : std::vector(modules_)) m->onEndOfFrame();
}

void Engine::freeDestroyed() {
    // Freeing may run destructors that destroy more; loop until nothing is left.
    while (!freedComponents_.empty() || !freedObjects_.empty()) {
        // The queues are emptied before anything is freed, so destructors can queue more without
        // touching the vectors being destroyed.
        auto components = std::exchange(freedComponents_, {});
        auto objects = std::exchange(freedObjects_, {});
    }
}

void Engine::registerScene(int buildIndex, std::string name, SceneBuilder builder) {
    registered_[buildIndex] = {std::move(name), std::move(builder)};
}

// Just records the request. A second call before the next frame replaces the first; an unknown
// index is logged and leaves an earlier request in place.
void Engine::loadScene(int buildIndex, SceneLoadMode mode) {
    if (!registered_.count(buildIndex)) {
        logError("no scene with build index " + std::to_string(buildIndex));
        return;
    }
    pendingLoad_ = PendingLoad{buildIndex, mode};
}

Scene& Engine::makeScene(int buildIndex, const std::string& name) {
    scenes_.push_back(std::make_unique<Scene>(buildIndex, name));
    return *scenes_.back();
}

// The last scene in the list is the active one. With no scene yet, an empty one is made, so the
// result is always valid.
Scene& Engine::activeScene() {
    if (scenes_.empty()) makeScene(-1, "Untitled");
    return *scenes_.back();
}

void Engine::finishSceneLoad() {
    const PendingLoad load = *pendingLoad_;
    // Reset before the builder runs, so a load requested by the new content is kept for the next
    // frame.
    pendingLoad_.reset();
    if (load.mode == SceneLoadMode::Single) {
        auto old = std::exchange(scenes_, {});
        for (auto& scene : old) {
            for (auto* m : std::vector(modules_)) m->onSceneUnloading(*scene);
            while (!scene->roots_.empty()) scene->roots_.back()->destroy();
        }
        freeDestroyed();
    }
    const auto& entry = registered_.at(load.buildIndex);
    Scene& scene = makeScene(load.buildIndex, entry.name);
    if (load.mode == SceneLoadMode::Additive && scenes_.size() > 1) {
        // An additive load does not change the active scene, which stays last.
        std::swap(scenes_[scenes_.size() - 1], scenes_[scenes_.size() - 2]);
    }
    building_ = &scene;
    sceneLoadError_.reset();
    try {
        entry.builder(scene);
    } catch (const std::exception& e) {
        // A failed build leaves the scene in the list with whatever was built before the
        // exception.
        sceneLoadError_ = e.what();
        if (logSceneLoadErrors_) logError("loading scene \"" + entry.name + "\" failed: " + e.what());
    }
    building_ = nullptr;
}

std::vector<SceneObject*> Engine::allRoots() const {
    std::vector<SceneObject*> roots;
    for (auto& r : kept_->roots_)
        if (r->isAlive()) roots.push_back(r.get());
    for (auto& scene : scenes_)
        for (auto& r : scene->roots_)
            if (r->isAlive()) roots.push_back(r.get());
    return roots;
}

// Searches root by root in the order of allRoots, so a match deep under an earlier root wins over
// a later root of that name.
SceneObject* Engine::findObject(std::string_view name) const {
    for (SceneObject* root : allRoots()) {
        if (root->name() == name) return root;
        if (auto* found = root->findDescendant(name)) return found;
    }
    return nullptr;
}

namespace {
// Collects the targets before calling any, because a hook may change the tree being visited. The
// Refs let components destroyed by an earlier call be skipped.
template <class F>
void broadcast(const Engine& engine, const char* hook, F&& call) {
    std::vector<Ref<Component>> targets;
    for (SceneObject* root : engine.allRoots())
        root->visit(false, [&](const SceneObject& o) {
            for (auto& c : o.components())
                if (c->isActiveAndEnabled()) targets.emplace_back(c.get());
            return true;
        });
    for (auto& ref : targets)
        if (Component* c = ref.get()) {
            try {
                call(*c);
            } catch (...) { Engine::reportHookError(hook, c, std::current_exception()); }
        }
}
} // namespace

void Engine::sendApplicationPause(bool paused) {
    broadcast(*this, "onPaused", [paused](Component& c) { c.onPaused(paused); });
}

void Engine::sendApplicationFocus(bool focused) {
    broadcast(*this, "onFocused", [focused](Component& c) { c.onFocused(focused); });
}

void Engine::sendApplicationQuit() {
    broadcast(*this, "onQuitting", [](Component& c) { c.onQuitting(); });
}

} // namespace platform
