#pragma once
// The easing kinds of a tween. The value picks the BaseTween function that Estimate uses; Custom
// follows a caller-supplied animation curve instead. EaseOutQuint is the default of every call
// that starts a tween.

#include <cstdint>

namespace Corvane::Tools::Tween {

enum class TweenType : std::int32_t {
    Custom = 0,
    Linear = 1,
    Overshoot = 2,
    Bounce = 3,
    EaseInCubed = 4,
    EaseInQuint = 5,
    EaseInSept = 6,
    EaseOutCubed = 7,
    EaseOutQuint = 8,
    EaseOutSept = 9,
    EaseInOutCubed = 10,
    EaseInOutQuint = 11,
    EaseInOutSept = 12,
    SoftEaseOutCubed = 13,
    SoftEaseOutQuint = 14,
    SoftEaseOutSept = 15,
};

}  // namespace Corvane::Tools::Tween
