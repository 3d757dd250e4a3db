/*
 * Each awaited wait is written into the coroutine's promise as a RoutineWait before it suspends,
 * where the scheduler reads when to resume it.
 */
#include "engine/Routine.h"

#include "engine/Scene.h"

namespace engine {

namespace {

// Negative and NaN waits become 0, so a deadline never precedes its start.
[[nodiscard]] double Seconds(float seconds) noexcept { return seconds > 0.0f ? static_cast<double>(seconds) : 0.0; }

}  // namespace

// Waits are measured from the moment of the co_await, on the current scene's clock.

SuspendAlways Routine::promise_type::await_transform(WaitForSeconds w) noexcept {
    const Scene* s = Scene::Current();
    const double now = s ? s->clock().time : 0.0;
    // At time 2.0 a wait of 0.5 stores until 2.5 and since 2.0.
    wait = RoutineWait{RoutineWait::Kind::GameTime, now + Seconds(w.seconds), s ? s->clock().frameCount : 0, now};
    return {};
}

SuspendAlways Routine::promise_type::await_transform(WaitForSecondsRealtime w) noexcept {
    const Scene* s = Scene::Current();
    const double now = s ? s->clock().unscaledTime : 0.0;
    wait = RoutineWait{RoutineWait::Kind::RealTime, now + Seconds(w.seconds), s ? s->clock().frameCount : 0, now};
    return {};
}

SuspendAlways Routine::promise_type::await_transform(NextFrame) noexcept {
    const Scene* s = Scene::Current();
    // Awaited in frame 7, this resumes in frame 8 at the earliest.
    wait = RoutineWait{RoutineWait::Kind::NextFrame, 0.0, s ? s->clock().frameCount : 0, 0.0};
    return {};
}

}  // namespace engine
