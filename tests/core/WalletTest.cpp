// The wallet: every move of money stops at the 32-bit limits, whatever its size.

#include "core/Wallet.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <sstream>

namespace kariera {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kHuge = std::int64_t{1} << 40;

TEST(Wallet, AddStopsAtTheLimitsInBothDirections) {
    const struct {
        std::int32_t start;
        std::int64_t amount;
        std::int32_t after;
    } cases[] = {
        {1957, -2147483647, -2147481690},  // a fine may make a debt
        {-2147481690, -485606, kMin},      // but never wraps it into a fortune
        {kMax - 10, 11, kMax},
        {kMax, kMin, -1},  // a full wallet can still pay out everything
        {kMin, kMax, -1},
        {kMin, kHuge, kMax},  // an amount beyond 32 bits outweighs any holding
        {kMax, -kHuge, kMin},
        {5, std::numeric_limits<std::int64_t>::max(), kMax},
        {5, std::numeric_limits<std::int64_t>::min(), kMin},
        {100, 0, 100},
    };
    for (const auto& c : cases) {
        Holding holding;
        Wallet::Set(holding, c.start);
        Wallet::Add(holding, c.amount);
        EXPECT_EQ(holding, c.after) << c.start << " + " << c.amount;
        EXPECT_EQ(Wallet::SaturatingAdd(c.start, c.amount), c.after);
        if (c.amount != std::numeric_limits<std::int64_t>::min()) {
            Holding taken;
            Wallet::Set(taken, c.start);
            Wallet::Take(taken, -c.amount);  // taking out the negated amount is the same move
            EXPECT_EQ(taken, c.after) << c.start << " - " << -c.amount;
        }
    }
    Holding holding;
    Wallet::Take(holding, std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(holding, kMax);
}

TEST(Wallet, AHoldingReadsAsItsAmount) {
    Holding holding;
    EXPECT_EQ(holding, 0);
    Wallet::Set(holding, -42);
    const std::int32_t read = holding;
    EXPECT_EQ(read, -42);
    std::ostringstream out;
    out << holding;
    EXPECT_EQ(out.str(), "-42");
}

}  // namespace
}  // namespace kariera
