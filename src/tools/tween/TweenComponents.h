#pragma once
// How a tweened value type splits into the float components that are eased one by one, and how the
// eased components are put back together. Defined for the seven value kinds the runner pools; a
// type without a specialisation is not tweenable (kIsTweenable is false).

#include "engine/Math.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace Corvane::Tools::Tween {

/// The pool a process belongs to, one per value type.
enum class ValueKind : std::uint8_t { Float, Int, Vector2, Vector3, Vector4, Color, Quaternion };

template <typename T>
struct TweenComponents;

template <>
struct TweenComponents<float> {
    static constexpr ValueKind kind = ValueKind::Float;
    using Floats = std::array<float, 1>;
    [[nodiscard]] static Floats Split(float v) noexcept { return {v}; }
    [[nodiscard]] static float Join(const Floats& p) noexcept { return p[0]; }
};

template <>
struct TweenComponents<std::int32_t> {
    static constexpr ValueKind kind = ValueKind::Int;
    using Floats = std::array<float, 1>;
    [[nodiscard]] static Floats Split(std::int32_t v) noexcept { return {static_cast<float>(v)}; }
    /// Nearest integer, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4). Values beyond the
    /// 32-bit range (an overshoot near the limits, a curve gone wild) saturate and NaN gives 0, since
    /// converting them would be undefined.
    [[nodiscard]] static std::int32_t Join(const Floats& p) noexcept {
        const float v = p[0];
        if (std::isnan(v)) return 0;
        if (v >= 2147483648.0f) return INT32_MAX;
        if (v <= -2147483648.0f) return INT32_MIN;
        return static_cast<std::int32_t>(std::nearbyint(v));
    }
};

template <>
struct TweenComponents<engine::Vector2> {
    static constexpr ValueKind kind = ValueKind::Vector2;
    using Floats = std::array<float, 2>;
    [[nodiscard]] static Floats Split(const engine::Vector2& v) noexcept { return {v.x, v.y}; }
    [[nodiscard]] static engine::Vector2 Join(const Floats& p) noexcept { return {p[0], p[1]}; }
};

template <>
struct TweenComponents<engine::Vector3> {
    static constexpr ValueKind kind = ValueKind::Vector3;
    using Floats = std::array<float, 3>;
    [[nodiscard]] static Floats Split(const engine::Vector3& v) noexcept { return {v.x, v.y, v.z}; }
    [[nodiscard]] static engine::Vector3 Join(const Floats& p) noexcept { return {p[0], p[1], p[2]}; }
};

template <>
struct TweenComponents<engine::Vector4> {
    static constexpr ValueKind kind = ValueKind::Vector4;
    using Floats = std::array<float, 4>;
    [[nodiscard]] static Floats Split(const engine::Vector4& v) noexcept { return {v.x, v.y, v.z, v.w}; }
    [[nodiscard]] static engine::Vector4 Join(const Floats& p) noexcept { return {p[0], p[1], p[2], p[3]}; }
};

template <>
struct TweenComponents<engine::Color> {
    static constexpr ValueKind kind = ValueKind::Color;
    using Floats = std::array<float, 4>;
    [[nodiscard]] static Floats Split(const engine::Color& c) noexcept { return {c.r, c.g, c.b, c.a}; }
    [[nodiscard]] static engine::Color Join(const Floats& p) noexcept { return {p[0], p[1], p[2], p[3]}; }
};

/// Quaternions are eased component by component (x, y, z, w): not normalised, not spherical.
template <>
struct TweenComponents<engine::Quaternion> {
    static constexpr ValueKind kind = ValueKind::Quaternion;
    using Floats = std::array<float, 4>;
    [[nodiscard]] static Floats Split(const engine::Quaternion& q) noexcept { return {q.x, q.y, q.z, q.w}; }
    [[nodiscard]] static engine::Quaternion Join(const Floats& p) noexcept {
        engine::Quaternion q;
        q.x = p[0];
        q.y = p[1];
        q.z = p[2];
        q.w = p[3];
        return q;
    }
};

template <typename T>
inline constexpr bool kIsTweenable = requires { TweenComponents<T>::kind; };

}  // namespace Corvane::Tools::Tween
