#pragma once
// Routines: C++20 coroutines that wait on game time and resume, driven by the scene.
//
//   engine::Routine Blink() {
//       while (true) {
//           co_await engine::WaitForSeconds{0.5f};    // game (scaled) time
//           ...
//           co_await engine::NextFrame{};            // resume next frame
//       }
//   }
//   StartCoroutine(Blink());
//
// A routine runs at once up to its first co_await. A wait of s seconds started at game time t
// resumes on the first frame whose game time is at or after t + s, in the frame's routine phase
// (after Update); a wait of 0 resumes on the first later frame in which that clock moved on, so
// game-time waits hold while the time scale is 0. Write routines as member functions or free
// functions; a capturing lambda must not be a coroutine (its captures die before the routine does).

#include "engine/Coroutine.h"

#include <cstdint>
#include <exception>

namespace engine {

struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct NextFrame {};

/// What a suspended routine waits for; read by the scene's scheduler.
struct RoutineWait {
    enum class Kind { None, NextFrame, GameTime, RealTime } kind = Kind::None;
    double until = 0.0;            // game or real time at which to resume
    std::uint64_t afterFrame = 0;  // NextFrame: resume in a frame later than this one
    double since = 0.0;            // that clock when the wait began: a wait resumes only once it has moved on
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;

        Routine get_return_object() noexcept { return Routine(CoroutineHandle<promise_type>::from_promise(*this)); }
        SuspendAlways initial_suspend() noexcept { return {}; }
        SuspendAlways final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        SuspendAlways await_transform(WaitForSeconds w) noexcept;
        SuspendAlways await_transform(WaitForSecondsRealtime w) noexcept;
        SuspendAlways await_transform(NextFrame) noexcept;
    };
    using Handle = CoroutineHandle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) noexcept : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = other.handle_;
            other.handle_ = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    /// Gives up ownership of the coroutine (to the scheduler).
    [[nodiscard]] Handle Release() noexcept {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

private:
    Handle handle_;
};

/// Identifies a started routine; 0 is "none".
struct RoutineHandle {
    std::uint64_t id = 0;
    [[nodiscard]] explicit operator bool() const noexcept { return id != 0; }
};

}  // namespace engine
