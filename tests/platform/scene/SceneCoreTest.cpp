/*
 * Drives the scene runtime frame by frame and checks hook order, references, routines, scene loads
 * and transforms. A recorder component writes most of its hooks to a journal shared by the whole
 * file, and the tests compare that journal with the order they expect. The fixture owns the engine
 * and empties the journal before each test. Frames run only when a test calls frame(), so whatever
 * is recorded before that call happened inside the call that caused it.
 */
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

std::vector<std::string> journal;

class Recorder : public Component {
    MULVER_COMPONENT(Recorder, Component)
public:
    // Read when a hook runs, not when the component is added. The scene load test relies on this:
    // it sets the label after add() and still expects "menu.awake", because the create hook comes
    // later.
    std::string label = "r";
    int updates = 0;
    std::function<void(Recorder&)> onUpdateDo;

    void onCreated() override { journal.push_back(label + ".awake"); }
    void onEnabled() override { journal.push_back(label + ".enable"); }
    void onStarted() override { journal.push_back(label + ".start"); }
    void onFrame() override {
        ++updates;
        // The copy lets an action replace onUpdateDo or destroy its component without ending the
        // callable that is running. The counter goes up first, so an update whose action throws is
        // still counted.
        if (auto action = onUpdateDo) action(*this);
    }
    void onDisabled() override { journal.push_back(label + ".disable"); }
    void onDestroyed() override { journal.push_back(label + ".destroy"); }
};
MULVER_REGISTER_COMPONENT(Recorder)

struct SceneCore : testing::Test {
    Engine engine;
    SceneCore() { journal.clear(); }
    void frame(float dt = 1.f / 60) { engine.runFrame(dt); }
};

} // namespace

TEST_F(SceneCore, HooksRunInOrderAndOnlyWhileActive) {
    auto& parent = SceneObject::create("parent");
    parent.setActive(false);
    auto& child = SceneObject::create("child", &parent);
    auto& r = child.add<Recorder>();
    // The child's own flag is on; its inactive parent alone holds the hook back.
    EXPECT_TRUE(journal.empty()) << "no create hook on an inactive object";
    parent.setActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.awake", "r.enable"}));
    frame();
    // The start hook waits for the first frame, and the same frame already delivers the first
    // update. Updates write nothing to the journal, so "r.start" stays the last entry.
    EXPECT_EQ(journal.back(), "r.start");
    EXPECT_EQ(r.updates, 1);
    parent.setActive(false);
    frame();
    EXPECT_EQ(r.updates, 1);
    EXPECT_EQ(journal.back(), "r.disable");
    // Deactivating the parent leaves the child's own flag as it was; only the combined state
    // changes.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
}

TEST_F(SceneCore, RefsReadNullFromTheMomentOfDestroy) {
    auto& o = SceneObject::create("o");
    Ref<Recorder> r = o.add<Recorder>();
    Ref<SceneObject> ref = o;
    frame();
    o.destroy();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(r);
    // Access through a dead reference throws instead of reaching the old component.
    EXPECT_THROW((void)r->updates, NullReferenceError);
    // No frame has run since destroy(), so the disable and destroy hooks must have run inside that
    // call.
    EXPECT_EQ(journal, (std::vector<std::string>{"r.awake", "r.enable", "r.start", "r.disable", "r.destroy"}));
    frame();
    EXPECT_EQ(engine.findObject("o"), nullptr);
}

TEST_F(SceneCore, ComponentThatDestroysItselfInItsOwnCallbackIsSafe) {
    auto& o = SceneObject::create("o");
    auto& a = o.add<Recorder>();
    a.label = "a";
    auto& b = o.add<Recorder>();
    b.label = "b";
    // One component removes itself and the other removes the whole object, both while the engine
    // is in its update pass. The second frame would reveal anything the pass still held on to.
    a.onUpdateDo = [](Recorder& self) { self.destroy(); };
    b.onUpdateDo = [](Recorder& self) { self.object().destroy(); };
    frame();
    frame();
    EXPECT_EQ(engine.findObject("o"), nullptr);
    // The component went first and its object afterwards, yet the destroy hook may run only once.
    EXPECT_TRUE(std::count(journal.begin(), journal.end(), "a.destroy") == 1);
}

TEST_F(SceneCore, AHookThatThrowsIsLoggedAndTheLoopGoesOn) {
    auto& o = SceneObject::create("o");
    auto& a = o.add<Recorder>();
    auto& b = o.add<Recorder>();
    a.onUpdateDo = [](Recorder&) { throw std::runtime_error("boom"); };
    testing_support::ExpectLog expect("boom");
    frame();
    // The exception from one component must not cost its neighbour the update of that frame.
    EXPECT_EQ(b.updates, 1);
    EXPECT_EQ(expect.count(), 1);
}

