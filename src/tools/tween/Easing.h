#pragma once
// The float easing arithmetic behind BaseTween, inline so that a tween process's per-frame step
// compiles into straight code. BaseTween is the public face of these functions; use it outside the
// toolkit. Each function clamps time into [0, duration], returns startValue exactly at the start
// and endValue exactly at the end, and eases in between.

#include "engine/AnimationCurve.h"
#include "tools/tween/TweenType.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Corvane::Tools::Tween::Easing {

inline constexpr float kTwoPi = 6.2831855f;

// Powers by repeated multiplication, squaring first so that fewer products wait on each other.
constexpr float Pow3(float x) noexcept { return x * x * x; }
constexpr float Pow4(float x) noexcept {
    const float x2 = x * x;
    return x2 * x2;
}
constexpr float Pow5(float x) noexcept {
    const float x2 = x * x;
    return x2 * x2 * x;
}
constexpr float Pow7(float x) noexcept {
    const float x2 = x * x;
    return x2 * x2 * x2 * x;
}

// With BelowEnd the caller knows that time < duration, as a running tween's step does. A time that
// is not positive then hands out the start value, as its clamp to 0 does for every duration but 0
// (where the easing is not defined). A positive time has a larger duration, and the float quotient
// of a positive number over a larger one rounds below 1, so t needs no test against the end; that
// takes the division off the path to both tests.

// Easings on t = time / duration in [0, 1]: startValue + (endValue - startValue) * factor(t).
template <float (*Factor)(float) noexcept, bool BelowEnd = false>
inline float OnUnit(float startValue, float endValue, float time, float duration) noexcept {
    if constexpr (BelowEnd) {
        if (time <= 0.0f) return startValue;
        return startValue + (endValue - startValue) * Factor(time / duration);
    } else {
        const float t = std::clamp(time, 0.0f, duration) / duration;
        if (t == 0.0f) return startValue;
        if (t >= 1.0f) return endValue;
        return startValue + (endValue - startValue) * Factor(t);
    }
}

// Easings on u = time / (duration / 2) in [0, 2]: startValue + (endValue - startValue) / 2 * factor(u).
// Half a subnormal duration may round down, so below the end u is still tested against 2.
template <float (*Factor)(float) noexcept, bool BelowEnd = false>
inline float OnHalves(float startValue, float endValue, float time, float duration) noexcept {
    float u = 0.0f;
    if constexpr (BelowEnd) {
        if (time <= 0.0f) return startValue;
        u = time / (duration * 0.5f);
    } else {
        u = std::clamp(time, 0.0f, duration) / (duration * 0.5f);
        if (u == 0.0f) return startValue;
    }
    if (u >= 2.0f) return endValue;
    const float half = (endValue - startValue) * 0.5f;
    return startValue + half * Factor(u);
}

inline float LinearFactor(float t) noexcept { return t; }

inline float OvershootFactor(float t) noexcept {
    if (t < 0.6069f) {
        const float x = kTwoPi * t * t;
        // sin(x) / x tends to 1 as x tends to 0; a t so small that t * t underflows must not give 0 / 0.
        if (x == 0.0f) return 0.0f;
        return 1.0f - std::sin(x) / x;
    }
    if (t < 0.8586f) {
        const float d = t - 0.8567f;
        return -6.7f * d * d + 1.1f;
    }
    const float d = t - 1.0f;
    return 5.0f * d * d + 1.0f;
}

inline float BounceFactor(float t) noexcept {
    if (t < 0.75f) return 3.16f * Pow4(t);
    const float d = t - 0.875f;
    return 8.0f * d * d + 0.875f;
}

