#pragma once
// An attention look: while enabled, its object swells and shrinks gently (a few percent, a little
// over once a second); disabled, it stands still at its own size. The finance window's advert
// button carries one, switched on and off by the window.

#include "engine/Component.h"

namespace scene {

class PulseEffect final : public engine::Component {
public:
    float amplitude = 0.06f;  // of the object's size
    float frequency = 1.2f;   // swells per second

protected:
    void OnEnable() override { t_ = 0.0f; }
    void Update() override;
    void OnDisable() override;

private:
    float t_ = 0.0f;
};

}  // namespace scene
