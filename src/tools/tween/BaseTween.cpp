/*
 * Implements the tween arithmetic for floats, 2D and 3D vectors and colours. The float easings
 * forward to Easing, and the vector and colour overloads run that same float easing on each
 * component through PerComponent. A macro stamps out these four overloads for each easing name, so
 * they cannot drift apart. Sin and CheckCurve are worked out here; nothing in these functions
 * keeps state between calls.
 */
#include "tools/tween/BaseTween.h"

#include "tools/tween/Easing.h"

#include <cmath>
#include <stdexcept>
#include <vector>

namespace Corvane::Tools::Tween {

namespace {

using FloatEasing = float (*)(float, float, float, float) noexcept;

// The easing is a template argument, fixed at compile time, and the FloatEasing type picks the
// float overload of that name. All components share one time and duration, so they move in step.
template <FloatEasing F>
engine::Vector2 PerComponent(const engine::Vector2& s, const engine::Vector2& e, float time, float duration) noexcept {
    return {F(s.x, e.x, time, duration), F(s.y, e.y, time, duration)};
}
template <FloatEasing F>
engine::Vector3 PerComponent(const engine::Vector3& s, const engine::Vector3& e, float time, float duration) noexcept {
    return {F(s.x, e.x, time, duration), F(s.y, e.y, time, duration), F(s.z, e.z, time, duration)};
}
// Alpha is eased like the other three channels.
template <FloatEasing F>
engine::Color PerComponent(const engine::Color& s, const engine::Color& e, float time, float duration) noexcept {
    return {F(s.r, e.r, time, duration), F(s.g, e.g, time, duration), F(s.b, e.b, time, duration),
            F(s.a, e.a, time, duration)};
}

}  // namespace

// Defines the four overloads of one easing: the float one and the per-component ones.
#define CORVANE_TWEEN_EASING(Name)                                                                                  \
    float BaseTween::Name(float startValue, float endValue, float time, float duration) noexcept {                  \
        return Easing::Name(startValue, endValue, time, duration);                                                  \
    }                                                                                                               \
    engine::Vector2 BaseTween::Name(const engine::Vector2& startValue, const engine::Vector2& endValue, float time, \
                                    float duration) noexcept {                                                      \
        return PerComponent<Easing::Name>(startValue, endValue, time, duration);                                    \
    }                                                                                                               \
    engine::Vector3 BaseTween::Name(const engine::Vector3& startValue, const engine::Vector3& endValue, float time, \
                                    float duration) noexcept {                                                      \
        return PerComponent<Easing::Name>(startValue, endValue, time, duration);                                    \
    }                                                                                                               \
    engine::Color BaseTween::Name(const engine::Color& startValue, const engine::Color& endValue, float time,       \
                                  float duration) noexcept {                                                        \
        return PerComponent<Easing::Name>(startValue, endValue, time, duration);                                    \
    }

// The list macro receives the definer above as its argument. A name in the list needs a noexcept
// float function of the same name in Easing, or this line does not compile.
CORVANE_TWEEN_EASING_KINDS(CORVANE_TWEEN_EASING)

#undef CORVANE_TWEEN_EASING

float BaseTween::Estimate(TweenType type, float startValue, float endValue, float time, float duration,
                          const engine::AnimationCurve* curve) {
    // Here the easing is chosen at run time by `type`. The curve is passed on as it came, null
    // included.
    return Easing::Estimate(type, startValue, endValue, time, duration, curve);
}

// The wave is a cosine with time in radians, so it starts at its peak and not at startValue. With
// startValue 10 and amplitude 2 it gives 12 at time 0, about 10 at pi/2 and 8 at pi, and repeats
// every 2 pi.
float BaseTween::Sin(float startValue, float amplitude, float time) noexcept {
    return startValue + amplitude * std::cos(time);
}

// Each axis has its own amplitude but the same phase; an amplitude of 0 holds that axis at its
// start value.
engine::Vector2 BaseTween::Sin(const engine::Vector2& startValue, const engine::Vector2& amplitude,
                               float time) noexcept {
    return {Sin(startValue.x, amplitude.x, time), Sin(startValue.y, amplitude.y, time)};
}

engine::Vector3 BaseTween::Sin(const engine::Vector3& startValue, const engine::Vector3& amplitude,
                               float time) noexcept {
    return {Sin(startValue.x, amplitude.x, time), Sin(startValue.y, amplitude.y, time),
            Sin(startValue.z, amplitude.z, time)};
}

// The sums are not clamped here: a channel at 0.9 with amplitude 0.2 comes to 1.1 at time 0.
engine::Color BaseTween::Sin(const engine::Color& startValue, const engine::Color& amplitude, float time) noexcept {
    return {Sin(startValue.r, amplitude.r, time), Sin(startValue.g, amplitude.g, time),
            Sin(startValue.b, amplitude.b, time), Sin(startValue.a, amplitude.a, time)};
}

// Returns the caller's own curve, shared and not copied, when its keys span exactly 0 to 1;
// otherwise a new two-key curve takes its place. The curve passed in is never changed, and a null
// one throws.
CurvePtr BaseTween::CheckCurve(const CurvePtr& curve) {
    if (!curve) throw std::invalid_argument("CheckCurve needs an animation curve");
    const auto& keys = curve->keys();
    // The size test comes first so that front() and back() are not called on an empty list. The
    // times are compared exactly: keys running from 0 to 0.5 are replaced, not stretched.
    if (keys.size() > 1 && keys.front().time == 0.0f && keys.back().time == 1.0f) return curve;
    return std::make_shared<engine::AnimationCurve>(
        std::vector<engine::Keyframe>{{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
}

}  // namespace Corvane::Tools::Tween
