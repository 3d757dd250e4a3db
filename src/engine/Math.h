#pragma once
// The engine's math value types. GLM underneath: vectors and quaternions are GLM types, so all of
// GLM's operators work on them. Colour is its own type (four floats r, g, b, a) so that it never
// mixes with a 4D vector in overloads. Equality of float vectors is approximate, as the game reads
// it: two values are the same when their squared distance is below 1e-10. Lerp clamps its factor.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Quaternion = glm::quat;  // note: GLM's constructor order is (w, x, y, z)

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}

    [[nodiscard]] static constexpr Color White() { return {1, 1, 1, 1}; }
    [[nodiscard]] static constexpr Color Black() { return {0, 0, 0, 1}; }
    [[nodiscard]] static constexpr Color Clear() { return {0, 0, 0, 0}; }
    [[nodiscard]] static constexpr Color Red() { return {1, 0, 0, 1}; }
    /// From 8-bit channels, e.g. FromRgba8(0xFF, 0xCD, 0x00) for the gold of the "$" markup.
    [[nodiscard]] static constexpr Color FromRgba8(std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                                                   std::uint8_t alpha = 255) {
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

/// Approximate equality used for vectors and quaternions: squared distance below 1e-10.
[[nodiscard]] bool Approximately(const Vector2& a, const Vector2& b) noexcept;
[[nodiscard]] bool Approximately(const Vector3& a, const Vector3& b) noexcept;
[[nodiscard]] bool Approximately(const Vector4& a, const Vector4& b) noexcept;
[[nodiscard]] bool Approximately(const Color& a, const Color& b) noexcept;
/// Floats: |a - b| below max(1e-6 * max(|a|, |b|), 8 * float epsilon).
[[nodiscard]] bool Approximately(float a, float b) noexcept;

/// Linear interpolation with t clamped to [0, 1].
[[nodiscard]] float Lerp(float a, float b, float t) noexcept;
[[nodiscard]] Vector2 Lerp(const Vector2& a, const Vector2& b, float t) noexcept;
[[nodiscard]] Vector3 Lerp(const Vector3& a, const Vector3& b, float t) noexcept;
[[nodiscard]] Vector4 Lerp(const Vector4& a, const Vector4& b, float t) noexcept;
[[nodiscard]] Color Lerp(const Color& a, const Color& b, float t) noexcept;

[[nodiscard]] float Clamp01(float t) noexcept;

/// A rotation of `degrees` about the z axis (the only rotation the 2D canvas uses).
[[nodiscard]] Quaternion RotationZ(float degrees) noexcept;
/// The z angle in degrees, in [0, 360), of a rotation about z.
[[nodiscard]] float AngleZ(const Quaternion& q) noexcept;

}  // namespace engine
