#include "engine/sdl/PreparedFrame.h"

#include "engine/DrawSerial.h"
#include "engine/sdl/SceneRenderer.h"

namespace engine::sdl {

bool PreparedFrame::Unchanged(const Scene& scene, const CanvasViewport& viewport) const noexcept {
    return scene_ == &scene && serial_ == DrawSerial::Get() && viewport_.scale == viewport.scale &&
           viewport_.offsetX == viewport.offsetX && viewport_.offsetY == viewport.offsetY;
}

bool PreparedFrame::Prepare(SceneRenderer& renderer, Scene& scene, const CanvasViewport& viewport) {
    // Read first: a change made while the list is made is seen by the next frame.
    const std::uint64_t serial = DrawSerial::Get();
    const bool changed = renderer.Prepare(scene, viewport);
    scene_ = &scene;
    viewport_ = viewport;
    serial_ = serial;
    return changed;
}

}  // namespace engine::sdl
