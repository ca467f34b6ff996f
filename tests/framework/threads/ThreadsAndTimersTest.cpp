/*
 * Tests the ways of running code later: actions queued to the main thread, frame timers, worker
 * threads with a finish callback, and real-time delays. Apart from a worker's body and its first
 * poll, callbacks run while the fixture steps a frame, so the tests control time through frame
 * lengths and the time scale. Errors thrown by callbacks must be contained, and closing must drop
 * what is still pending.
 */
#include "framework/threads/KVOSyncThread.h"
#include "framework/threads/KVOThread.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/support/LogCapture.h"

#include <atomic>
#include <chrono>
#include <thread>

using testing_support::ExpectLog;

using ThreadsAndTimers = FrameworkFixture;

TEST_F(ThreadsAndTimers, QueuedActionsRunInOrderNextFrameAndSurviveAThrowingOne) {
    std::vector<std::string> ran;
    // The thread is joined before a frame runs, so the queue order is fixed and the vector needs
    // no lock.
    std::thread([&] {
        KVO::runOnMain([&] { ran.push_back("A"); });
        KVO::runOnMain([&] {
            ran.push_back("B");
            throw std::runtime_error("B failed");
        });
        KVO::runOnMain([&] {
            ran.push_back("C");
            KVO::runOnMain([&] { ran.push_back("D"); });
        });
    }).join();
    ExpectLog expect("Error in threadUpdate!");
    EXPECT_TRUE(ran.empty());
    frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"A", "B", "C"})) << "an action queued during a drain waits a frame";
    frame();
    EXPECT_EQ(ran.back(), "D");
    EXPECT_EQ(expect.count(), KVOConst::isRelease ? 0 : 1);
}

TEST_F(ThreadsAndTimers, FrameTimersCountScaledTime) {
    struct Case {
        float timeScale;
        int framesBeforeFiring; // of 0.125 s each
    };
    // At scale 1 four frames give 4 * 0.125 = 0.5 s; at 0.5 a frame counts for 0.0625 s, so eight
    // are needed. These fractions are exact in binary, which lets the test name the firing frame.
    for (const Case c : {Case{1, 4}, Case{0.5f, 8}}) {
        engine.setTimeScale(c.timeScale);
        int fired = 0;
        KVOSyncThread::onPostStart(500, [&] { ++fired; });
        frames(c.framesBeforeFiring - 1, 0.125f);
        EXPECT_EQ(fired, 0) << "time scale " << c.timeScale;
        frame(0.125f);
        EXPECT_EQ(fired, 1) << "time scale " << c.timeScale;
        frames(5, 0.1f);
        EXPECT_EQ(fired, 1);
    }

    engine.setTimeScale(0);
    int paused = 0, zero = 0;
    KVOSyncThread::onPostStart(500, [&] { ++paused; });
    KVOSyncThread::onPostStart(0, [&] { ++zero; });
    frames(20, 0.1f);
    EXPECT_EQ(paused, 0) << "a paused game holds its timers";
    EXPECT_EQ(zero, 1) << "a 0 ms timer fires at the next step even while paused";
}

TEST_F(ThreadsAndTimers, CancelledAndClearedTimersNeverRun) {
    int fired = 0;
    auto cancelled = KVOSyncThread::onPostStart(100, [&] { ++fired; });
    cancelled->destroy();
    auto done = KVOSyncThread::onPostStart(0, [&] { ++fired; });
    frame();
    EXPECT_EQ(fired, 1);
    done->destroy(); // already ran: nothing happens
    KVOSyncThread::onPostStart(100, [&] { ++fired; });
    facade->clearTimers();
    frames(30, 0.1f);
    EXPECT_EQ(fired, 1);
}

TEST_F(ThreadsAndTimers, AThrowingTimerIsRemovedAndLogged) {
    ExpectLog expect("Error in a timer");
    int after = 0;
    KVOSyncThread::onPostStart(0, [] { throw std::runtime_error("timer failed"); });
    KVOSyncThread::onPostStart(0, [&] { ++after; });
    frame();
    // A second frame would run the failing timer again, had it stayed in the list.
    frame();
    EXPECT_EQ(after, 1);
    EXPECT_EQ(facade->pendingTimerCount(), 0u);
}

TEST_F(ThreadsAndTimers, AWorkerFinishesOnTheMainThreadEvenWhenItThrows) {
    const auto mainThread = std::this_thread::get_id();
    std::atomic<bool> release = false;
    std::thread::id finishedOn;
    int finishes = 0, polls = 0;
    auto worker = KVOThread::onStart(
        facade,
        [&] {
            while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            throw std::runtime_error("worker body failed");
        },
        [&] {
            finishedOn = std::this_thread::get_id();
            ++finishes;
        },
        [&] { ++polls; });
    ASSERT_TRUE(worker);
    EXPECT_EQ(polls, 1) << "the first poll runs inside onStart";
    // The body is still held in its loop, so these frames must not finish the worker.
    frames(3);
    EXPECT_EQ(finishes, 0);
    release = true;
    while (!worker->isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Waiting for isDone() first makes the result independent of thread timing: the very next
    // frame has to deliver the finish callback. That callback alone changes finishes, on the main
    // thread, so a plain int is enough.
    frame();
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(finishedOn, mainThread);
    frames(3);
    EXPECT_EQ(finishes, 1);

    // Without an owner to deliver the callback, nothing is started and null is returned.
    EXPECT_EQ(KVOThread::onStart(nullptr, [&] { ++finishes; }), nullptr);
}

TEST_F(ThreadsAndTimers, AWorkerStillRunningAtQuitIsAbandoned) {
    std::atomic<bool> release = false;
    int finishes = 0;
    auto worker = KVOThread::onStart(
        facade,
        [&] {
            while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        },
        [&] { ++finishes; });
    KVOConst::isClosing = true;
    frame();
    // Abandoning drops the finish callback but does not stop the body. The test must release the
    // thread and wait for it, because the body refers to a local of this function.
    release = true;
    while (!worker->isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    frames(3);
    EXPECT_EQ(finishes, 0);
}

TEST_F(ThreadsAndTimers, RealTimeDelaysRunWhilePausedButNotWhenClosing) {
    engine.setTimeScale(0);
    int ran = 0;
    KVOThread::onPostStart(facade, 1000, [&] { ++ran; });
    // Nine frames make 0.9 s and the tenth reaches 1000 ms, although the scale is 0. A
    // KVOSyncThread timer would stand still here.
    frames(9, 0.1f);
    EXPECT_EQ(ran, 0);
    frame(0.1f);
    EXPECT_EQ(ran, 1);

    KVOThread::onPostStart(facade, 100, [&] { ++ran; });
    KVOConst::isClosing = true;
    frames(5, 0.1f);
    EXPECT_EQ(ran, 1);
}

TEST_F(ThreadsAndTimers, ASecondFacadeRemovesItself) {
    auto& second = platform::SceneObject::create("KVO2");
    // Taken before add(), since the duplicate facade destroys its whole object and the plain
    // reference must not be used afterwards.
    platform::Ref<platform::SceneObject> ref = second;
    second.add<KVO>();
    EXPECT_EQ(KVO::instance(), facade);
    EXPECT_FALSE(ref);
}
