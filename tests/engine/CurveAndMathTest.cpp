// Values the toolkit and the game compute with: curve evaluation and the math helpers.

#include "engine/AnimationCurve.h"
#include "engine/Math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine::testing {
namespace {

struct CurveCase {
    const char* name;
    AnimationCurve curve;
    float time;
    float expected;
};

TEST(AnimationCurve, HermiteBetweenKeysAndEndValuesOutside) {
    const float inf = std::numeric_limits<float>::infinity();
    // A key is time, value, incoming tangent, outgoing tangent. In the scaled case both values are
    // 0, so the midpoint is (1 - (-1)) x 2 / 8 = 0.5; without the interval it would be 0.25. An
    // infinite tangent holds the left key's value up to the next key, and a NaN time yields the
    // first value instead of spreading.
    const CurveCase cases[] = {
        {"empty", AnimationCurve{}, 0.5f, 0.0f},
        {"one key", AnimationCurve({{1, 3, 0, 0}}), -10.0f, 3.0f},
        {"linear middle", AnimationCurve::Linear(0, 0, 1, 10), 0.5f, 5.0f},
        {"linear quarter", AnimationCurve::Linear(2, 10, 4, 0), 2.5f, 7.5f},
        {"before the first key", AnimationCurve::Linear(0, 1, 1, 2), -1.0f, 1.0f},
        {"after the last key", AnimationCurve::Linear(0, 1, 1, 2), 5.0f, 2.0f},
        {"NaN time", AnimationCurve::Linear(0, 1, 1, 2), std::nanf(""), 1.0f},
        // Tangents count per unit of time, so they scale with the key interval (2 here).
        {"tangents scaled by the interval", AnimationCurve({{0, 0, 0, 1}, {2, 0, -1, 0}}), 1.0f, 0.5f},
        {"three keys, second segment", AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}, {2, 3, 0, 0}}), 1.5f, 2.0f},
        {"infinite tangent steps", AnimationCurve({{0, 1, 0, inf}, {1, 5, 0, 0}}), 0.9f, 1.0f},
    };
    for (const CurveCase& c : cases) {
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.name;
    }
}

TEST(AnimationCurve, KeysStaySortedByTime) {
    // The keys are passed out of order on purpose: the constructor has to sort as well as AddKey.
    AnimationCurve curve({{2, 20, 0, 0}, {0, 0, 0, 0}});
    curve.AddKey({1, 10, 0, 0});
    ASSERT_EQ(curve.length(), 3);
    EXPECT_EQ(curve.keys()[0].time, 0.0f);
    EXPECT_EQ(curve.keys()[1].time, 1.0f);
    EXPECT_EQ(curve.keys()[2].time, 2.0f);
    EXPECT_NEAR(curve.Evaluate(1.0f), 10.0f, 1e-5f);
}

// For vectors and colours the limit is a distance of 1e-5: 5e-6 squared is 2.5e-11 and passes,
// 2e-5 squared is 4e-10 and fails.
TEST(Math, ApproximateEqualityIsASquaredDistanceBelowTenToTheMinusTen) {
    EXPECT_TRUE(Approximately(Vector2(1, 1), Vector2(1 + 5e-6f, 1)));
    EXPECT_FALSE(Approximately(Vector2(1, 1), Vector2(1 + 2e-5f, 1)));
    EXPECT_TRUE(Approximately(Vector3(0, 0, 0), Vector3(5e-6f, 5e-6f, 0)));
    EXPECT_FALSE(Approximately(Vector4(0, 0, 0, 0), Vector4(0, 0, 0, 1e-4f)));
    EXPECT_TRUE(Approximately(Color(1, 0, 0, 1), Color::Red()));
    // Plain floats compare relative to their size, so 0.5 is negligible at a million while 0.001
    // at 1 is not.
    EXPECT_TRUE(Approximately(1000000.0f, 1000000.5f));
    EXPECT_FALSE(Approximately(1.0f, 1.001f));
}

TEST(Math, LerpClampsItsFactor) {
    EXPECT_FLOAT_EQ(Lerp(2.0f, 4.0f, 0.5f), 3.0f);
    EXPECT_FLOAT_EQ(Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_FLOAT_EQ(Lerp(2.0f, 4.0f, 7.0f), 4.0f);
    // Unclamped, a factor of 2 would overshoot to (20, 40).
    EXPECT_TRUE(Approximately(Lerp(Vector2(0, 0), Vector2(10, 20), 2.0f), Vector2(10, 20)));
    EXPECT_TRUE(Approximately(Lerp(Color::Black(), Color::White(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1)));
}

TEST(Math, RotationAboutZAndItsAngle) {
    // AngleZ reports within one positive turn, so -90 comes back as 270 and 450 as 90.
    for (auto [degrees, angle] : {std::pair{0.0f, 0.0f}, std::pair{90.0f, 90.0f}, std::pair{-90.0f, 270.0f},
                                  std::pair{450.0f, 90.0f}, std::pair{180.0f, 180.0f}}) {
        EXPECT_NEAR(AngleZ(RotationZ(degrees)), angle, 1e-3f) << degrees;
    }
    const Vector3 turned = RotationZ(90) * Vector3(1, 0, 0);
    // A positive angle turns the x axis towards +y; the opposite direction would give -1.
    EXPECT_NEAR(turned.y, 1.0f, 1e-6f);
}

}  // namespace
}  // namespace engine::testing
