// Routines and delayed calls on the scene's clock: waits on game and real time, stopping with the
// object, and the time scale pausing game-time waits.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <vector>

namespace engine::testing {
namespace {

/// Sets a flag when the routine's frame is destroyed.
struct FrameGuard {
    bool* destroyed;
    // A local of the coroutine, so this runs both when the routine finishes and when its frame is
    // destroyed while suspended at a wait. The flag must outlive the frame.
    ~FrameGuard() { *destroyed = true; }
};

class Runner : public Component {
public:
    std::vector<double> resumedAt;  // game time of every resumption
    bool framesGone = false;
    // Where WaitTwice reports; a test that destroys the runner points them outside it.
    std::vector<double>* out = &resumedAt;
    bool* gone = &framesGone;

    // The guard takes the value of gone once, when the body starts, while out is read again after
    // each wait. Both should therefore be set before the routine starts.
    Routine WaitTwice(float seconds) {
        FrameGuard guard{gone};
        out->push_back(-1.0);  // marks the run up to the first wait
        co_await WaitForSeconds{seconds};
        out->push_back(Time::timeAsDouble());
        co_await WaitForSeconds{seconds};
        out->push_back(Time::timeAsDouble());
    }
    // Reports the unscaled clock, but into the same list that WaitTwice uses by default.
    Routine Realtime(float seconds) {
        co_await WaitForSecondsRealtime{seconds};
        resumedAt.push_back(Time::unscaledTimeAsDouble());
    }
    // Has no end of its own; it runs until it is stopped from outside.
    Routine EveryFrame() {
        while (true) {
            co_await NextFrame{};
            resumedAt.push_back(static_cast<double>(Time::frameCount()));
        }
    }
    // Waits first, so the exception is thrown during a scene step and not inside StartCoroutine.
    Routine Fails() {
        co_await NextFrame{};
        throw std::runtime_error("routine broke");
    }
};

// Member order matters: host is made from scene, and runner from host. Both are plain pointers
// into the scene and dangle once the host has been destroyed and freed.
struct Fixture : ::testing::Test {
    Scene scene;
    GameObject* host = scene.CreateObject("Host", &scene.canvas());
    Runner* runner = host->AddComponent<Runner>();

    void Steps(int n, float dt) {
        for (int i = 0; i < n; ++i) scene.Step(dt);
    }
};

using Routines = Fixture;
using DelayedCalls = Fixture;

TEST_F(Routines, RunAtOnceThenResumeOnTheFirstFrameAtOrAfterTheWait) {
    runner->StartCoroutine(runner->WaitTwice(0.5f));
    EXPECT_EQ(runner->resumedAt, (std::vector<double>{-1.0}));
    Steps(3, 0.125f);  // game time 0.375
    EXPECT_EQ(runner->resumedAt.size(), 1u);
    scene.Step(0.125f);  // 0.5
    EXPECT_EQ(runner->resumedAt, (std::vector<double>{-1.0, 0.5}));
    scene.Step(0.3f);  // 0.8: the second wait counts from 0.5
    EXPECT_EQ(runner->resumedAt.size(), 2u);
    scene.Step(0.3f);  // 1.1
    ASSERT_EQ(runner->resumedAt.size(), 3u);
    // Built from the same 0.3f values the clock was stepped by, since 0.3f widened to double is
    // not 0.3. The second wait is due at 1.0, and the first frame past that is at about 1.1.
    EXPECT_DOUBLE_EQ(runner->resumedAt[2], 0.5 + 0.3f + 0.3f);
    EXPECT_TRUE(runner->framesGone);  // finished routines are freed
}

TEST_F(Routines, StopWhenTheObjectIsHiddenOrDestroyed) {
    runner->StartCoroutine(runner->WaitTwice(0.5f));
    scene.Step(0.25f);
    host->SetActive(false);
    // Hiding the object frees the frames at once, with no step in between.
    EXPECT_TRUE(runner->framesGone);
    host->SetActive(true);
    // A full second, enough for both waits had showing the object revived the routine.
    Steps(4, 0.25f);
    EXPECT_EQ(runner->resumedAt.size(), 1u);  // never resumed

    // Destroyed during a frame in which its wait is due: it does not resume, and goes with the host.
    bool goneWithHost = false;
    std::vector<double> resumed;
    // The runner is freed along with the host, so its reports go to locals that can still be read
    // afterwards.
    runner->gone = &goneWithHost;
    runner->out = &resumed;
    runner->StartCoroutine(runner->WaitTwice(0.25f));
    Destroy(host);
    scene.Step(0.25f);
    EXPECT_TRUE(goneWithHost);
    EXPECT_EQ(resumed, (std::vector<double>{-1.0}));
}

TEST_F(Routines, StopByHandleOrAll) {
    RoutineHandle first = runner->StartCoroutine(runner->EveryFrame());
    runner->StartCoroutine(runner->EveryFrame());
    scene.Step(0.1f);
    // Both routines write to the same list, so it grows by two per frame here, by one after the
    // first is stopped, then not at all.
    EXPECT_EQ(runner->resumedAt.size(), 2u);
    runner->StopCoroutine(first);
    runner->StopCoroutine(first);  // twice is harmless
    scene.Step(0.1f);
    EXPECT_EQ(runner->resumedAt.size(), 3u);
    runner->StopAllCoroutines();
    scene.Step(0.1f);
    EXPECT_EQ(runner->resumedAt.size(), 3u);
}

TEST_F(Routines, CannotStartOnAHiddenObject) {
    LogCapture log;
    Log::SetStderrEnabled(false);
    host->SetActive(false);
    EXPECT_FALSE(runner->StartCoroutine(runner->EveryFrame()));
    Log::SetStderrEnabled(true);
    // The refusal gives an empty handle and a single warning.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(Routines, AnEscapingExceptionIsLoggedAndEndsOnlyThatRoutine) {
    LogCapture log;
    Log::SetStderrEnabled(false);
    runner->StartCoroutine(runner->Fails());
    runner->StartCoroutine(runner->EveryFrame());
    Steps(3, 0.1f);
    Log::SetStderrEnabled(true);
    EXPECT_EQ(log.Count(LogLevel::Error, "routine broke"), 1);
    // The failure comes in the first frame; the other routine still resumes in all three.
    EXPECT_EQ(runner->resumedAt.size(), 3u);
}

TEST_F(Routines, GameTimeWaitsPauseAtTimeScaleZeroRealtimeWaitsDoNot) {
    scene.SetTimeScale(0.0f);
    runner->StartCoroutine(runner->WaitTwice(0.0f));  // even a zero wait needs the game clock to move
    runner->StartCoroutine(runner->Realtime(0.25f));
    Steps(2, 0.125f);
    EXPECT_EQ(runner->resumedAt, (std::vector<double>{-1.0, 0.25}));
    scene.SetTimeScale(2.0f);
    scene.Step(0.125f);
    // The two 0.25 entries come from different clocks. The first is real time after two steps of
    // 0.125; the second is game time, 0.125 at scale 2, where the zero wait ends. The next zero
    // wait doesn't end in the same frame.
    EXPECT_EQ(runner->resumedAt, (std::vector<double>{-1.0, 0.25, 0.25}));
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.125f);
}

TEST_F(Routines, ABadTimeScaleOrFrameStepPausesInsteadOfPoisoningTheClock) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (float bad : {-1.0f, nan, inf}) {
        scene.SetTimeScale(bad);
        EXPECT_EQ(Time::timeScale(), 0.0f) << bad;
    }
    scene.SetTimeScale(1.0f);
    // A rejected step still counts as a frame but adds no time. A NaN added to a clock would stay
    // there, and no wait compared with it would come due.
    for (float bad : {-1.0f, nan, inf}) scene.Step(bad);
    EXPECT_EQ(Time::timeAsDouble(), 0.0);
    EXPECT_EQ(Time::unscaledTimeAsDouble(), 0.0);
    EXPECT_EQ(Time::frameCount(), 3u);
}

