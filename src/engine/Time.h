#pragma once
// Time of the current scene's frame (see Scene::Step): scaled and unscaled delta and clock, the
// time scale, the frame count, and the local calendar year (which tests and the runner can fix).

#include <cstdint>
#include <optional>

namespace engine {

class Time {
public:
    [[nodiscard]] static float deltaTime() noexcept;
    [[nodiscard]] static float unscaledDeltaTime() noexcept;
    [[nodiscard]] static float time() noexcept;  // game (scaled) seconds
    [[nodiscard]] static float unscaledTime() noexcept;
    [[nodiscard]] static double timeAsDouble() noexcept;
    [[nodiscard]] static double unscaledTimeAsDouble() noexcept;
    [[nodiscard]] static float timeScale() noexcept;
    static void SetTimeScale(float scale) noexcept;
    [[nodiscard]] static std::uint64_t frameCount() noexcept;

    /// The local calendar year, or the fixed year when one is set.
    [[nodiscard]] static int LocalYear() noexcept;
    static void SetLocalYearOverride(std::optional<int> year) noexcept;
};

}  // namespace engine
