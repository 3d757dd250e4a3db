// One tween's life as the runner drives it: values, delay, clocks, stopping and errors.
#include "TweenFixture.h"
#include "tools/tween/BaseTween.h"

#include <stdexcept>
#include <vector>

namespace Corvane::Tools::Tween::testing {
namespace {

// Adds nothing to the fixture but a suite name. GoogleTest builds a new fixture object for each
// test, so no scene or log is carried from one test to the next.
class TweenProcess : public TweenFixture {};

TEST_F(TweenProcess, LinearFloatHandsOutEasedValuesThenTheTargetThenTheCallback) {
    WarmUp();
    std::vector<float> values;
    std::size_t calledBackAfter = 0;
    const int id = Tween::TweenFloat([&](float v) { values.push_back(v); }, 0.0f, 10.0f, 1.0f, 0.0f,
                                     [&] { calledBackAfter = values.size(); }, false, TweenType::Linear);
    // The tween lasts four quarter-second frames: at 0.25, 0.5 and 0.75 s it hands out 10 times
    // the elapsed share, and it is still active.
    Frames(3);
    EXPECT_EQ(values, (std::vector<float>{2.5f, 5.0f, 7.5f}));
    EXPECT_TRUE(Tween::TweenIsActive(id));
    // The first of these frames reaches 1 s and hands out the target; the second must add nothing.
    // The callback noted a size of 4, so it ran after the target had been handed out.
    Frames(2);
    EXPECT_EQ(values, (std::vector<float>{2.5f, 5.0f, 7.5f, 10.0f}));
    EXPECT_EQ(calledBackAfter, 4u);
    EXPECT_FALSE(Tween::TweenIsActive(id));
}

// The step is compiled once per easing kind; each must hand out, bit for bit, what Estimate gives
// for the same elapsed time, up to the frame before the end. The duration is no multiple of the
// frame, so the values fall between the exact quarters.
TEST_F(TweenProcess, EveryEasingKindHandsOutWhatEstimateGives) {
    constexpr float kStart = 3.0f;
    constexpr float kTarget = -5.0f;
    constexpr float kDuration = 0.7f;
    constexpr float kStep = 0.0625f;  // frames whose sums stay exact
    // Kinds 1 to 15 are cast straight from the loop counter, so the range has to follow the enum
    // when an easing kind is added.
    for (int kind = 1; kind < 16; ++kind) {
        const auto type = static_cast<TweenType>(kind);
        SCOPED_TRACE(::testing::Message() << "easing kind " << kind);
        WarmUp();
        std::vector<float> values;
        (void)Tween::TweenFloat([&](float v) { values.push_back(v); }, kStart, kTarget, kDuration, 0.0f, {}, false,
                                type);
        // 12 * 0.0625 = 0.75 s is the first frame sum past 0.7 s, so the tween ends within the
        // pass and no longer refers to `values` when that vector goes out of scope.
        Frames(12, kStep);
        std::vector<float> expected;
        // Frames 1 to 11 lie before the end (11 * 0.0625 = 0.6875). The twelfth gives the target
        // itself and not an estimate, which makes 12 values.
        for (int frame = 1; frame * kStep < kDuration; ++frame) {
            expected.push_back(BaseTween::Estimate(type, kStart, kTarget, frame * kStep, kDuration));
        }
        expected.push_back(kTarget);
        EXPECT_EQ(values, expected);
    }
}

TEST_F(TweenProcess, IntRoundsHalvesToEvenAndEndsOnTheTarget) {
    WarmUp();
    std::vector<int> values;
    // Eased values 0.5, 1, 1.5, 2, 2.5, then the target.
    (void)Tween::TweenInt([&](int v) { values.push_back(v); }, 0, 3, 1.5f, 0.0f, {}, false, TweenType::Linear);
    // Six frames fill the 1.5 s and the seventh must be silent. Of the halves, 0.5 goes to 0, 1.5
    // to 2 and 2.5 to 2; rounding halves up would give 1, 2 and 3.
    Frames(7);
    EXPECT_EQ(values, (std::vector<int>{0, 1, 2, 2, 2, 3}));
}

TEST_F(TweenProcess, IntNearTheLimitsSaturatesInsteadOfOverflowing) {
    WarmUp();
    std::vector<int> values;
    (void)Tween::TweenInt([&](int v) { values.push_back(v); }, 0, INT32_MAX, 1.0f, 0.0f, {}, false,
                          TweenType::Overshoot);
    Frames(4);  // the overshoot runs past the target between 0.6 and 1
    ASSERT_EQ(values.size(), 4u);
    // At 0.75 s the eased value is above INT32_MAX. Converting such a float to int without a clamp
    // is undefined behaviour in C++, so it has to be held at the limit first.
    EXPECT_EQ(values[2], INT32_MAX);
    EXPECT_EQ(values[3], INT32_MAX);
}

TEST_F(TweenProcess, DelayCountsFromTheFrameItRanOutAndGettersAreReadThen) {
    WarmUp();
    float source = 1.0f;
    std::vector<float> values;
    // 0.3 s of delay runs out in the second frame (0.05 s early); elapsed time starts there.
    const int id = Tween::TweenFloat([&](float v) { values.push_back(v); }, [&] { return source; }, 3.0f, 1.0f, 0.3f,
                                     {}, false, TweenType::Linear);
    EXPECT_TRUE(Tween::TweenIsActive(id));
    Frames(1);
    source = 2.0f;
    Frames(1);
    EXPECT_TRUE(values.empty());
    EXPECT_TRUE(Tween::TweenIsActive(id));
    Frames(1);
    // The start was read as 2 when the delay ran out, and one frame has passed since: 2 + (3 - 2)
    // * 0.25 = 2.25. A start read at the call would give 1.5, and time counted from exactly 0.3 s
    // would give 2.45.
    EXPECT_EQ(values, (std::vector<float>{2.25f}));
}

TEST_F(TweenProcess, ClocksMeasureFromTheTweensOwnStart) {
    struct Case {
        bool scaledTime;
        float timeScale;
        float expectedAfterOneFrame;
    };
    // With a duration of 1 s the value equals the elapsed time. Scaled time gives 0.25 * scale, so
    // scale 0 still hands out a value, the unchanged start; unscaled time ignores the scale and
    // gives 0.25.
    const Case cases[] = {{true, 1.0f, 0.25f}, {true, 0.5f, 0.125f}, {true, 0.0f, 0.0f}, {false, 0.0f, 0.25f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "scaled " << c.scaledTime << " scale " << c.timeScale);
        WarmUp();
        // In the first pass the warm-up and these frames add up to 1 s, the whole duration, so a
        // tween that measured from the start of the scene would jump straight to its target.
        Frames(3);  // game time has moved on before the tween starts
        scene.SetTimeScale(c.timeScale);
        std::vector<float> values;
        const int id = Tween::TweenFloat([&](float v) { values.push_back(v); }, 0.0f, 1.0f, 1.0f, 0.0f, {},
                                         c.scaledTime, TweenType::Linear);
        Frames(1);
        EXPECT_EQ(values, std::vector<float>{c.expectedAfterOneFrame});
        // The action refers to this pass's `values`, and the next pass steps the scene again, so
        // the tween must be gone before the vector is.
        Tween::StopTween(id);
        // Put back so that game time moves on again in the next pass's first frames, also after a
        // case with scale 0.
        scene.SetTimeScale(1.0f);
    }
}

TEST_F(TweenProcess, ZeroDurationGivesTheTargetAndCallbackOnTheNextUpdate) {
    WarmUp();
    std::vector<float> values;
    int callbacks = 0;
    (void)Tween::TweenFloat([&](float v) { values.push_back(v); }, 1.0f, 4.0f, 0.0f, 0.0f, [&] { ++callbacks; });
    // The start call hands out nothing itself, even with no time to wait; the start value 1 never
    // appears.
    EXPECT_TRUE(values.empty());
    Frames(1);
    EXPECT_EQ(values, std::vector<float>{4.0f});
    EXPECT_EQ(callbacks, 1);
}

TEST_F(TweenProcess, QuaternionEasesComponentsWithoutNormalising) {
    WarmUp();
    std::vector<engine::Quaternion> values;
    engine::Quaternion from;
    from.x = 0, from.y = 0, from.z = 0, from.w = 1;
    engine::Quaternion to;
    to.x = 1, to.y = 0, to.z = 0, to.w = 0;
    (void)Tween::TweenQuaternion([&](engine::Quaternion q) { values.push_back(q); }, from, to, 0.5f, 0.0f, {}, false,
                                 TweenType::Linear);
    Frames(2);
    ASSERT_EQ(values.size(), 2u);
    EXPECT_FLOAT_EQ(values[0].x, 0.5f);
    EXPECT_FLOAT_EQ(values[0].w, 0.5f);
    // Halfway the components are (0.5, 0, 0, 0.5), whose length is about 0.707. A normalised
    // result would have length 1, so users of the values in between have to normalise them if they
    // need a unit rotation.
    EXPECT_LT(glm::length(values[0]), 0.8f);
    EXPECT_TRUE(values[1] == to);
}

TEST_F(TweenProcess, StoppingCallsTheCallbackOnlyWhenAskedAndHandsOutNothingMore) {
    struct Case {
        float delay;
        bool callCallback;
        int expectedCallbacks;
    };
    const Case cases[] = {{0.0f, true, 1}, {0.0f, false, 0}, {0.5f, true, 1}, {0.5f, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "delay " << c.delay << " callback " << c.callCallback);
        WarmUp();
        std::vector<float> values;
        int callbacks = 0;
        const int id =
            Tween::TweenFloat([&](float v) { values.push_back(v); }, 0.0f, 1.0f, 1.0f, c.delay, [&] { ++callbacks; });
        Frames(1);
        const std::size_t before = values.size();
        // Counted after the start, because starting can take a process out of the pool. The stop
        // then has to put back exactly one, whether the tween was running or still in its delay.
        const int dormant = Runner()->dormantTweenCount();
        Tween::StopTween(id, c.callCallback);
        // Eight frames are 2 s, more than the longest case needs (0.5 s delay plus 1 s), so a
        // tween that survived the stop would have handed out values and called back by now.
        Frames(8);
        EXPECT_EQ(callbacks, c.expectedCallbacks);
        EXPECT_EQ(values.size(), before);
        if (c.delay > 0.0f) {
            EXPECT_TRUE(values.empty());
        }
        EXPECT_FALSE(Tween::TweenIsActive(id));
        EXPECT_EQ(Runner()->dormantTweenCount(), dormant + 1);
    }
    Tween::StopTween(0, true);  // no tween has id 0: nothing happens
    EXPECT_EQ(Runner()->activeTweenCount(), 0);
}

TEST_F(TweenProcess, AStartThatFailsReturnsTheProcessToItsPoolOnceAndNeverCallsBack) {
    struct Case {
        Corvane::Tools::Tween::UpdateAction<float> update;
        Corvane::Tools::Tween::Getter<float> start;
        Corvane::Tools::Tween::Getter<float> target;
        const char* what;
    };
    const auto update = [](float) {};
    const auto value = [] { return 1.0f; };
    const auto fails = []() -> float { throw std::runtime_error("no value"); };
    // With no delay the getters are read inside the start call, so these five cases fail before
    // TweenFloat returns.
    const Case cases[] = {
        {nullptr, value, value, "no update action"},    {update, nullptr, value, "no start getter"},
        {update, value, nullptr, "no target getter"},   {update, fails, value, "start getter throws"},
        {update, value, fails, "target getter throws"},
    };
    WarmUp();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int callbacks = 0;
        const int id = Tween::TweenFloat(c.update, c.start, c.target, 0.5f, 0.0f, [&] { ++callbacks; });
        // A failed start still uses up an id and returns it, and no exception reaches the caller.
        // Whether the tween runs has to be asked with TweenIsActive.
        EXPECT_GT(id, 0);
        EXPECT_FALSE(Tween::TweenIsActive(id));
        EXPECT_EQ(Runner()->activeTweenCount(), 0);
        EXPECT_EQ(Runner()->dormantTweenCount(), 1);  // one process, pooled once
        Frames(4);
        EXPECT_EQ(callbacks, 0);
    }
}

TEST_F(TweenProcess, ErrorsDuringTheRunDropSilentlyButAFailingFinalValueStillCallsBack) {
    WarmUp();
    std::vector<float> dropped;
    int droppedCallbacks = 0;
    const int failing = Tween::TweenFloat(
        [&](float v) {
            dropped.push_back(v);
            // The value is stored before the throw, so the size stays at 2 if the tween is dropped
            // there and grows if it is updated once more.
            if (dropped.size() == 2) throw std::runtime_error("update failed");
        },
        0.0f, 1.0f, 2.0f, 0.0f, [&] { ++droppedCallbacks; }, false, TweenType::Linear);
    int finalCallbacks = 0;
    (void)Tween::TweenFloat(
        [&](float v) {
            // Linear over 0.5 s gives 0.5 in the first frame and exactly 1 in the second, so the
            // throw hits just the final value.
            if (v == 1.0f) throw std::runtime_error("final value failed");
        },
        0.0f, 1.0f, 0.5f, 0.0f, [&] { ++finalCallbacks; }, false, TweenType::Linear);
    int curvelessCallbacks = 0;
    // The null curve makes this tween fail. It writes to `dropped` as well, so the later size of 2
    // also proves that it handed out nothing.
    const int curveless = Tween::TweenFloatCustom([&](float v) { dropped.push_back(v); }, 0.0f, 1.0f, 1.0f, nullptr,
                                                  0.0f, [&] { ++curvelessCallbacks; });
    Frames(12);
    EXPECT_FALSE(Tween::TweenIsActive(curveless));
    EXPECT_EQ(curvelessCallbacks, 0);
    EXPECT_EQ(dropped.size(), 2u);
    EXPECT_EQ(droppedCallbacks, 0);
    EXPECT_FALSE(Tween::TweenIsActive(failing));
    EXPECT_EQ(finalCallbacks, 1);
    EXPECT_EQ(Runner()->activeTweenCount(), 0);
    // The three tweens were started before any frame ran, and their processes are all back,
    // whichever way each of them ended.
    EXPECT_EQ(Runner()->dormantTweenCount(), 3);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(TweenProcess, AThrowingCallbackIsLoggedAndTheWalkGoesOn) {
    WarmUp();
    (void)Tween::TweenFloat([](float) {}, 0.0f, 1.0f, 0.25f, 0.0f, [] { throw std::runtime_error("boom"); });
    std::vector<float> later;
    (void)Tween::TweenFloat([&](float v) { later.push_back(v); }, 0.0f, 1.0f, 1.0f, 0.0f, {}, false, TweenType::Linear);
    // The first tween ends in this frame and its callback throws inside the walk. The second comes
    // after it in the list and must still get its value in the same frame.
    Frames(1);
    EXPECT_EQ(later, std::vector<float>{0.25f});
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "boom"), 1);
    EXPECT_EQ(Runner()->activeTweenCount(), 1);
    EXPECT_EQ(Runner()->dormantTweenCount(), 1);

    // Called from StopTween, the exception reaches the caller, with the process already back.
    const int id = Tween::TweenFloat([](float) {}, 0.0f, 1.0f, 5.0f, 0.0f, [] { throw std::runtime_error("stop"); });
    EXPECT_THROW(Tween::StopTween(id, true), std::runtime_error);
    EXPECT_FALSE(Tween::TweenIsActive(id));
    // The stopped tween had taken the one pooled process, so a count of 1 means it was returned
    // although the callback threw.
    EXPECT_EQ(Runner()->dormantTweenCount(), 1);
}

}  // namespace
}  // namespace Corvane::Tools::Tween::testing