TEST_F(DelayedCalls, DoNotRunWhileTheTimeScaleIsZero) {
    int calls = 0;
    runner->Invoke([&] { ++calls; }, 0.5f);
    EXPECT_TRUE(runner->IsInvoking());
    scene.SetTimeScale(0.0f);
    // 12.5 seconds of real time pass, and none of it counts towards the delay.
    Steps(50, 0.25f);
    EXPECT_EQ(calls, 0);
    scene.SetTimeScale(1.0f);
    scene.Step(0.25f);
    EXPECT_EQ(calls, 0);
    scene.Step(0.25f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(runner->IsInvoking());
    // A delayed call runs once and does not repeat.
    Steps(4, 0.25f);
    EXPECT_EQ(calls, 1);
}

TEST_F(DelayedCalls, KeepRunningOnAHiddenObjectAndStopWithItsDestruction) {
    int calls = 0;
    // Unlike a routine, a delayed call can be scheduled and run while the object is hidden.
    host->SetActive(false);
    runner->Invoke([&] { ++calls; }, 0.1f);
    scene.Step(0.1f);
    EXPECT_EQ(calls, 1);

    runner->Invoke([&] { ++calls; }, 0.1f);
    runner->CancelInvoke();
    scene.Step(0.1f);
    EXPECT_EQ(calls, 1);

    runner->Invoke([&] { ++calls; }, 0.1f);
    Destroy(host);
    scene.Step(0.05f);  // freed at the end of this frame, before the call is due
    scene.Step(0.1f);
    EXPECT_EQ(calls, 1);
}

TEST_F(DelayedCalls, ACallMayScheduleAnotherWhichWaitsForALaterFrame) {
    std::vector<std::uint64_t> frames;
    std::function<void()> again = [&] {
        frames.push_back(Time::frameCount());
        // The function refers to itself by reference, so it must outlive the steps below. With no
        // delay, a call made in frame 1 runs in frame 2, not within the same step; the size check
        // ends the chain at three, so frames 4 and 5 add nothing.
        if (frames.size() < 3) runner->Invoke(again, 0.0f);
    };
    runner->Invoke(again, 0.0f);
    Steps(5, 0.1f);
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{1, 2, 3}));
}

}  // namespace
}  // namespace engine::testing
