#pragma once
// Remembers what the last SceneRenderer::Prepare made its list from: the scene, the viewport and
// the DrawSerial. While all three stay, the list would come out the same, so an idle frame can
// keep it (and the picture on the screen) without walking the scene.

#include "engine/sdl/CanvasViewport.h"

#include <cstdint>

namespace engine {
class Scene;
}  // namespace engine

namespace engine::sdl {

class SceneRenderer;

class PreparedFrame {
public:
    /// Whether nothing the drawing reads changed since the last Prepare made through here.
    [[nodiscard]] bool Unchanged(const Scene& scene, const CanvasViewport& viewport) const noexcept;
    /// SceneRenderer::Prepare, remembering the scene, the viewport and the count it saw.
    bool Prepare(SceneRenderer& renderer, Scene& scene, const CanvasViewport& viewport);

private:
    const Scene* scene_ = nullptr;
    CanvasViewport viewport_;
    std::uint64_t serial_ = 0;
};

}  // namespace engine::sdl
