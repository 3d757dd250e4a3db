#pragma once
// The tween runner: the toolkit's entry point and scheduler. Game code calls the static functions,
// keeps the returned id, and may later ask whether it is still active or stop it; it never touches
// processes itself.
//
// The runner is a component on a scene root named "CorvaneTweenModule", created on first use in
// the current scene. It owns every process, keeps one first-in-first-out pool of idle processes per
// value kind, hands out ids 1, 2, 3, ... in call order (never 0 or -1, never reused while it lives),
// and advances every active process once per frame, skipping its very first frame. When its host
// object is destroyed the processes go with it, and the next call makes a fresh runner whose ids
// start again at 1. After the application quits it destroys its host at the end of its next frame.
//
// Errors: a completion callback that throws while the frame walk finishes its tween is caught by
// the walk, written to the log as an error, and the walk goes on; the process is back in its pool
// by then. A callback run by StopTween(id, true) passes its exception on to the caller.
//
//   int id = Tween::TweenFloat([this](float v) { volume = v; }, 1.0f, 0.0f, 0.5f);
//   if (Tween::TweenIsActive(id)) Tween::StopTween(id);

#include "engine/Component.h"
#include "engine/Object.h"
#include "tools/tween/TweenQueue.h"
#include "tools/tween/TypedProcessTween.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace Corvane::Tools::Tween {

// Declares the six starting forms of one value kind: values, getter and value, getters, each with a
// preset easing kind (TweenKind) and with an animation curve (TweenKindCustom).
#define CORVANE_TWEEN_KIND(Kind, T)                                                                                   \
    static std::int32_t Tween##Kind(UpdateAction<T> updateValue, T startValue, T targetValue, float duration,         \
                                    float delay = 0.0f, Callback callback = {}, bool scaledTime = false,              \
                                    TweenType tweenType = TweenType::EaseOutQuint) {                                  \
        return Start<T>(std::move(updateValue), Constant<T>(startValue), Constant<T>(targetValue), duration, delay,   \
                        tweenType, std::move(callback), nullptr, scaledTime);                                         \
    }                                                                                                                 \
    static std::int32_t Tween##Kind(UpdateAction<T> updateValue, Getter<T> startValue, T targetValue, float duration, \
                                    float delay = 0.0f, Callback callback = {}, bool scaledTime = false,              \
                                    TweenType tweenType = TweenType::EaseOutQuint) {                                  \
        return Start<T>(std::move(updateValue), std::move(startValue), Constant<T>(targetValue), duration, delay,     \
                        tweenType, std::move(callback), nullptr, scaledTime);                                         \
    }                                                                                                                 \
    static std::int32_t Tween##Kind(UpdateAction<T> updateValue, Getter<T> startValue, Getter<T> targetValue,         \
                                    float duration, float delay = 0.0f, Callback callback = {},                       \
                                    bool scaledTime = false, TweenType tweenType = TweenType::EaseOutQuint) {         \
        return Start<T>(std::move(updateValue), std::move(startValue), std::move(targetValue), duration, delay,       \
                        tweenType, std::move(callback), nullptr, scaledTime);                                         \
    }                                                                                                                 \
    static std::int32_t Tween##Kind##Custom(UpdateAction<T> updateValue, T startValue, T targetValue, float duration, \
                                            CurvePtr animationCurve, float delay = 0.0f, Callback callback = {},      \
                                            bool scaledTime = false) {                                                \
        return Start<T>(std::move(updateValue), Constant<T>(startValue), Constant<T>(targetValue), duration, delay,   \
                        TweenType::Custom, std::move(callback), std::move(animationCurve), scaledTime);               \
    }                                                                                                                 \
    static std::int32_t Tween##Kind##Custom(UpdateAction<T> updateValue, Getter<T> startValue, T targetValue,         \
                                            float duration, CurvePtr animationCurve, float delay = 0.0f,              \
                                            Callback callback = {}, bool scaledTime = false) {                        \
        return Start<T>(std::move(updateValue), std::move(startValue), Constant<T>(targetValue), duration, delay,     \
                        TweenType::Custom, std::move(callback), std::move(animationCurve), scaledTime);               \
    }                                                                                                                 \
    static std::int32_t Tween##Kind##Custom(UpdateAction<T> updateValue, Getter<T> startValue, Getter<T> targetValue, \
                                            float duration, CurvePtr animationCurve, float delay = 0.0f,              \
                                            Callback callback = {}, bool scaledTime = false) {                        \
        return Start<T>(std::move(updateValue), std::move(startValue), std::move(targetValue), duration, delay,       \
                        TweenType::Custom, std::move(callback), std::move(animationCurve), scaledTime);               \
    }

