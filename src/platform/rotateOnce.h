#pragma once
// Spins its object once about z with a decelerating turn: fastest at the start (2 x speed degrees
// per second), slowing as 1 / (t + 0.5), ending on the first frame that takes t past rotTime.
// Setting `rot` starts a spin; setting it again during one changes nothing.

#include "engine/Component.h"

namespace kariera {

class rotateOnce : public engine::Component {
public:
    bool rot = false;
    float speed = 90.0f;
    float rotTime = 2.0f;
    float t = 0.0f;

protected:
    void Update() override;
};

}  // namespace kariera
