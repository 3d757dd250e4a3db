// The shared generator: bounds of Range for every shape of interval, replay from a seed, and the
// same sequence on every platform (pinned against an independent reference of the algorithm).

#include "engine/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <set>
#include <vector>

namespace engine::testing {
namespace {

// Both limits are inclusive. They are 64-bit so that counting the values as high - low + 1 can't
// overflow near the ends of the 32-bit range.
struct RangeCase {
    std::int32_t a;
    std::int32_t b;
    std::int64_t low;   // smallest value allowed
    std::int64_t high;  // largest value allowed
};

TEST(Random, IntegerRangeStaysInItsBoundsAndReachesThem) {
    Random::Seed(7);
    // With a < b the upper bound is left out, so (0, 10) gives 0 to 9; equal bounds give that one
    // value. (-3, -4) is the narrowest reversed interval, where b < R <= a leaves just -3.
    for (const RangeCase& c :
         {RangeCase{0, 10, 0, 9}, RangeCase{-5, 5, -5, 4}, RangeCase{7, 7, 7, 7},
          RangeCase{10, 0, 1, 10},  // reversed: b < R <= a
          RangeCase{-3, -4, -3, -3}, RangeCase{INT32_MAX - 1, INT32_MAX, INT32_MAX - 1, INT32_MAX - 1},
          RangeCase{INT32_MIN, INT32_MIN + 2, INT32_MIN, INT32_MIN + 1}}) {
        std::set<std::int64_t> seen;
        for (int i = 0; i < 2000; ++i) {
            const std::int64_t r = Random::Range(c.a, c.b);
            ASSERT_GE(r, c.low) << c.a << ", " << c.b;
            ASSERT_LE(r, c.high) << c.a << ", " << c.b;
            seen.insert(r);
        }
        // No interval holds more than 10 values, so 2000 even draws miss one with negligible
        // chance; a smaller set means some value can't be reached.
        EXPECT_EQ(static_cast<std::int64_t>(seen.size()), c.high - c.low + 1) << c.a << ", " << c.b;
    }
}

TEST(Random, FullIntegerSpanCoversBothHalves) {
    Random::Seed(11);
    bool negative = false;
    bool positive = false;
    for (int i = 0; i < 200; ++i) {
        // The width is 4294967295, too large for a signed 32-bit integer, so a subtraction done in
        // that type would overflow.
        const std::int32_t r = Random::Range(INT32_MIN, INT32_MAX);
        EXPECT_NE(r, INT32_MAX);
        negative |= r < 0;
        positive |= r > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(Random, SeedReplaysTheSameSequenceOnEveryPlatform) {
    auto draw = [](std::uint64_t seed) {
        Random::Seed(seed);
        std::vector<std::int32_t> out;
        for (int i = 0; i < 6; ++i) out.push_back(Random::Range(0, 1000));
        return out;
    };
    // Fixed numbers catch a change in seeding, algorithm or mapping to the interval, which a
    // replay check alone would let through.
    EXPECT_EQ(draw(2024), (std::vector<std::int32_t>{518, 693, 441, 811, 463, 397}));
    EXPECT_EQ(draw(2024), draw(2024));
    EXPECT_NE(draw(2024), draw(2025));
    Random::Seed(2024);
    EXPECT_EQ(Random::Range(INT32_MIN, INT32_MAX), -1574967160);
}

TEST(Random, FloatRangeIsInclusiveInEitherOrder) {
    Random::Seed(3);
    for (auto [a, b] : {std::pair{0.0f, 1.0f}, std::pair{-2.5f, 2.5f}, std::pair{5.0f, 1.0f}, std::pair{4.0f, 4.0f}}) {
        for (int i = 0; i < 1000; ++i) {
            const float r = Random::Range(a, b);
            ASSERT_GE(r, std::min(a, b));
            ASSERT_LE(r, std::max(a, b));
        }
    }
    EXPECT_EQ(Random::Range(4.0f, 4.0f), 4.0f);
}

TEST(Random, ASourceTakesEveryDraw) {
    struct Scripted : RandomSource {
        std::vector<std::pair<std::int32_t, std::int32_t>> asked;
        std::int32_t Range(std::int32_t a, std::int32_t b) override {
            asked.emplace_back(a, b);
            return a;
        }
        float Range(float a, float) override { return a; }
    } scripted;
    // The source is a local passed by address, so it must be taken out before the test returns.
    // The checks in between are EXPECT, which continue after a failure and still reach the reset.
    Random::SetSource(&scripted);
    EXPECT_EQ(Random::Range(3, 9), 3);
    EXPECT_EQ(Random::Range(0.25f, 1.0f), 0.25f);
    Random::SetSource(nullptr);
    // Only the integer overload records its arguments, so the float draw adds no entry.
    EXPECT_EQ(scripted.asked, (std::vector<std::pair<std::int32_t, std::int32_t>>{{3, 9}}));
}

}  // namespace
}  // namespace engine::testing