class Tween final : public engine::Component {
    // The generic forms deduce T from the values only, never from the callables.
    template <typename T>
    using Action = std::type_identity_t<UpdateAction<T>>;
    template <typename T>
    using Source = std::type_identity_t<Getter<T>>;

public:
    Tween();
    ~Tween() override;

    // --- counts (read through the host object's component) ---
    [[nodiscard]] int totalTweenCount() const noexcept { return activeTweenCount() + dormantTweenCount(); }
    [[nodiscard]] int activeTweenCount() const noexcept;
    [[nodiscard]] int dormantTweenCount() const noexcept;

    // --- by id ---
    /// True while a process with this id is waiting for its delay or running.
    [[nodiscard]] static bool TweenIsActive(std::int32_t id);
    /// Stops the tween with this id: its callback only when `callCallback`, no final value. An id
    /// that is not active is ignored.
    static void StopTween(std::int32_t id, bool callCallback = false);
    /// Takes a process out of the active list and puts it at the back of its kind's pool.
    static void Release(ProcessTween* tween);

    // --- starting a tween: each returns the new tween's id ---
    CORVANE_TWEEN_KIND(Float, float)
    CORVANE_TWEEN_KIND(Int, std::int32_t)
    CORVANE_TWEEN_KIND(Vector2, engine::Vector2)
    CORVANE_TWEEN_KIND(Vector3, engine::Vector3)
    CORVANE_TWEEN_KIND(Vector4, engine::Vector4)
    CORVANE_TWEEN_KIND(Color, engine::Color)
    CORVANE_TWEEN_KIND(Quaternion, engine::Quaternion)