namespace {
// Counts its steps: one when started, one after the pause, one a frame later. The counter is held
// by reference across the waits, so it must outlive the routine.
Routine countTo(int& counter, float pause) {
    ++counter;
    co_await waitSeconds(pause);
    ++counter;
    co_await nextFrame();
    ++counter;
}
} // namespace

TEST_F(SceneCore, RoutinesRunTheirFirstStepAtOnceAndStopWithTheirHost) {
    auto& o = SceneObject::create("o");
    auto& r = o.add<Recorder>();
    int counter = 0;
    r.startRoutine(countTo(counter, 0.05f));
    EXPECT_EQ(counter, 1);
    // After 0.03 s the 0.05 s pause is still open; the next frame brings the total to 0.06 s and
    // ends it. The third step then needs one more frame, whatever its length.
    frame(0.03f);
    EXPECT_EQ(counter, 1);
    frame(0.03f);
    EXPECT_EQ(counter, 2);
    frame(0.03f);
    EXPECT_EQ(counter, 3);

    int second = 0;
    r.startRoutine(countTo(second, 0.05f));
    engine.setTimeScale(0);
    frame(0.5f);
    EXPECT_EQ(second, 1) << "scaled waits stop at time scale 0";
    // The wait is still pending when the host goes inactive. Each later frame of 0.5 s at scale 1
    // would be long enough to finish it, so an unchanged counter shows that the routine is gone
    // and not merely paused.
    o.setActive(false);
    engine.setTimeScale(1);
    frame(0.5f);
    o.setActive(true);
    frame(0.5f);
    EXPECT_EQ(second, 1) << "deactivating ended the routine";

    o.setActive(false);
    int never = 0;
    // An inactive host refuses the routine with id 0, and not even its first step runs.
    EXPECT_EQ(r.startRoutine(countTo(never, 0)), 0u);
    EXPECT_EQ(never, 0);
}

namespace {
/// Writes into the journal when the routine's frame is destroyed.
struct FrameGuard {
    std::string name;
    ~FrameGuard() { journal.push_back(name + " freed"); }
};

// With atOnce the host is deactivated in the first step, otherwise one frame later. The guard's
// name is read after that, so the journal shows the routine's locals still alive. "hide resumed"
// is in none of the expected logs, as the routine must end at its next wait.
Routine hideHost(SceneObject& host, bool atOnce) {
    FrameGuard guard{"hide"};
    if (!atOnce) co_await nextFrame();
    host.setActive(false);
    journal.push_back("hide goes on as " + guard.name);
    co_await nextFrame();
    journal.push_back("hide resumed");
}

// Starts the hiding routine on its own host, so the host goes inactive while this outer step is
// still running. Both routines then have to end, each after its own step returns.
Routine startHider(Component& host) {
    FrameGuard guard{"outer"};
    host.startRoutine(hideHost(host.object(), true));
    journal.push_back("outer goes on as " + guard.name);
    co_await nextFrame();
    journal.push_back("outer resumed");
}
} // namespace

TEST_F(SceneCore, ARoutineThatDeactivatesItsHostEndsOnlyAfterItsStepReturns) {
    using Log = std::vector<std::string>;
    struct Case {
        const char* name;
        bool firstStep;
        bool nested;
        Log expected;
    };
    const Case cases[] = {
        {"in its first step", true, false, {"hide goes on as hide", "hide freed"}},
        {"in a later step", false, false, {"hide goes on as hide", "hide freed"}},
        {"in a routine its step started",
         true,
         true,
         {"hide goes on as hide", "hide freed", "outer goes on as outer", "outer freed"}},
    };
    // The routines' own entries, without the host's hooks.
    auto routineLog = [] {
        Log out;
        // Searching from position 0 backwards matches only a prefix: "r.disable" is dropped, "hide
        // freed" is kept.
        for (const auto& line : journal)
            if (line.rfind("r.", 0) != 0) out.push_back(line);
        return out;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& o = SceneObject::create(c.name);
        auto& r = o.add<Recorder>();
        journal.clear();
        const RoutineId id = r.startRoutine(c.nested ? startHider(r) : hideHost(o, c.firstStep));
        // In the nested case the id belongs to the outer routine, which also ends in its first
        // step because the inner one hid their host.
        EXPECT_EQ(id == 0, c.firstStep) << "a routine over in its first step has no id";
        frame();
        EXPECT_EQ(routineLog(), c.expected);
        o.setActive(true);
        for (int i = 0; i < 3; ++i) frame();
        EXPECT_EQ(routineLog(), c.expected) << "nothing resumes after its host came back";
    }
}

