#pragma once
// The game's 32-bit division where the divisor comes from a stored value, a draw or a typed
// amount: it truncates towards zero like every game division, a divisor of 0 counts as 1, and
// INT32_MIN / -1 wraps to INT32_MIN instead of trapping.

#include <cstdint>

namespace kariera {

[[nodiscard]] constexpr std::int32_t Quot(std::int32_t a, std::int32_t b) noexcept {
    if (b == 0) return a;
    if (b == -1) return static_cast<std::int32_t>(0U - static_cast<std::uint32_t>(a));
    return a / b;
}

}  // namespace kariera