    // --- generic forms: the value type picks the kind. TweenValue takes the six kinds other than
    // the quaternion; the Custom forms take all seven. Any other type logs a warning and returns 0
    // without starting anything. ---
    template <typename T>
    static std::int32_t TweenValue(Action<T> updateValue, T startValue, T targetValue, float duration,
                                   float delay = 0.0f, Callback callback = {}, bool scaledTime = false,
                                   TweenType tweenType = TweenType::EaseOutQuint) {
        return TweenValue<T>(std::move(updateValue), Getter<T>(Constant<T>(startValue)),
                             Getter<T>(Constant<T>(targetValue)), duration, delay, std::move(callback), scaledTime,
                             tweenType);
    }
    template <typename T>
    static std::int32_t TweenValue(Action<T> updateValue, Source<T> startValue, T targetValue, float duration,
                                   float delay = 0.0f, Callback callback = {}, bool scaledTime = false,
                                   TweenType tweenType = TweenType::EaseOutQuint) {
        return TweenValue<T>(std::move(updateValue), std::move(startValue), Getter<T>(Constant<T>(targetValue)),
                             duration, delay, std::move(callback), scaledTime, tweenType);
    }
    template <typename T>
    static std::int32_t TweenValue(Action<T> updateValue, Source<T> startValue, Source<T> targetValue, float duration,
                                   float delay = 0.0f, Callback callback = {}, bool scaledTime = false,
                                   TweenType tweenType = TweenType::EaseOutQuint) {
        if constexpr (kIsTweenable<T> && !std::is_same_v<T, engine::Quaternion>) {
            return Start<T>(std::move(updateValue), std::move(startValue), std::move(targetValue), duration, delay,
                            tweenType, std::move(callback), nullptr, scaledTime);
        } else {
            return Unsupported();
        }
    }
    template <typename T>
    static std::int32_t TweenTweenValueCustom(Action<T> updateValue, T startValue, T targetValue, float duration,
                                              CurvePtr animationCurve, float delay = 0.0f, Callback callback = {},
                                              bool scaledTime = false) {
        return TweenValueCustom<T>(std::move(updateValue), Getter<T>(Constant<T>(startValue)),
                                   Getter<T>(Constant<T>(targetValue)), duration, std::move(animationCurve), delay,
                                   std::move(callback), scaledTime);
    }
    template <typename T>
    static std::int32_t TweenValueCustom(Action<T> updateValue, Source<T> startValue, T targetValue, float duration,
                                         CurvePtr animationCurve, float delay = 0.0f, Callback callback = {},
                                         bool scaledTime = false) {
        return TweenValueCustom<T>(std::move(updateValue), std::move(startValue), Getter<T>(Constant<T>(targetValue)),
                                   duration, std::move(animationCurve), delay, std::move(callback), scaledTime);
    }
    template <typename T>
    static std::int32_t TweenValueCustom(Action<T> updateValue, Source<T> startValue, Source<T> targetValue,
                                         float duration, CurvePtr animationCurve, float delay = 0.0f,
                                         Callback callback = {}, bool scaledTime = false) {
        if constexpr (kIsTweenable<T>) {
            return Start<T>(std::move(updateValue), std::move(startValue), std::move(targetValue), duration, delay,
                            TweenType::Custom, std::move(callback), std::move(animationCurve), scaledTime);
        } else {
            return Unsupported();
        }
    }

protected:
    void Update() override;
    void OnApplicationQuit() override;

private:
    friend class ProcessTween;
    template <typename T>
    friend class TypedProcessTween;  // its walk steps the active list (see Update)

    template <typename T>
    [[nodiscard]] static Getter<T> Constant(T value) {
        return [value] { return value; };
    }

    /// The runner of the current scene, made on first use (see the header paragraph).
    [[nodiscard]] static Tween& instance();
    /// Starts a tween from its getters; every starting form ends here.
    template <typename T>
    static std::int32_t Start(UpdateAction<T>&& updateValue, Getter<T>&& startValue, Getter<T>&& targetValue,
                              float duration, float delay, TweenType tweenType, Callback&& callback, CurvePtr curve,
                              bool scaledTime);
    static std::int32_t Unsupported();
    /// Logs the error being handled, which a completion callback raised during the frame walk.
    static void LogWalkError();

    template <typename T>
    [[nodiscard]] TweenQueue<TypedProcessTween<T>>& QueueOf() noexcept;
    [[nodiscard]] std::int32_t NextId() noexcept;
    void RemoveActive(ProcessTween* tween) noexcept;
    void ReturnToPool(ProcessTween* tween) noexcept;

    static inline engine::Ref<Tween> m_Instance;

    bool m_ReadyToKill = false;
    // Processes that wait or run, in the order they were started. During the frame walk a process
    // that leaves is replaced by null (so no entry shifts under the walk) and swept out afterwards.
    std::vector<ProcessTween*> m_ActiveTweens;
    std::int32_t m_TweenIdCount = 1;
    bool m_FirstFrame = true;
    TweenQueue<ProcessTweenFloat> m_TweenFloatQueue{this};
    TweenQueue<ProcessTweenInt> m_TweenIntQueue{this};
    TweenQueue<ProcessTweenVector2> m_TweenVector2Queue{this};
    TweenQueue<ProcessTweenVector3> m_TweenVector3Queue{this};
    TweenQueue<ProcessTweenVector4> m_TweenVector4Queue{this};
    TweenQueue<ProcessTweenColor> m_TweenColorQueue{this};
    TweenQueue<ProcessTweenQuaternion> m_TweenQuaternionQueue{this};

    bool m_Walking = false;
    std::size_t m_WalkIndex = 0;
    std::size_t m_Holes = 0;
};

#undef CORVANE_TWEEN_KIND

}  // namespace Corvane::Tools::Tween
