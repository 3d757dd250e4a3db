/*
 * Checks the easing functions of BaseTween in two ways: called directly, and picked by TweenType
 * through Estimate. A table pairs each built-in kind with its function, so one test can hold both
 * routes to the same results and to exact end values. Further tests fix the shape of the curves at
 * hand-computed points, then cover unknown types, custom curves and their replacement, the
 * oscillation, and the vector and colour overloads. The tests share only constant data, so they
 * can run in any order.
 */
#include "tools/tween/BaseTween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using Corvane::Tools::Tween::BaseTween;
using Corvane::Tools::Tween::CurvePtr;
using Corvane::Tools::Tween::TweenType;

using FloatEasing = float (*)(float, float, float, float) noexcept;

// Ties a TweenType to the float overload that Estimate should choose for it. The name labels
// failures.
struct Kind {
    TweenType type;
    FloatEasing easing;
    const char* name;
};

// Custom is not in the table because it needs a curve and has its own test. A kind added to
// BaseTween must also be added here to be covered by the test below.
const std::vector<Kind>& BuiltInKinds() {
    static const std::vector<Kind> kinds = {
        {TweenType::Linear, &BaseTween::Linear, "Linear"},
        {TweenType::Overshoot, &BaseTween::Overshoot, "Overshoot"},
        {TweenType::Bounce, &BaseTween::Bounce, "Bounce"},
        {TweenType::EaseInCubed, &BaseTween::CubeIn, "CubeIn"},
        {TweenType::EaseInQuint, &BaseTween::QuintIn, "QuintIn"},
        {TweenType::EaseInSept, &BaseTween::SeptIn, "SeptIn"},
        {TweenType::EaseOutCubed, &BaseTween::CubeOut, "CubeOut"},
        {TweenType::EaseOutQuint, &BaseTween::QuintOut, "QuintOut"},
        {TweenType::EaseOutSept, &BaseTween::SeptOut, "SeptOut"},
        {TweenType::EaseInOutCubed, &BaseTween::CubeInOut, "CubeInOut"},
        {TweenType::EaseInOutQuint, &BaseTween::QuintInOut, "QuintInOut"},
        {TweenType::EaseInOutSept, &BaseTween::SeptInOut, "SeptInOut"},
        {TweenType::SoftEaseOutCubed, &BaseTween::CubeSoftOut, "CubeSoftOut"},
        {TweenType::SoftEaseOutQuint, &BaseTween::QuintSoftOut, "QuintSoftOut"},
        {TweenType::SoftEaseOutSept, &BaseTween::SeptSoftOut, "SeptSoftOut"},
    };
    return kinds;
}

// Start and end values that do not survive a careless start + (end - start) * 1.
constexpr float kStart = 0.1f;
constexpr float kEnd = -7.3f;

// The comparisons are exact on purpose: a tween that has ended must rest on the end value itself,
// not on a rounded neighbour. Times below zero or past the duration are held to the two ends.
TEST(BaseTween, EveryBuiltInKindHitsItsEndsExactlyAndEstimatePicksIt) {
    for (const Kind& kind : BuiltInKinds()) {
        SCOPED_TRACE(kind.name);
        for (float before : {-5.0f, -0.001f, 0.0f}) {
            EXPECT_EQ(BaseTween::Estimate(kind.type, kStart, kEnd, before, 3.0f), kStart);
        }
        for (float after : {3.0f, 3.001f, 100.0f}) {
            EXPECT_EQ(BaseTween::Estimate(kind.type, kStart, kEnd, after, 3.0f), kEnd);
        }
        // A time so small that t * t underflows still gives a number.
        EXPECT_FALSE(std::isnan(BaseTween::Estimate(kind.type, 0.0f, 1.0f, 1e-30f, 1.0f)));
        // With a duration of 3 these are the fractions 0.1, 0.37, 0.5, 0.73 and 0.97, so both
        // halves of the in-out kinds and both sides of Overshoot's threshold at 0.6069 are
        // visited.
        for (float time : {0.3f, 1.1f, 1.5f, 2.2f, 2.9f}) {
            EXPECT_EQ(BaseTween::Estimate(kind.type, kStart, kEnd, time, 3.0f), kind.easing(kStart, kEnd, time, 3.0f));
        }
    }
}

