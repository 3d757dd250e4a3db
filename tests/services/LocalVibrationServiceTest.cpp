/*
 * Sends usable and unusable vibration requests and compares the list the service keeps with what
 * reaches the motor callback.
 */
#include "services/LocalVibrationService.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Call = services::LocalVibrationService::Call;

TEST(LocalVibrationService, RecordsEveryRequestAndMovesTheMotorOnlyForUsableOnes) {
    std::vector<Call> motor;
    services::LocalVibrationService vibration([&](int ms, int amplitude) { motor.push_back({ms, amplitude}); });
    vibration.Vibrate(100, 100);
    vibration.Vibrate(0, 100);
    vibration.Vibrate(100, -5);
    vibration.Vibrate(40, 1000);
    // Requests are kept as they were asked for, even the ones that do nothing. The motor skips
    // zero length and negative amplitude, and gets 1000 cut down to 255.
    EXPECT_EQ(std::vector<Call>(vibration.calls().begin(), vibration.calls().end()),
              (std::vector<Call>{{100, 100}, {0, 100}, {100, -5}, {40, 1000}}));
    EXPECT_EQ(motor, (std::vector<Call>{{100, 100}, {40, 255}}));

    // With the four above this makes 104 requests, of which the newest kKeptCalls stay. The last
    // has i = 99, hence {100, 1}.
    for (int i = 0; i < 100; ++i) vibration.Vibrate(i + 1, 1);
    EXPECT_EQ(vibration.calls().size(), services::LocalVibrationService::kKeptCalls);
    EXPECT_EQ(vibration.calls().back(), (Call{100, 1}));
}

TEST(LocalVibrationService, WithoutAMotorNothingMoves) {
    services::LocalVibrationService vibration;
    vibration.Vibrate(100, 100);
    EXPECT_EQ(vibration.calls().size(), 1u);
}

}  // namespace
