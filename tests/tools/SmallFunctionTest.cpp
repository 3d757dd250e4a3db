/*
 * Tests the callable wrapper the tweens use, from copying and moving to emptiness and calls. One
 * loop runs the same steps over a shared-pointer lambda, one too big for inline storage and one
 * copied as bytes, so each storage path meets the same sequence. Shared counters carry the result
 * out of the wrapped lambdas.
 */
#include "tools/tween/SmallFunction.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Corvane::Tools::Tween::SmallFunction;

TEST(SmallFunction, CopiesAndMovesKeepEveryKindOfFunctorAlive) {
    auto calls = std::make_shared<int>(0);
    std::array<char, 64> padding{};  // too big to live inside the callable
    int plain = 0;                   // a lambda holding only a pointer is copied as plain bytes
    const std::vector<SmallFunction<void(int)>> kinds = {
        [calls](int v) { *calls += v; },
        [calls, padding](int v) { *calls += v + padding[0]; },
        [&plain](int v) { plain += v; },
    };
    for (const SmallFunction<void(int)>& kind : kinds) {
        *calls = 0;
        plain = 0;
        SmallFunction<void(int)> original = kind;
        SmallFunction<void(int)> copy = original;
        SmallFunction<void(int)> moved = std::move(original);
        EXPECT_FALSE(original);  // NOLINT(bugprone-use-after-move): a moved-from callable is empty
        copy(1);
        moved(2);
        SmallFunction<void(int)> assigned;
        assigned = copy;
        assigned(4);
        // `assigned` still holds a live functor here, so the old one has to be destroyed before
        // the new one moves in; a missed destruction would show in the use count after the loop.
        assigned = std::move(moved);
        assigned(8);
        // The arguments are powers of two, 1 + 2 + 4 + 8 = 15, so a lost or doubled call changes
        // the sum.
        EXPECT_EQ(*calls + plain, 15);
        assigned = nullptr;
        EXPECT_FALSE(assigned);
    }
    EXPECT_EQ(calls.use_count(), 3);  // `calls` and the two lambdas in `kinds`: no copy leaked
}

TEST(SmallFunction, EmptySourcesGiveAnEmptyCallableThatThrowsWhenCalled) {
    std::string (*none)() = nullptr;
    // An empty std::function and a null function pointer have to be recognised as empty and not
    // wrapped as if they were functors.
    const SmallFunction<std::string()> cases[] = {SmallFunction<std::string()>(), SmallFunction<std::string()>(nullptr),
                                                  SmallFunction<std::string()>(std::function<std::string()>()),
                                                  SmallFunction<std::string()>(none)};
    for (const auto& getter : cases) {
        EXPECT_FALSE(getter);
        EXPECT_THROW((void)getter(), std::bad_function_call);
    }
    const SmallFunction<std::string()> wrapped = std::function<std::string()>([] { return std::string("passed"); });
    EXPECT_EQ(wrapped(), "passed");
}

}  // namespace
