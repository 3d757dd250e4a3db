/*
 * Draws random integers and floats from one shared generator, or from a replacement source while
 * one is set. The generator seeds itself from the random device on first use, and Seed restarts it
 * so that a sequence can be repeated. A replacement source takes over both Range calls, and
 * value() with them, but Seed still reaches only the built-in generator. The source is held as a
 * plain pointer, so it has to stay alive until another one or null is set.
 */
#include "engine/Random.h"

#include <algorithm>
#include <array>
#include <random>

namespace engine {

namespace {

// xoshiro256** seeded through splitmix64: small, fast, and the same sequence on every platform.
class Generator {
public:
    Generator() {
        std::random_device device;
        Seed((static_cast<std::uint64_t>(device()) << 32) ^ device());
    }

    void Seed(std::uint64_t seed) noexcept {
        // The four steps mix four different inputs into four different words, so even a seed of 0
        // cannot leave the state all zero, from which Next would give nothing but zeros.
        for (auto& word : state_) {
            seed += 0x9E3779B97F4A7C15ULL;
            std::uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
            word = z ^ (z >> 31);
        }
    }

    std::uint64_t Next() noexcept {
        const std::uint64_t result = Rotl(state_[1] * 5, 7) * 9;
        const std::uint64_t t = state_[1] << 17;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= t;
        state_[3] = Rotl(state_[3], 45);
        return result;
    }

    /// Uniform in [0, span), span > 0, without modulo bias.
    std::uint64_t Below(std::uint64_t span) noexcept {
        // Draws below the threshold are repeated so that each remainder is equally likely: for a
        // span of 10 the threshold is 6, so 0 to 5 are drawn again.
        const std::uint64_t threshold = (0 - span) % span;  // 2^64 mod span
        while (true) {
            const std::uint64_t x = Next();
            if (x >= threshold) return x % span;
        }
    }

private:
    static std::uint64_t Rotl(std::uint64_t x, int k) noexcept { return (x << k) | (x >> (64 - k)); }
    std::array<std::uint64_t, 4> state_{};
};

Generator& BuiltIn() {
    static Generator generator;
    return generator;
}

RandomSource* g_source = nullptr;

}  // namespace

std::int32_t Random::Range(std::int32_t minInclusive, std::int32_t maxExclusive) {
    if (g_source) return g_source->Range(minInclusive, maxExclusive);
    // Equal bounds must return here, because Below needs a span above 0.
    if (minInclusive == maxExclusive) return minInclusive;
    // In 64 bits the difference cannot overflow, even between the lowest and highest int32 values.
    const std::int64_t lo = minInclusive;
    const std::int64_t hi = maxExclusive;
    // Range(5, 2) falls through to the reversed case and gives 2 + 1 plus 0 to 2, so 3 to 5.
    if (lo < hi)
        return static_cast<std::int32_t>(
            lo + static_cast<std::int64_t>(BuiltIn().Below(static_cast<std::uint64_t>(hi - lo))));
    // Reversed bounds: maxExclusive < R <= minInclusive.
    return static_cast<std::int32_t>(hi + 1 +
                                     static_cast<std::int64_t>(BuiltIn().Below(static_cast<std::uint64_t>(lo - hi))));
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (g_source) return g_source->Range(minInclusive, maxInclusive);
    // 24 random bits over 2^24 - 1 steps: both ends can come up.
    const float u = static_cast<float>(BuiltIn().Next() >> 40) / 16777215.0f;
    const float r = minInclusive + (maxInclusive - minInclusive) * u;
    // The bounds may come reversed, and std::clamp needs them in order; the clamp catches rounding
    // that steps past an end.
    const float low = std::min(minInclusive, maxInclusive);
    const float high = std::max(minInclusive, maxInclusive);
    return std::clamp(r, low, high);
}

float Random::value() { return Range(0.0f, 1.0f); }

void Random::Seed(std::uint64_t seed) { BuiltIn().Seed(seed); }

void Random::SetSource(RandomSource* source) noexcept { g_source = source; }

}  // namespace engine