inline float CubeInFactor(float t) noexcept { return Pow3(t); }
inline float QuintInFactor(float t) noexcept { return Pow5(t); }
inline float SeptInFactor(float t) noexcept { return Pow7(t); }
inline float CubeOutFactor(float t) noexcept { return Pow3(t - 1.0f) + 1.0f; }
inline float QuintOutFactor(float t) noexcept { return Pow5(t - 1.0f) + 1.0f; }
inline float SeptOutFactor(float t) noexcept { return Pow7(t - 1.0f) + 1.0f; }
inline float CubeInOutFactor(float u) noexcept { return u < 1.0f ? Pow3(u) : Pow3(u - 2.0f) + 2.0f; }
inline float QuintInOutFactor(float u) noexcept { return u < 1.0f ? Pow5(u) : Pow5(u - 2.0f) + 2.0f; }
inline float SeptInOutFactor(float u) noexcept { return u < 1.0f ? Pow7(u) : Pow7(u - 2.0f) + 2.0f; }
// The soft ease-outs open with a steep power curve, whose exponent runs opposite to the name.
inline float CubeSoftOutFactor(float u) noexcept {
    return u < 0.559f ? 16.0f * Pow7(u) : 0.5772f * Pow3(u - 2.0f) + 2.0f;
}
inline float QuintSoftOutFactor(float u) noexcept {
    return u < 0.497f ? 16.0f * Pow5(u) : 0.1975f * Pow5(u - 2.0f) + 2.0f;
}
inline float SeptSoftOutFactor(float u) noexcept {
    return u < 0.341f ? 16.0f * Pow3(u) : 0.03948f * Pow7(u - 2.0f) + 2.0f;
}

inline float Linear(float s, float e, float time, float d) noexcept { return OnUnit<LinearFactor>(s, e, time, d); }
inline float Overshoot(float s, float e, float time, float d) noexcept {
    return OnUnit<OvershootFactor>(s, e, time, d);
}
inline float Bounce(float s, float e, float time, float d) noexcept { return OnUnit<BounceFactor>(s, e, time, d); }
inline float CubeIn(float s, float e, float time, float d) noexcept { return OnUnit<CubeInFactor>(s, e, time, d); }
inline float QuintIn(float s, float e, float time, float d) noexcept { return OnUnit<QuintInFactor>(s, e, time, d); }
inline float SeptIn(float s, float e, float time, float d) noexcept { return OnUnit<SeptInFactor>(s, e, time, d); }
inline float CubeOut(float s, float e, float time, float d) noexcept { return OnUnit<CubeOutFactor>(s, e, time, d); }
inline float QuintOut(float s, float e, float time, float d) noexcept { return OnUnit<QuintOutFactor>(s, e, time, d); }
inline float SeptOut(float s, float e, float time, float d) noexcept { return OnUnit<SeptOutFactor>(s, e, time, d); }
inline float CubeInOut(float s, float e, float time, float d) noexcept {
    return OnHalves<CubeInOutFactor>(s, e, time, d);
}
inline float QuintInOut(float s, float e, float time, float d) noexcept {
    return OnHalves<QuintInOutFactor>(s, e, time, d);
}
inline float SeptInOut(float s, float e, float time, float d) noexcept {
    return OnHalves<SeptInOutFactor>(s, e, time, d);
}
inline float CubeSoftOut(float s, float e, float time, float d) noexcept {
    return OnHalves<CubeSoftOutFactor>(s, e, time, d);
}
inline float QuintSoftOut(float s, float e, float time, float d) noexcept {
    return OnHalves<QuintSoftOutFactor>(s, e, time, d);
}
inline float SeptSoftOut(float s, float e, float time, float d) noexcept {
    return OnHalves<SeptSoftOutFactor>(s, e, time, d);
}

