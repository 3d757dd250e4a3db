#pragma once
// One running animation of one value, as the runner (Tween) drives it: the delay, the clock it is
// measured on, the easing kind and curve, the completion callback and the id the runner knows it by.
// The value-typed part (getters, update action, start and target values) is TypedProcessTween<T>.
//
// States: pooled (id -1) -> waiting (delay > 0) -> running -> finished, and back to pooled. A
// process is configured from scratch by Initialize each time the runner hands it out.
//
// Errors raised by the callables are C++ exceptions. A getter or the update action that throws
// drops the process silently (no callback); an error while handing out the final value is ignored.
// An exception from the completion callback passes on to the caller of StopTween, after the process
// has left the runner's active list and gone back to its pool.
//
// A process that is handed back to the runner while one of its own callables is still running (an
// update action that stops its own tween, say) reaches the pool only when that call returns, so a
// tween started from inside the call never reuses it and overwrites the callable under its feet.

#include "tools/tween/BaseTween.h"
#include "tools/tween/SmallFunction.h"
#include "tools/tween/TweenComponents.h"
#include "tools/tween/TweenType.h"

#include <cstddef>
#include <cstdint>

namespace Corvane::Tools::Tween {

class Tween;
template <typename T>
class TweenQueue;
template <typename T>
class TypedProcessTween;

/// Called once when a tween completes (or is stopped with its callback requested).
using Callback = SmallFunction<void()>;
/// Receives every new value of a tween.
template <typename T>
using UpdateAction = SmallFunction<void(T)>;
/// Supplies a start or target value when a tween starts.
template <typename T>
using Getter = SmallFunction<T()>;

class ProcessTween {
public:
    virtual ~ProcessTween() = default;
    ProcessTween(const ProcessTween&) = delete;
    ProcessTween& operator=(const ProcessTween&) = delete;

    /// The id the runner knows this process by; -1 while it is not in use.
    [[nodiscard]] std::int32_t tweenId() const noexcept { return m_TweenId; }
    [[nodiscard]] ValueKind kind() const noexcept { return m_Kind; }

    /// Configures the process. With delay > 0 it waits; otherwise it starts at once (which may drop
    /// it, see StartTween).
    void Initialize(float duration, float delay, TweenType tweenType, Callback callback, CurvePtr curve,
                    bool scaledTime, std::int32_t id);
    /// Advances the process by one frame, on the engine's clock. The runner does the same once per
    /// frame for every active process, with the clock read once for its whole walk.
    virtual void UpdateTween();
    /// Ends the process now: the callback first when `callback` is true and one is set, then the
    /// process goes back to the runner. No final value is handed out.
    void StopTween(bool callback);

    /// How many process objects were ever constructed (for the benchmark's steady-stream check).
    [[nodiscard]] static std::uint64_t constructedCount() noexcept { return s_Constructed; }

protected:
    /// `runner` owns the process and takes it back into its pool; null for a process outside any runner.
    ProcessTween(ValueKind kind, Tween* runner) noexcept;

    virtual void OnUpdateValue() = 0;
    virtual void OnFinalUpdateValue() = 0;
    /// Records the start time on the tween's clock; the typed processes also read the getters.
    virtual void StartTween();

    /// Gives the process back without its callback (id -1, out of the active list, into the pool).
    void Drop();

    /// The clock readings of one frame, indexed by a process's m_ScaledTime: [0] the real-time
    /// clock, [1] the scaled game clock, so that a step picks its clock without a branch.
    struct FrameNow {
        double time[2];
        float deltaTime[2];
        [[nodiscard]] static FrameNow Read() noexcept;
    };
    /// One frame's step, as the typed process compiles it for its value type and easing kind.
    using StepFunction = void (*)(ProcessTween& process, const FrameNow& now);
    /// The runner's frame walk from the process at `index` of its active list on: returns the
    /// index of the first entry it left to the runner. A running process walks with the typed
    /// process's RunWalk, which steps it and every one after it that shares that walk (running, of
    /// the same value type, easing kind and clock) in one loop; any other walks with StepWalk, which takes
    /// the one entry through m_Step.
    using WalkFunction = std::size_t (*)(Tween& runner, std::size_t index, const FrameNow& now);
    /// Sets the step and the walk of a running process (see Initialize).
    void SetStep(StepFunction step, WalkFunction runWalk) noexcept {
        m_Step = step;
        m_RunWalk = runWalk;
    }
    /// The per-frame algorithm for the typed process Self with easing kind Type: it hands out values
    /// through Self's UpdateValueAs<Type>(elapsed) and OnFinalUpdateValue, called without dispatch.
    template <typename Self, int Type>
    [[gnu::always_inline]] inline void AdvanceAs(const FrameNow& now);
    /// AdvanceAs for a process known to be running, as RunWalk steps it, with the reading of its
    /// clock this frame.
    template <typename Self, int Type>
    [[gnu::always_inline]] inline void RunAs(double clockNow);

