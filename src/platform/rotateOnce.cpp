/*
 * Turns the object about z while rot is set, sizing each step before t grows: 90 * 0.02 / 0.5 =
 * 3.6 degrees for a first frame of 0.02 s.
 */
#include "platform/rotateOnce.h"

#include "engine/Math.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"

namespace kariera {

void rotateOnce::Update() {
    if (!rot) return;
    const float dt = engine::Time::deltaTime();
    engine::RectTransform& rt = transform();
    rt.SetLocalRotation(rt.localRotation() * engine::RotationZ(speed * dt / (t + 0.5f)));
    t += dt;
    if (t > rotTime) {
        t = 0.0f;
        rot = false;
    }
}

}  // namespace kariera