/// See BaseTween::Estimate.
inline float Estimate(TweenType type, float startValue, float endValue, float time, float duration,
                      const engine::AnimationCurve* curve) {
    switch (type) {
        case TweenType::Custom:
            if (curve == nullptr) throw std::invalid_argument("a Custom tween needs an animation curve");
            return startValue + (endValue - startValue) * curve->Evaluate(time / duration);
        case TweenType::Linear:
            return Linear(startValue, endValue, time, duration);
        case TweenType::Overshoot:
            return Overshoot(startValue, endValue, time, duration);
        case TweenType::Bounce:
            return Bounce(startValue, endValue, time, duration);
        case TweenType::EaseInCubed:
            return CubeIn(startValue, endValue, time, duration);
        case TweenType::EaseInQuint:
            return QuintIn(startValue, endValue, time, duration);
        case TweenType::EaseInSept:
            return SeptIn(startValue, endValue, time, duration);
        case TweenType::EaseOutCubed:
            return CubeOut(startValue, endValue, time, duration);
        case TweenType::EaseOutQuint:
            return QuintOut(startValue, endValue, time, duration);
        case TweenType::EaseOutSept:
            return SeptOut(startValue, endValue, time, duration);
        case TweenType::EaseInOutCubed:
            return CubeInOut(startValue, endValue, time, duration);
        case TweenType::EaseInOutQuint:
            return QuintInOut(startValue, endValue, time, duration);
        case TweenType::EaseInOutSept:
            return SeptInOut(startValue, endValue, time, duration);
        case TweenType::SoftEaseOutCubed:
            return CubeSoftOut(startValue, endValue, time, duration);
        case TweenType::SoftEaseOutQuint:
            return QuintSoftOut(startValue, endValue, time, duration);
        case TweenType::SoftEaseOutSept:
            return SeptSoftOut(startValue, endValue, time, duration);
    }
    return 0.0f;
}

/// Estimate with the easing kind fixed at compile time; BelowEnd as for OnUnit.
template <TweenType Type, bool BelowEnd = false>
inline float EstimateAs(float startValue, float endValue, float time, float duration,
                        const engine::AnimationCurve* curve) {
    const auto unit = [&]<float (*Factor)(float) noexcept>() {
        return OnUnit<Factor, BelowEnd>(startValue, endValue, time, duration);
    };
    const auto halves = [&]<float (*Factor)(float) noexcept>() {
        return OnHalves<Factor, BelowEnd>(startValue, endValue, time, duration);
    };
    if constexpr (Type == TweenType::Custom) {
        return Estimate(Type, startValue, endValue, time, duration, curve);
    } else if constexpr (Type == TweenType::Linear) {
        return unit.template operator()<LinearFactor>();
    } else if constexpr (Type == TweenType::Overshoot) {
        return unit.template operator()<OvershootFactor>();
    } else if constexpr (Type == TweenType::Bounce) {
        return unit.template operator()<BounceFactor>();
    } else if constexpr (Type == TweenType::EaseInCubed) {
        return unit.template operator()<CubeInFactor>();
    } else if constexpr (Type == TweenType::EaseInQuint) {
        return unit.template operator()<QuintInFactor>();
    } else if constexpr (Type == TweenType::EaseInSept) {
        return unit.template operator()<SeptInFactor>();
    } else if constexpr (Type == TweenType::EaseOutCubed) {
        return unit.template operator()<CubeOutFactor>();
    } else if constexpr (Type == TweenType::EaseOutQuint) {
        return unit.template operator()<QuintOutFactor>();
    } else if constexpr (Type == TweenType::EaseOutSept) {
        return unit.template operator()<SeptOutFactor>();
    } else if constexpr (Type == TweenType::EaseInOutCubed) {
        return halves.template operator()<CubeInOutFactor>();
    } else if constexpr (Type == TweenType::EaseInOutQuint) {
        return halves.template operator()<QuintInOutFactor>();
    } else if constexpr (Type == TweenType::EaseInOutSept) {
        return halves.template operator()<SeptInOutFactor>();
    } else if constexpr (Type == TweenType::SoftEaseOutCubed) {
        return halves.template operator()<CubeSoftOutFactor>();
    } else if constexpr (Type == TweenType::SoftEaseOutQuint) {
        return halves.template operator()<QuintSoftOutFactor>();
    } else if constexpr (Type == TweenType::SoftEaseOutSept) {
        return halves.template operator()<SeptSoftOutFactor>();
    } else {
        return 0.0f;
    }
}

}  // namespace Corvane::Tools::Tween::Easing
