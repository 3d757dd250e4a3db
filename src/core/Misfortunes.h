#pragma once
// The misfortunes that the year's steps roll for, as one table: who is open to each (the status
// and the game's age), what prevents it (a property item or a subordinate), how often its roll hits
// and what it takes. The roll itself (GamePlay::Pipec) reads these tables, and so do the windows
// that tell the player what each purchase protects against, so the rule is written once.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>

namespace kariera::Misfortunes {

/// What a misfortune takes: a share of the cash and a fifth of the worth, that sum divided by `a`
/// for the lighter ones, or shares from the stock exchange.
enum class Loss { Full, DividedByA, Shares };

/// The property roll hits 1 in kPropertyChance × a.
inline constexpr std::int32_t kPropertyChance = 10;
/// No misfortune strikes before the game is this many years old.
inline constexpr std::int32_t kFirstYears = 3;

[[nodiscard]] constexpr std::uint32_t Item(std::size_t index) { return 1u << index; }

/// A property misfortune: at exactly this status it strikes unless one of the listed items is owned.
struct PropertyMisfortune {
    std::int32_t status;
    std::uint32_t preventers;  // a bit per property item
    const char* key;
    std::int32_t wait;  // steps before the roll is consulted again
};

/// Any status, a stored one out of range too.
inline constexpr std::int32_t kAnyStatus = std::numeric_limits<std::int32_t>::min();

/// A misfortune that a subordinate prevents: on a hit of its roll it strikes once the player has
/// the status and the game its age, unless that subordinate is hired.
struct StaffMisfortune {
    std::int32_t chance;     // the roll hits 1 in chance × a
    std::int32_t minStatus;  // kAnyStatus: a stored status out of range too
    std::int32_t minYears;   // game years since the start
    std::size_t preventer;   // the subordinate
    const char* key;
    std::int32_t wait;
    Loss loss;
};

/// Where several rows fit, the last one strikes: a player at status 3 with neither villa nor yacht
/// hears only of the yacht.
[[nodiscard]] std::span<const PropertyMisfortune> Property() noexcept;
/// In the order they are rolled, after the property roll.
[[nodiscard]] std::span<const StaffMisfortune> Staff() noexcept;

/// The game years since the start from which the staff misfortune can strike.
[[nodiscard]] constexpr std::int32_t FirstYearOf(const StaffMisfortune& m) noexcept {
    return m.minYears > kFirstYears ? m.minYears : kFirstYears;
}

}  // namespace kariera::Misfortunes
