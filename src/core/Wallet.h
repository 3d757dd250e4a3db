#pragma once
// The player's wallet. Cash, the deposit, the credit and the share counts are each a Holding: a
// 32-bit amount that reads as a plain number anywhere but that only Wallet can change. Wallet::Add
// is the one operation that moves an amount in or out of a holding (Take is Add of the amount taken
// out): the sum is taken in 64 bits and
// stops at the 32-bit limits, so no deal, fine, loss or year end can wrap a debt into a fortune or a
// fortune into a debt. Wallet::Set puts a whole 32-bit value in place where no amount is moved (a
// new life's cash, a loaded game, a script's `set`). A cost or fine that grows with a count is
// computed in 64 bits by its window and judged there as a whole number before anything is moved.

#include <cstdint>
#include <iosfwd>
#include <limits>

namespace kariera {

class Wallet;

class Holding {
public:
    Holding() = default;
    // A holding is a place, not a value: copying one would make a second writer.
    Holding(const Holding&) = delete;
    Holding& operator=(const Holding&) = delete;
    ~Holding() = default;

    // NOLINTNEXTLINE(google-explicit-constructor): a holding reads as its amount wherever a number is read
    constexpr operator std::int32_t() const noexcept { return value_; }

private:
    friend class Wallet;
    std::int32_t value_ = 0;
};

/// For test failures and logs: the amount in decimal.
std::ostream& operator<<(std::ostream& out, const Holding& holding);

class Wallet {
public:
    /// A 64-bit amount held to the 32-bit range.
    [[nodiscard]] static constexpr std::int32_t Saturate(std::int64_t amount) noexcept {
        if (amount > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
        if (amount < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
        return static_cast<std::int32_t>(amount);
    }
    /// What `value` + `amount` comes to, held to the 32-bit range.
    [[nodiscard]] static constexpr std::int32_t SaturatingAdd(std::int32_t value, std::int64_t amount) noexcept {
        // An amount of 2^32 or more outweighs any 32-bit value, and keeps the 64-bit sum in range.
        constexpr std::int64_t kOutweighs = std::int64_t{1} << 32;
        if (amount >= kOutweighs) return std::numeric_limits<std::int32_t>::max();
        if (amount <= -kOutweighs) return std::numeric_limits<std::int32_t>::min();
        return Saturate(value + amount);
    }

    /// Moves `amount` into `holding` (out of it when negative), stopping at the 32-bit limits.
    static void Add(Holding& holding, std::int64_t amount) noexcept {
        holding.value_ = SaturatingAdd(holding.value_, amount);
    }
    /// Takes `amount` out of `holding` (a payment, a fine, a loss): Add of the negated amount, the
    /// negation taken in 64 bits.
    static void Take(Holding& holding, std::int64_t amount) noexcept {
        Add(holding,
            amount == std::numeric_limits<std::int64_t>::min() ? std::numeric_limits<std::int64_t>::max() : -amount);
    }
    /// Puts `value` in place.
    static void Set(Holding& holding, std::int32_t value) noexcept { holding.value_ = value; }
};

}  // namespace kariera
