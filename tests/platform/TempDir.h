#pragma once
// The platform suite's temporary directory (the shared one, named for this suite) and a frame stepper.

#include "support/TempDir.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace platform_testing {

class TempDir : public testsupport::TempDir {
public:
    TempDir() : testsupport::TempDir("kariera-platform") {}
};

/// Steps `scene` at 60 frames per second for `seconds` of real time.
template <typename SceneT>
void Play(SceneT& scene, float seconds) {
    constexpr float kFrame = 1.0f / 60.0f;
    const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
    for (int i = 0; i < frames; ++i) scene.Step(kFrame);
}

}  // namespace platform_testing
