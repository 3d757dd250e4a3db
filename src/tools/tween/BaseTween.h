#pragma once
// The pure maths of the tween toolkit: easing functions that turn the time elapsed in an animation
// into the value to show at that moment. Stateless; every function is static, single precision,
// branch-and-multiply with no allocation (only CheckCurve's replacement curve allocates).
//
// Each easing F(startValue, endValue, time, duration) clamps time into [0, duration], returns
// startValue exactly at the start and endValue exactly at (or past) the end, and in between
// startValue + (endValue - startValue) * factor. The 2D vector, 3D vector and colour overloads ease
// each component separately with the same time and duration. duration must be positive.

#include "engine/AnimationCurve.h"
#include "engine/Math.h"
#include "tools/tween/TweenType.h"

#include <memory>

namespace Corvane::Tools::Tween {

/// A shared animation curve: tweens hold it by reference, CheckCurve may hand back the same one.
using CurvePtr = std::shared_ptr<engine::AnimationCurve>;

// Declares the four overloads (float, Vector2, Vector3, Color) of one easing function.
// The fifteen built-in easing kinds, in TweenType order (Custom, the sixteenth, takes a curve).
#define CORVANE_TWEEN_EASING_KINDS(X) \
    X(Linear)                         \
    X(Overshoot)                      \
    X(Bounce)                         \
    X(CubeIn)                         \
    X(CubeOut)                        \
    X(CubeInOut)                      \
    X(CubeSoftOut)                    \
    X(QuintIn)                        \
    X(QuintOut)                       \
    X(QuintInOut)                     \
    X(QuintSoftOut)                   \
    X(SeptIn)                         \
    X(SeptOut)                        \
    X(SeptInOut)                      \
    X(SeptSoftOut)

#define CORVANE_TWEEN_EASING(Name)                                                                                \
    [[nodiscard]] static float Name(float startValue, float endValue, float time, float duration) noexcept;       \
    [[nodiscard]] static engine::Vector2 Name(const engine::Vector2& startValue, const engine::Vector2& endValue, \
                                              float time, float duration) noexcept;                               \
    [[nodiscard]] static engine::Vector3 Name(const engine::Vector3& startValue, const engine::Vector3& endValue, \
                                              float time, float duration) noexcept;                               \
    [[nodiscard]] static engine::Color Name(const engine::Color& startValue, const engine::Color& endValue,       \
                                            float time, float duration) noexcept;

class BaseTween {
public:
    BaseTween() = delete;

    /// The value of easing `type` at elapsed `time` of a tween lasting `duration`. Custom evaluates
    /// `curve` at time / duration (no clamping, no exact ends) and throws std::invalid_argument when
    /// `curve` is null. A value outside the sixteen kinds gives 0.
    [[nodiscard]] static float Estimate(TweenType type, float startValue, float endValue, float time, float duration,
                                        const engine::AnimationCurve* curve = nullptr);

    CORVANE_TWEEN_EASING_KINDS(CORVANE_TWEEN_EASING)

    /// startValue + amplitude * cos(time), time in radians, unclamped (it is an oscillation, so it
    /// takes no duration).
    [[nodiscard]] static float Sin(float startValue, float amplitude, float time) noexcept;
    [[nodiscard]] static engine::Vector2 Sin(const engine::Vector2& startValue, const engine::Vector2& amplitude,
                                             float time) noexcept;
    [[nodiscard]] static engine::Vector3 Sin(const engine::Vector3& startValue, const engine::Vector3& amplitude,
                                             float time) noexcept;
    [[nodiscard]] static engine::Color Sin(const engine::Color& startValue, const engine::Color& amplitude,
                                           float time) noexcept;

    /// `curve` itself when it has more than one key, the first at time 0 and the last at time 1;
    /// otherwise a new straight curve from (0, 0) to (1, 1) with flat tangents (`curve` is left as it
    /// is). Throws std::invalid_argument when `curve` is null.
    [[nodiscard]] static CurvePtr CheckCurve(const CurvePtr& curve);
};

#undef CORVANE_TWEEN_EASING

}  // namespace Corvane::Tools::Tween
