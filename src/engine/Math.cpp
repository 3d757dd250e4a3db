/*
 * Implements the approximate comparisons, the clamped interpolation and the conversion between a z
 * angle in degrees and a quaternion. Vectors and colours share one squared-distance test, while
 * plain floats use a tolerance that grows with their size. The Lerp overloads pass their factor
 * through Clamp01, so a factor beyond either end acts like that end.
 */
#include "engine/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {
// Compared with a squared length, so no root is needed; it stands for a distance of 1e-5.
constexpr float kSquaredDistance = 1e-10f;

template <typename V>
[[nodiscard]] bool Near(const V& a, const V& b) noexcept {
    const V d = a - b;
    return glm::dot(d, d) < kSquaredDistance;
}
}  // namespace

bool Approximately(const Vector2& a, const Vector2& b) noexcept { return Near(a, b); }
bool Approximately(const Vector3& a, const Vector3& b) noexcept { return Near(a, b); }
bool Approximately(const Vector4& a, const Vector4& b) noexcept { return Near(a, b); }
bool Approximately(const Color& a, const Color& b) noexcept {
    return Near(Vector4(a.r, a.g, a.b, a.a), Vector4(b.r, b.g, b.b, b.a));
}

bool Approximately(float a, float b) noexcept {
    // The relative part governs large values and the epsilon part those near zero: around 1000 the
    // tolerance is about 0.001, around 0 about 9.5e-7.
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8.0f * std::numeric_limits<float>::epsilon());
    return std::fabs(a - b) < tolerance;
}

float Clamp01(float t) noexcept { return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t); }

float Lerp(float a, float b, float t) noexcept { return a + (b - a) * Clamp01(t); }
Vector2 Lerp(const Vector2& a, const Vector2& b, float t) noexcept { return a + (b - a) * Clamp01(t); }
Vector3 Lerp(const Vector3& a, const Vector3& b, float t) noexcept { return a + (b - a) * Clamp01(t); }
Vector4 Lerp(const Vector4& a, const Vector4& b, float t) noexcept { return a + (b - a) * Clamp01(t); }
Color Lerp(const Color& a, const Color& b, float t) noexcept {
    t = Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Quaternion RotationZ(float degrees) noexcept {
    return glm::angleAxis(glm::radians(degrees), Vector3(0.0f, 0.0f, 1.0f));
}

float AngleZ(const Quaternion& q) noexcept {
    // Where the rotation takes the x axis, seen from above.
    const Vector3 x = q * Vector3(1.0f, 0.0f, 0.0f);
    float degrees = glm::degrees(std::atan2(x.y, x.x));
    // atan2 answers between -180 and 180 degrees, so -90 becomes 270.
    if (degrees < 0.0f) degrees += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360, which has to read as 0 to stay
    // below the upper bound.
    if (degrees >= 360.0f || !std::isfinite(degrees)) degrees = 0.0f;
    return degrees;
}

}  // namespace engine
