#pragma once
// The shared random generator. The game never seeds it; the runner may (--seed) so that a run can
// be replayed, and tests may swap in a scripted source to check the order and ranges of draws.
// Range(a, b) for integers: a <= R < b; Range(a, a) = a; with b < a, b < R <= a.

#include <cstdint>

namespace engine {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual std::int32_t Range(std::int32_t minInclusive, std::int32_t maxExclusive) = 0;
    /// minInclusive <= R <= maxInclusive.
    virtual float Range(float minInclusive, float maxInclusive) = 0;
};

class Random {
public:
    [[nodiscard]] static std::int32_t Range(std::int32_t minInclusive, std::int32_t maxExclusive);
    [[nodiscard]] static float Range(float minInclusive, float maxInclusive);
    /// A float in [0, 1].
    [[nodiscard]] static float value();

    /// Reseeds the built-in generator (deterministic for a given seed on every platform).
    static void Seed(std::uint64_t seed);
    /// Routes every draw to `source` (null: back to the built-in generator). Not owned.
    static void SetSource(RandomSource* source) noexcept;
};

}  // namespace engine
