/*
 * Drives a tween process through its life: Initialize fills it in and starts it or leaves it
 * waiting, a walk or UpdateTween steps it, and StopTween or Drop ends it through FinishStop.
 * CallScope counts the calls in progress, so a release requested inside one completes only when
 * the outermost call returns.
 */
#include "tools/tween/ProcessTween.h"

#include "engine/Time.h"
#include "tools/tween/Tween.h"

namespace Corvane::Tools::Tween {

ProcessTween::ProcessTween(ValueKind kind, Tween* runner) noexcept : m_Runner(runner), m_Kind(kind) { ++s_Constructed; }

// Equality means the count is zero with the release bit set; 0x80000001 still has one outer call
// running, so nothing happens yet.
void ProcessTween::CallEnded() noexcept {
    if (m_Calls == kReleasePending) FinishRelease();
}

std::size_t ProcessTween::StepWalk(Tween& runner, std::size_t index, const FrameNow& now) {
    runner.m_WalkIndex = index;
    ProcessTween& process = *runner.m_ActiveTweens[index];
    try {
        if (process.m_State != State::Idle) process.m_Step(process, now);
    } catch (...) {
        Tween::LogWalkError();
    }
    // Moves on even after a caught error, so one failing process does not hold up the entries
    // behind it.
    return index + 1;
}

void ProcessTween::FinishRelease() noexcept {
    // Cleared before pooling, or the next tween's first finished call would release the process
    // again.
    m_Calls &= ~kReleasePending;
    m_Runner->ReturnToPool(this);
}

void ProcessTween::Initialize(float duration, float delay, TweenType tweenType, Callback callback, CurvePtr curve,
                              bool scaledTime, std::int32_t id) {
    CallScope scope(*this);
    m_CustomCurve = std::move(curve);
    m_Duration = duration;
    m_Delay = delay;
    m_TweenType = tweenType;
    m_Callback = std::move(callback);
    m_ScaledTime = scaledTime;
    m_TweenId = id;
    m_DeltaTime = 0.0f;
    if (delay > 0.0f) {
        m_State = State::Waiting;
    } else {
        m_State = State::Running;
        StartTween();
    }
    // A start that dropped the process leaves it idle.
    if (m_TweenId != id) m_State = State::Idle;
    // A waiting process keeps StepWalk until AdvanceAs sees its delay run out and switches it to
    // m_RunWalk.
    m_Walk = m_State == State::Running ? m_RunWalk : &StepWalk;
}

void ProcessTween::StartTween() { m_StartTime = ClockNow(); }

ProcessTween::FrameNow ProcessTween::FrameNow::Read() noexcept {
    return {{engine::Time::unscaledTimeAsDouble(), engine::Time::timeAsDouble()},
            {engine::Time::unscaledDeltaTime(), engine::Time::deltaTime()}};
}

void ProcessTween::UpdateTween() {
    if (m_State != State::Idle) m_Step(*this, FrameNow::Read());
}

void ProcessTween::StopTween(bool callback) {
    CallScope scope(*this);
    const std::int32_t id = m_TweenId;
    if (callback && m_Callback) {
        // Taken out first, so that a callback which stops its own tween again is not re-entered.
        const Callback call = std::move(m_Callback);
        m_Callback = nullptr;
        try {
            call();
        } catch (...) {
            // The process is released before the error travels on, so a throwing callback cannot
            // leave it active.
            FinishStop(id);
            throw;
        }
    }
    FinishStop(id);
}

void ProcessTween::Drop() { FinishStop(m_TweenId); }

void ProcessTween::FinishStop(std::int32_t id) {
    // If the callback stopped tween 7 and the process now carries id 8 or -1, this does nothing,
    // which prevents a second release.
    if (id == -1 || m_TweenId != id) return;
    m_TweenId = -1;
    m_State = State::Idle;
    m_Walk = &StepWalk;
    Tween::Release(this);
}

double ProcessTween::ClockNow() const noexcept {
    return m_ScaledTime ? engine::Time::timeAsDouble() : engine::Time::unscaledTimeAsDouble();
}

}  // namespace Corvane::Tools::Tween