TEST_F(SceneCore, SceneLoadsSwapAtTheNextFrameAndKeepKeptObjects) {
    int built = 0;
    engine.registerScene(1, "menu", [&](Scene&) {
        ++built;
        SceneObject::create("menuRoot").add<Recorder>().label = "menu";
    });
    auto& kept = SceneObject::create("facade");
    kept.keepAcrossScenes();
    auto& old = SceneObject::create("old");
    old.add<Recorder>().label = "old";
    engine.loadScene(1);
    // loadScene() only records the request; the builder runs in the next frame, and until then the
    // old objects can still be found.
    EXPECT_EQ(built, 0);
    EXPECT_NE(engine.findObject("old"), nullptr);
    frame();
    EXPECT_EQ(built, 1);
    EXPECT_EQ(engine.findObject("old"), nullptr);
    EXPECT_NE(engine.findObject("facade"), nullptr);
    EXPECT_NE(engine.findObject("menuRoot"), nullptr);
    auto destroyAt = std::find(journal.begin(), journal.end(), "old.destroy");
    auto awakeAt = std::find(journal.begin(), journal.end(), "menu.awake");
    EXPECT_LT(destroyAt, awakeAt) << "the old scene is gone before the new one's create hooks";
}

TEST_F(SceneCore, TransformsComposeThroughParents) {
    auto& parent = SceneObject::create("p");
    parent.setLocalPosition({10, 0});
    parent.setLocalScale({2, 2});
    auto& child = SceneObject::create("c", &parent);
    child.setLocalPosition({1, 1});
    // The parent's scale applies before its position: 10 + 2 * 1 = 12 and 0 + 2 * 1 = 2.
    EXPECT_EQ(child.position(), (Vec2{12, 2}));
    child.setParent(nullptr);
    // Detaching keeps the place and size in the world, so the parent's share moves into the
    // child's local values.
    EXPECT_EQ(child.position(), (Vec2{12, 2}));
    EXPECT_EQ(child.lossyScale(), (Vec2{2, 2}));
}

TEST_F(SceneCore, WritesToWatchedTransformsAreQueuedOnceAndFreedObjectsLeaveTheQueue) {
    // The queue is reached through a static call, so entries from earlier writes are dropped
    // first.
    SceneObject::takeWrittenTransforms();
    auto& grid = SceneObject::create("grid");
    auto& tile = SceneObject::create("tile", &grid);
    auto& gone = SceneObject::create("gone");
    auto& unwatched = SceneObject::create("unwatched");
    for (SceneObject* o : {&grid, &tile, &gone}) o->watchTransform();

    tile.setLocalPosition({1, 0});
    grid.setLocalScale({2, 2});
    tile.setRotation(90);
    unwatched.setLocalPosition({5, 5});
    gone.setPosition({3, 3});
    gone.destroy();
    frame();
    // The tile was written twice but keeps the single place of its first write, ahead of the grid.
    // The destroyed object has left the queue, and the unwatched one never entered it.
    EXPECT_EQ(SceneObject::takeWrittenTransforms(), (std::vector<SceneObject*>{&tile, &grid}));
    EXPECT_TRUE(SceneObject::takeWrittenTransforms().empty()) << "taking empties the queue";

    tile.setParent(nullptr);
    tile.setLocalPosition({2, 0});
    EXPECT_EQ(SceneObject::takeWrittenTransforms(), (std::vector<SceneObject*>{&tile}))
        << "queued again after a take; a new parent counts as a write";
}

TEST_F(SceneCore, AnAdditiveSceneBuilderFillsItsOwnScene) {
    engine.registerScene(1, "main", [](Scene&) { SceneObject::create("mainRoot"); });
    engine.registerScene(2, "extra", [](Scene&) { SceneObject::create("extraRoot"); });
    engine.loadScene(1);
    frame();
    engine.loadScene(2, SceneLoadMode::Additive);
    frame();
    EXPECT_EQ(engine.activeScene().name(), "main");
    ASSERT_NE(engine.findObject("extraRoot"), nullptr);
    // create() is given no scene, so while a builder runs new objects must go to the scene being
    // built, even though "main" stays the active one.
    EXPECT_EQ(engine.findObject("extraRoot")->scene().name(), "extra");
}
