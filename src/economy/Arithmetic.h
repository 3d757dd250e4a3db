#pragma once
// The game's 32-bit division where the divisor comes from a stored value, a draw or a typed
// amount: it truncates towards zero like every game division, a divisor of 0 counts as 1, and
// INT32_MIN / -1 wraps to INT32_MIN instead of trapping. And the windows' yearly totals over the
// rows the player owns, summed in 64 bits and held to the 32-bit range like the wallet's amounts.

#include "core/Wallet.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace kariera {

[[nodiscard]] constexpr std::int32_t Quot(std::int32_t a, std::int32_t b) noexcept {
    if (b == 0) return a;
    if (b == -1) return static_cast<std::int32_t>(0U - static_cast<std::uint32_t>(a));
    return a / b;
}

/// The sum of `value(i)` over the rows i from `first` up to `count` whose `owned` flag is set.
template <class Value>
[[nodiscard]] std::int32_t OwnedTotal(std::span<const bool> owned, std::size_t first, std::size_t count,
                                      Value value) noexcept {
    std::int64_t total = 0;
    for (std::size_t i = first; i < count && i < owned.size(); ++i) {
        if (owned[i]) total += value(i);
    }
    return Wallet::Saturate(total);
}

}  // namespace kariera
