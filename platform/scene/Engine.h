#pragma once

#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Scene.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Component;
class SceneObject;

/// The frame's clock. Scaled time stops at time scale 0; unscaled and real time go on.
struct FrameTime {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float time = 0;
    float unscaledTime = 0;
    /// Real seconds since start-up, advanced by every frame's real delta.
    double realtimeSinceStartup = 0;
    float timeScale = 1;
    std::uint64_t frameCount = 0;
    static constexpr float fixedDeltaTime = 0.02f;
    /// A long stall or time in the background never arrives as one large delta.
    static constexpr float maximumDeltaTime = 0.25f;
};

/// A part of the platform that takes a stage of every frame: physics, input, drawing, audio.
class EngineModule {
public:
    virtual ~EngineModule() = default;
    virtual void onInput() {}
    /// After the components' physics-step hooks, once per fixed step.
    virtual void onPhysicsStep(float /*step*/) {}
    /// After late update: draw, with bodies interpolated by `alpha` (0..1) between the last two steps.
    virtual void onDraw(float /*alpha*/) {}
    /// At the very end of the frame, after the destroyed objects are freed.
    virtual void onEndOfFrame() {}
    /// A scene is about to be unloaded.
    virtual void onSceneUnloading(Scene&) {}
};

/// The scene layer: scenes, the frame loop, hooks, routines and destruction. One per process
/// (and one per test); reached through `Engine::current()`.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool exists();

    const FrameTime& time() const { return time_; }
    void setTimeScale(float scale) { time_.timeScale = scale < 0 ? 0 : scale; }

    /// Runs one frame: input, physics steps, queue and timers, updates, late updates, draw, then frees the
    /// destroyed. `realDelta` is the real time since the last frame, in seconds.
    void runFrame(float realDelta);

    /// Called in the queue-and-timer stage of every frame, before routines, in registration order.
    using FrameCallback = std::function<void()>;
    std::uint64_t addTimerStage(FrameCallback callback);
    void removeTimerStage(std::uint64_t id);
    void addModule(EngineModule& module);
    void removeModule(EngineModule& module);

    // Scenes. Build indexes are registered with a builder; loads take effect at the start of the next frame.
    void registerScene(int buildIndex, std::string name, SceneBuilder builder);
    void loadScene(int buildIndex, SceneLoadMode mode = SceneLoadMode::Single);
    bool isLoadingScene() const { return pendingLoad_.has_value(); }
    /// Why the last scene load failed to build its content; none after a load that went well.
    const std::optional<std::string>& sceneLoadError() const { return sceneLoadError_; }
    /// Whether a failed scene load also logs its reason (the default); a caller that reports it itself turns
    /// this off.
    void setSceneLoadErrorsLogged(bool logged) { logSceneLoadErrors_ = logged; }
    Scene& activeScene();
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
    /// The scene of objects kept across loads.
    Scene& keptScene() { return *kept_; }
    /// Every live root object of every scene, kept ones first.
    std::vector<SceneObject*> allRoots() const;
    /// The first live object of that name in any scene, active or not.
    SceneObject* findObject(std::string_view name) const;

    // Application events, broadcast to every active component.
    void sendApplicationPause(bool paused);
    void sendApplicationFocus(bool focused);
    void sendApplicationQuit();

    /// Logs an exception thrown by a hook; the loop goes on.
    static void reportHookError(const char* hook, const Component* component, const std::exception_ptr& error);

private:
    friend class Component;
    friend class SceneObject;

    struct Hooked {
        Component* component;
        Ref<Component> ref;
    };
    struct HostedRoutine {
        RoutineId id;
        Ref<Component> host;
        Routine::Handle handle;
        float waited = 0;
    };
    struct PendingLoad {
        int buildIndex;
        SceneLoadMode mode;
    };

    void enlist(Component& component);
    void queueStart(Component& component);
    void queueFree(std::unique_ptr<Component> component);
    void queueFree(std::unique_ptr<SceneObject> object);
    RoutineId startRoutine(Component& host, Routine routine);
    void stopRoutine(RoutineId id);
    void stopRoutinesOf(const Component& host);
    /// Runs one step of a listed routine. False once it is over (finished, failed, or stopped during the step):
    /// its frame is then destroyed, after the step has returned, and its slot emptied.
    bool stepRoutine(RoutineId id);
    void runRoutines(float scaledDelta, float realDelta);
    void runStarts();
    void runHook(int hook);
    void finishSceneLoad();
    void freeDestroyed();
    Scene& makeScene(int buildIndex, const std::string& name);

    FrameTime time_;
    float physicsAccumulator_ = 0;
    std::vector<EngineModule*> modules_;
    std::vector<std::pair<std::uint64_t, FrameCallback>> timerStages_;
    std::uint64_t nextStageId_ = 1;

    // Per hook, by execution order, in insertion order. Entries are cleared in place and compacted later.
    std::map<int, std::vector<Hooked>> hooked_[3];
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<HostedRoutine> routines_;
    RoutineId nextRoutineId_ = 1;
    // The routines whose steps are under way, innermost last, and whether each was stopped meanwhile.
    std::vector<std::pair<RoutineId, bool>> stepping_;

    std::vector<std::unique_ptr<Component>> freedComponents_;
    std::vector<std::unique_ptr<SceneObject>> freedObjects_;

    struct SceneEntry {
        std::string name;
        SceneBuilder builder;
    };
    std::map<int, SceneEntry> registered_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> kept_;
    std::optional<PendingLoad> pendingLoad_;
    std::optional<std::string> sceneLoadError_;
    bool logSceneLoadErrors_ = true;
    // The scene whose builder is running: an additive load leaves another scene active meanwhile.
    Scene* building_ = nullptr;
};

inline const FrameTime& frameTime() { return Engine::current().time(); }

} // namespace platform
