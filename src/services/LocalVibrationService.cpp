/*
 * Keeps a bounded history of vibration requests and passes the usable ones on to the motor
 * function it was given.
 */
#include "services/LocalVibrationService.h"

#include <algorithm>
#include <utility>

namespace services {

LocalVibrationService::LocalVibrationService(Motor motor) : motor_(std::move(motor)) {}

void LocalVibrationService::Vibrate(int milliseconds, int amplitude) {
    if (calls_.size() == kKeptCalls) calls_.pop_front();
    // Recorded before the checks and the cap, so an amplitude of 300 stays 300 here while the
    // motor gets the maximum.
    calls_.push_back(Call{milliseconds, amplitude});
    if (milliseconds <= 0 || amplitude <= 0 || !motor_) return;
    motor_(milliseconds, std::min(amplitude, kMaxAmplitude));
}

}  // namespace services
