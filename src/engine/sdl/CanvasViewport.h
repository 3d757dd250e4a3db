#pragma once
// Where the 540 x 960 canvas lies in a drawable of any size: scaled to fit and centred, with bars
// on the two other sides (letterboxing). Canvas units have y up, screen pixels y down.

#include "engine/Math.h"
#include "engine/Scene.h"

#include <algorithm>

namespace engine::sdl {

struct CanvasViewport {
    /// The smallest window the player can make: half the canvas each way, where labels still read.
    static constexpr int kMinWindowWidth = static_cast<int>(Scene::kCanvasWidth) / 2;
    static constexpr int kMinWindowHeight = static_cast<int>(Scene::kCanvasHeight) / 2;

    float scale = 1.0f;    // pixels per canvas unit
    float offsetX = 0.0f;  // pixels from the drawable's left to the canvas's left
    float offsetY = 0.0f;  // pixels from the drawable's top to the canvas's top

    /// The largest canvas that fits `width` x `height` pixels, centred.
    [[nodiscard]] static CanvasViewport Fit(int width, int height) noexcept {
        CanvasViewport v;
        const float w = static_cast<float>(std::max(width, 1));
        const float h = static_cast<float>(std::max(height, 1));
        v.scale = std::min(w / Scene::kCanvasWidth, h / Scene::kCanvasHeight);
        v.offsetX = (w - Scene::kCanvasWidth * v.scale) * 0.5f;
        v.offsetY = (h - Scene::kCanvasHeight * v.scale) * 0.5f;
        return v;
    }

    [[nodiscard]] Vector2 ToScreen(Vector2 canvas) const noexcept {
        return {offsetX + canvas.x * scale, offsetY + (Scene::kCanvasHeight - canvas.y) * scale};
    }
    [[nodiscard]] Vector2 ToCanvas(Vector2 screen) const noexcept {
        return {(screen.x - offsetX) / scale, Scene::kCanvasHeight - (screen.y - offsetY) / scale};
    }
};

}  // namespace engine::sdl
