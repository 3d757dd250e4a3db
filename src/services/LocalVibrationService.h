#pragma once
// The local vibration: records every request (the latest ones, for tests and the script driver)
// and hands each usable one to a motor function, which the program wires to the window backend's
// rumble where a device exists. Without a motor nothing moves. Durations of 0 or less and
// amplitudes of 0 or less ask for nothing and reach no motor; larger amplitudes are capped at 255.

#include "services/VibrationService.h"

#include <cstddef>
#include <deque>
#include <functional>

namespace services {

class LocalVibrationService final : public VibrationService {
public:
    using Motor = std::function<void(int milliseconds, int amplitude)>;
    struct Call {
        int milliseconds = 0;
        int amplitude = 0;
        friend bool operator==(const Call&, const Call&) = default;
    };
    /// How many of the latest requests are kept.
    static constexpr std::size_t kKeptCalls = 64;

    explicit LocalVibrationService(Motor motor = {});

    void Vibrate(int milliseconds, int amplitude) override;

    /// The latest requests as they were asked for, oldest first.
    [[nodiscard]] const std::deque<Call>& calls() const noexcept { return calls_; }

private:
    Motor motor_;
    std::deque<Call> calls_;
};

}  // namespace services
