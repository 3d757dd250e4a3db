#pragma once
// The vibration package: one call, vibrate for a number of milliseconds at an amplitude (1 to 255,
// the strength of the motor). The program installs the implementation as the process-wide
// instance; until it does, a built-in local one that only records the calls serves.

#include "services/ServiceSlot.h"

namespace services {

class VibrationService {
public:
    static constexpr int kMaxAmplitude = 255;

    VibrationService() = default;
    virtual ~VibrationService() = default;
    VibrationService(const VibrationService&) = delete;
    VibrationService& operator=(const VibrationService&) = delete;

    virtual void Vibrate(int milliseconds, int amplitude) = 0;

    /// The process-wide vibration the game uses: the installed one (the program installs its own;
    /// tests theirs), else a built-in local one.
    [[nodiscard]] static VibrationService& Instance();
    using Override = ServiceSlot<VibrationService>::Override;
};

}  // namespace services
