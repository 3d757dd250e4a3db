#pragma once
// Stepping a scene through real time in tests, one 60th of a second per frame.

namespace testsupport {

/// Steps `scene` at 60 frames per second for `seconds` of real time.
template <typename SceneT>
void Play(SceneT& scene, float seconds) {
    constexpr float kFrame = 1.0f / 60.0f;
    const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
    for (int i = 0; i < frames; ++i) scene.Step(kFrame);
}

}  // namespace testsupport
