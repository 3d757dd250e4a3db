#pragma once
// The tween process of one value type T: reads its start and target values from two getters when
// it starts (after its delay), eases each float component as BaseTween::Estimate does every frame
// and hands the assembled value to the update action; the last value handed out is the target
// exactly.
// The seven kinds the runner pools are named below (ProcessTweenFloat, ProcessTweenInt, ...). The
// integer kind eases in float on the converted start and target and rounds only what it hands out.

#include "tools/tween/Easing.h"
#include "tools/tween/ProcessTween.h"
#include "tools/tween/TweenComponents.h"

#include <array>
#include <cstddef>
#include <utility>

namespace Corvane::Tools::Tween {

template <typename T>
class TypedProcessTween final : public ProcessTween {
    static_assert(kIsTweenable<T>, "TweenComponents<T> says how T is eased");
    using Components = TweenComponents<T>;

public:
    explicit TypedProcessTween(Tween* runner) noexcept;

    /// Stores the callables, then configures the process as ProcessTween::Initialize does.
    void Initialize(UpdateAction<T> updateValue, Getter<T> getStartValue, Getter<T> getTargetValue, float duration,
                    float delay, TweenType tweenType, Callback callback, CurvePtr curve, bool scaledTime,
                    std::int32_t id) {
        m_GetStartValue = std::move(getStartValue);
        m_GetTargetValue = std::move(getTargetValue);
        m_UpdateValue = std::move(updateValue);
        SetStep(StepFor(tweenType), WalkFor(tweenType, scaledTime));
        ProcessTween::Initialize(duration, delay, tweenType, std::move(callback), std::move(curve), scaledTime, id);
    }

protected:
    void StartTween() override {
        if (!m_UpdateValue) {
            Drop();
            return;
        }
        ProcessTween::StartTween();
        const std::int32_t id = tweenId();
        try {
            // An empty getter throws std::bad_function_call, which drops the process like any error.
            m_StartValue = m_GetStartValue();
            m_TargetValue = m_GetTargetValue();
        } catch (...) {
            if (tweenId() == id) Drop();
        }
    }

    void OnUpdateValue() override {
        if (!m_UpdateValue) {
            Drop();
            return;
        }
        UpdateValueAs<kAnyType>(elapsed());
    }

    void OnFinalUpdateValue() override {
        if (m_UpdateValue) m_UpdateValue(m_TargetValue);
    }

private:
    friend class ProcessTween;  // AdvanceAs hands out values through UpdateValueAs

    // The step is compiled once per easing kind (and once for a kind read at run time), so that the
    // per-frame path is straight code without a virtual call or a switch.
    static constexpr int kAnyType = -1;

    // The step calls it while the tween runs, so with elapsedTime < duration() (the frame that
    // reaches the end hands out the target instead); OnUpdateValue with any elapsed time. The
    // update action is set: StartTween drops a process without one before it ever runs, and only
    // Initialize, on an idle process, replaces it.
    template <int Type>
    void UpdateValueAs(float elapsedTime) {
        const auto start = Components::Split(m_StartValue);
        const auto target = Components::Split(m_TargetValue);
        typename Components::Floats eased{};
        for (std::size_t i = 0; i < eased.size(); ++i) {
            if constexpr (Type == kAnyType) {
                eased[i] = Easing::Estimate(tweenType(), start[i], target[i], elapsedTime, duration(), curve());
            } else {
                eased[i] = Easing::EstimateAs<static_cast<TweenType>(Type), true>(start[i], target[i], elapsedTime,
                                                                                  duration(), curve());
            }
        }
        m_UpdateValue.CallSet(Components::Join(eased));
    }

    template <int Type>
    static void Step(ProcessTween& process, const FrameNow& now) {
        static_cast<TypedProcessTween&>(process).template AdvanceAs<TypedProcessTween, Type>(now);
    }

    template <std::size_t... Types>
    static constexpr std::array<StepFunction, sizeof...(Types)> MakeSteps(std::index_sequence<Types...>) {
        return {&Step<static_cast<int>(Types)>...};
    }

    [[nodiscard]] static StepFunction StepFor(TweenType type) noexcept {
        static constexpr auto steps = MakeSteps(std::make_index_sequence<16>{});
        const auto index = static_cast<std::uint32_t>(type);
        return index < steps.size() ? steps[index] : &Step<kAnyType>;
    }

    // The runner's walk, compiled like the step and once more per clock, which a run shares (defined
    // with the runner at hand, in the .cpp).
    template <int Type, bool Scaled>
    static std::size_t RunWalk(Tween& runner, std::size_t index, const FrameNow& now);
    [[nodiscard]] static WalkFunction WalkFor(TweenType type, bool scaledTime) noexcept;

    // The per-frame fields first; the getters are read only at start.
    UpdateAction<T> m_UpdateValue;
    T m_StartValue{};
    T m_TargetValue{};
    Getter<T> m_GetStartValue;
    Getter<T> m_GetTargetValue;
};

using ProcessTweenFloat = TypedProcessTween<float>;
using ProcessTweenInt = TypedProcessTween<std::int32_t>;
using ProcessTweenVector2 = TypedProcessTween<engine::Vector2>;
using ProcessTweenVector3 = TypedProcessTween<engine::Vector3>;
using ProcessTweenVector4 = TypedProcessTween<engine::Vector4>;
using ProcessTweenColor = TypedProcessTween<engine::Color>;
using ProcessTweenQuaternion = TypedProcessTween<engine::Quaternion>;

extern template class TypedProcessTween<float>;
extern template class TypedProcessTween<std::int32_t>;
extern template class TypedProcessTween<engine::Vector2>;
extern template class TypedProcessTween<engine::Vector3>;
extern template class TypedProcessTween<engine::Vector4>;
extern template class TypedProcessTween<engine::Color>;
extern template class TypedProcessTween<engine::Quaternion>;

}  // namespace Corvane::Tools::Tween
