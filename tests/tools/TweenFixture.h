#pragma once
// A real scene stepped frame by frame, for the tween runner's tests. Frames are a quarter second
// so that clock sums stay exact in float.

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "tools/tween/Tween.h"

#include <gtest/gtest.h>

namespace Corvane::Tools::Tween::testing {

class TweenFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.25f;

    void Frames(int count, float dt = kFrame) {
        for (int i = 0; i < count; ++i) scene.Step(dt);
    }
    /// Makes the runner and lets the frame it skips pass.
    void WarmUp() {
        (void)Tween::TweenIsActive(0);
        scene.Step(kFrame);
    }
    /// The runner of the scene, or null when there is none.
    [[nodiscard]] Tween* Runner() const {
        engine::GameObject* host = scene.Find("/CorvaneTweenModule");
        return host ? host->GetComponent<Tween>() : nullptr;
    }

    engine::Scene scene;
    engine::LogCapture log;
};

}  // namespace Corvane::Tools::Tween::testing
