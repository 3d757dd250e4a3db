/*
 * Swells and shrinks its object on a cosine wave, restoring scale 1 when disabled.
 */
#include "scene/PulseEffect.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

#include <cmath>
#include <numbers>

namespace scene {

void PulseEffect::Update() {
    t_ += engine::Time::unscaledDeltaTime();
    // 1 - cos spans 0 to 2, so half of amplitude 0.06 gives 1 to 1.06.
    const float s = 1.0f + amplitude * 0.5f * (1.0f - std::cos(2.0f * std::numbers::pi_v<float> * frequency * t_));
    transform().SetLocalScale({s, s, 1.0f});
}

void PulseEffect::OnDisable() { transform().SetLocalScale({1.0f, 1.0f, 1.0f}); }

}  // namespace scene