// Each case runs from 0 to 1, so the result is the eased fraction itself and can be compared with
// a formula worked out by hand.
TEST(BaseTween, CurveValuesAtChosenPoints) {
    struct Case {
        FloatEasing easing;
        float time;
        float duration;
        float expected;
        const char* what;
    };
    // Some of the arithmetic: quint out at 0.5 is 1 - 0.5^5 = 0.96875, and quint in-out at 1 of 4
    // is half of 0.5^5 = 0.015625. The soft-out openings are scaled powers: 0.0625 is 1024 *
    // 0.25^7, 0.08192 is 256 * 0.2^5 and 0.125 is 64 * 0.125^3.
    const Case cases[] = {
        {&BaseTween::Linear, 0.25f, 1.0f, 0.25f, "linear quarter"},
        {&BaseTween::Overshoot, 0.8567f, 1.0f, 1.1f, "overshoot peak"},
        {&BaseTween::Overshoot, 0.95f, 1.0f, 1.0125f, "overshoot settling"},
        {&BaseTween::Overshoot, 0.6069f, 1.0f, 0.68191973f, "overshoot threshold takes the later piece"},
        {&BaseTween::Overshoot, 0.5f, 1.0f, 1.0f - std::sin(6.2831855f * 0.25f) / (6.2831855f * 0.25f),
         "overshoot rise"},
        {&BaseTween::Bounce, 0.875f, 1.0f, 0.875f, "bounce dip"},
        {&BaseTween::Bounce, 0.75f, 1.0f, 1.0f, "bounce threshold"},
        {&BaseTween::Bounce, 0.5f, 1.0f, 3.16f * 0.0625f, "bounce rise"},
        {&BaseTween::CubeIn, 0.5f, 1.0f, 0.125f, "cube in"},
        {&BaseTween::SeptIn, 0.5f, 1.0f, 0.0078125f, "sept in"},
        {&BaseTween::QuintOut, 0.5f, 1.0f, 0.96875f, "quint out"},
        {&BaseTween::CubeInOut, 0.5f, 1.0f, 0.5f, "cube in-out at half is the midpoint, not the end"},
        {&BaseTween::SeptInOut, 0.75f, 1.0f, 0.99609375f, "sept in-out second half"},
        {&BaseTween::QuintInOut, 1.0f, 4.0f, 0.015625f, "quint in-out first half"},
        {&BaseTween::CubeSoftOut, 0.25f, 1.0f, 0.0625f, "cube soft-out opens with u^7"},
        {&BaseTween::QuintSoftOut, 0.2f, 1.0f, 0.08192f, "quint soft-out opens with u^5"},
        {&BaseTween::SeptSoftOut, 0.125f, 1.0f, 0.125f, "sept soft-out opens with u^3"},
        {&BaseTween::CubeSoftOut, 0.75f, 1.0f, 1.0f - 0.5772f * 0.125f * 0.5f, "cube soft-out tail"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The tolerance leaves room for float rounding in the powers and the sine, while staying
        // far below the distances between the curves.
        EXPECT_NEAR(c.easing(0.0f, 1.0f, c.time, c.duration), c.expected, 2e-6f);
    }
}

// These numbers belong to no kind. Start 5 and end 9 are both different from 0, so a fall back to
// either end would be noticed.
TEST(BaseTween, OutOfRangeTypeGivesZero) {
    for (int raw : {16, 17, 1000, -1}) {
        EXPECT_EQ(BaseTween::Estimate(static_cast<TweenType>(raw), 5.0f, 9.0f, 0.5f, 1.0f), 0.0f) << raw;
    }
}

TEST(BaseTween, CustomFollowsTheCurveAndNeedsOne) {
    // Time 1 of 2 is the fraction 0.5, which lies right on the middle key, so the tangents play no
    // part: 2 + 0.25 * (6 - 2) = 3.
    const engine::AnimationCurve curve({{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 0.25f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    EXPECT_FLOAT_EQ(BaseTween::Estimate(TweenType::Custom, 2.0f, 6.0f, 1.0f, 2.0f, &curve), 3.0f);
    // The curve argument is left out here, and Custom has nothing to follow without it, so the
    // call throws instead of giving a number.
    EXPECT_THROW((void)BaseTween::Estimate(TweenType::Custom, 2.0f, 6.0f, 1.0f, 2.0f), std::invalid_argument);
}

// A curve is kept when it has at least two keys, the first at time 0 and the last at time 1.
// Otherwise the caller gets a new curve from (0, 0) to (1, 1) with flat tangents.
TEST(BaseTween, CheckCurveKeepsAUnitCurveAndReplacesOthers) {
    struct Case {
        std::vector<engine::Keyframe> keys;
        bool same;
        const char* what;
    };
    const Case cases[] = {
        {{{0.0f, 3.0f}, {1.0f, -2.0f}}, true, "0 to 1, values not examined"},
        {{{0.0f, 0.0f}, {0.3f, 0.9f}, {1.0f, 1.0f}}, true, "three keys 0 to 1"},
        {{{0.0f, 0.0f}}, false, "one key"},
        {{{0.0f, 0.0f}, {2.0f, 1.0f}}, false, "0 to 2"},
        {{{0.1f, 0.0f}, {1.0f, 1.0f}}, false, "starts late"},
        {{}, false, "no keys"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CurvePtr given = std::make_shared<engine::AnimationCurve>(c.keys);
        const CurvePtr checked = BaseTween::CheckCurve(given);
        if (c.same) {
            // This compares pointers: an accepted curve comes back as the same object, not as a
            // copy.
            EXPECT_EQ(checked, given);
            continue;
        }
        ASSERT_NE(checked, given);
        // The rejected curve keeps its number of keys, since the replacement is a separate object
        // and others may share the given one.
        EXPECT_EQ(given->keys().size(), c.keys.size());
        // The size is asserted because the next lines index both keys and would read past the end
        // of a shorter list.
        ASSERT_EQ(checked->keys().size(), 2u);
        const engine::Keyframe& first = checked->keys()[0];
        const engine::Keyframe& last = checked->keys()[1];
        EXPECT_EQ((std::vector<float>{first.time, first.value, first.inTangent, first.outTangent}),
                  (std::vector<float>{0, 0, 0, 0}));
        EXPECT_EQ((std::vector<float>{last.time, last.value, last.inTangent, last.outTangent}),
                  (std::vector<float>{1, 1, 0, 0}));
    }
    EXPECT_THROW((void)BaseTween::CheckCurve(nullptr), std::invalid_argument);
}

TEST(BaseTween, SinIsACosineOscillation) {
    // The value is start + amplitude * cos(t): 1 + 2 * 1 = 3 at time 0, and 1 - 2 = -1 at half a
    // turn.
    EXPECT_FLOAT_EQ(BaseTween::Sin(1.0f, 2.0f, 0.0f), 3.0f);
    EXPECT_NEAR(BaseTween::Sin(1.0f, 2.0f, 3.14159265f), -1.0f, 1e-6f);
    const engine::Color c = BaseTween::Sin(engine::Color(1, 2, 3, 4), engine::Color(1, 1, 1, -1), 0.0f);
    // Each channel moves by its own amplitude, alpha downwards from 4 to 3, and the results above
    // 1 are not clamped.
    EXPECT_EQ(c, engine::Color(2, 3, 4, 3));
}

TEST(BaseTween, VectorAndColourOverloadsEaseEachComponent) {
    const engine::Color half = BaseTween::Linear(engine::Color(0, 0, 0, 1), engine::Color(1, 1, 1, 0), 0.5f, 1.0f);
    EXPECT_EQ(half, engine::Color(0.5f, 0.5f, 0.5f, 0.5f));

    const engine::Vector3 from(0.0f, 10.0f, -4.0f);
    const engine::Vector3 to(1.0f, -10.0f, 4.0f);
    const engine::Vector3 v = BaseTween::Overshoot(from, to, 0.7f, 1.0f);
    // Each component must equal the float overload exactly, here at a time beyond the threshold,
    // with components that rise and fall.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(v[i], BaseTween::Overshoot(from[i], to[i], 0.7f, 1.0f)) << i;

    // Time 5 is past the duration of 1, so the vector overload has to stop at its end value as
    // well.
    const engine::Vector2 w = BaseTween::SeptSoftOut(engine::Vector2(0, 2), engine::Vector2(4, 0), 5.0f, 1.0f);
    EXPECT_EQ(w, engine::Vector2(4, 0));
}

}  // namespace