    [[nodiscard]] float elapsed() const noexcept { return m_DeltaTime; }
    [[nodiscard]] float duration() const noexcept { return m_Duration; }
    [[nodiscard]] TweenType tweenType() const noexcept { return m_TweenType; }
    [[nodiscard]] const engine::AnimationCurve* curve() const noexcept { return m_CustomCurve.get(); }

    /// Marks a stretch in which the process runs callables of its owner (see the header paragraph).
    class CallScope {
    public:
        explicit CallScope(ProcessTween& process) noexcept : m_Process(process) { ++m_Process.m_Calls; }
        ~CallScope() {
            // Zero is the usual end: the last call is over and no release waits for it.
            if (--m_Process.m_Calls != 0) [[unlikely]]
                m_Process.CallEnded();
        }
        CallScope(const CallScope&) = delete;
        CallScope& operator=(const CallScope&) = delete;

    private:
        ProcessTween& m_Process;
    };

private:
    friend class Tween;
    template <typename T>
    friend class TweenQueue;
    template <typename T>
    friend class TypedProcessTween;  // a walk reads the walk function of the entries after its own

    [[nodiscard]] double ClockNow() const noexcept;
    /// The walk of a process that is not running (or not known to be): its step alone.
    static std::size_t StepWalk(Tween& runner, std::size_t index, const FrameNow& now);
    /// After a call that leaves calls in progress or a release waiting for them: the release, once
    /// no call is left.
    void CallEnded() noexcept;
    /// Hands a process that was released during one of its calls to its pool, now that the call is over.
    void FinishRelease() noexcept;
    /// The id check guards against a callable that already stopped (and maybe restarted) this process.
    void FinishStop(std::int32_t id);

    // What every frame reads comes first, so that a step touches as few cache lines as it can.
    WalkFunction m_Walk = &StepWalk;
    StepFunction m_Step = nullptr;
    std::int32_t m_TweenId = -1;
    /// Idle (not in use, or finished), Waiting for its delay, or Running; one test on the
    /// per-frame path tells a running process from the others.
    enum class State : std::uint8_t { Idle, Waiting, Running };
    State m_State = State::Idle;
    bool m_ScaledTime = false;
    double m_StartTime = 0.0;  // clock reading at start; double so that long sessions keep frame precision
    float m_DeltaTime = 0.0f;  // elapsed since m_StartTime
    float m_Duration = 0.0f;
    float m_Delay = 0.0f;
    TweenType m_TweenType = TweenType::EaseOutQuint;
    // The calls of the process's callables in progress (see CallScope), and in the top bit a
    // release that waits for them to end (the process was handed back during one of them).
    static constexpr std::uint32_t kReleasePending = 0x8000'0000u;
    std::uint32_t m_Calls = 0;
    [[nodiscard]] bool InCall() const noexcept { return (m_Calls & ~kReleasePending) != 0; }
    CurvePtr m_CustomCurve;
    // Read once per tween.
    WalkFunction m_RunWalk = nullptr;  // m_Walk while running
    Callback m_Callback;
    Tween* m_Runner;
    ValueKind m_Kind;
    bool m_Pooled = false;

    static inline std::uint64_t s_Constructed = 0;
};

template <typename Self, int Type>
void ProcessTween::AdvanceAs(const FrameNow& now) {
    if (m_State != State::Running) [[unlikely]] {
        if (m_State == State::Idle) return;
        CallScope scope(*this);
        m_Delay -= now.deltaTime[m_ScaledTime];
        // The elapsed time counts from this frame: StartTween reads the clock now, and no value is
        // handed out until the next frame.
        if (m_Delay <= 0.0f) {
            StartTween();
            // A start that dropped the process left it idle.
            if (m_State == State::Waiting) {
                m_State = State::Running;
                m_Walk = m_RunWalk;
            }
        }
        return;
    }
    RunAs<Self, Type>(now.time[m_ScaledTime]);
}

template <typename Self, int Type>
void ProcessTween::RunAs(double clockNow) {
    auto& self = static_cast<Self&>(*this);
    CallScope scope(*this);
    const std::int32_t id = m_TweenId;

    const auto elapsedTime = static_cast<float>(clockNow - m_StartTime);
    m_DeltaTime = elapsedTime;
    if (elapsedTime < m_Duration) {
        try {
            self.template UpdateValueAs<Type>(elapsedTime);
        } catch (...) {
            // An error while easing or handing out a value ends the tween silently.
            if (m_TweenId == id) Drop();
        }
        return;
    }

    try {
        self.Self::OnFinalUpdateValue();
    } catch (...) {
        // The final value is best effort: the tween still finishes and calls back.
    }
    if (m_TweenId != id) return;  // the update action stopped this tween itself
    // Finished: the callback may still see it in the active list (a walk inside the callback, say).
    m_State = State::Idle;
    m_Walk = &StepWalk;
    StopTween(true);
}

}  // namespace Corvane::Tools::Tween
