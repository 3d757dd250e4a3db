#pragma once
// Reading rendered frames in tests: counting pixels near a colour inside or outside a canvas
// rectangle. The offscreen frame is the canvas at one pixel per unit, y down.

#include "engine/Math.h"
#include "engine/RectTransform.h"
#include "engine/sdl/OffscreenRenderer.h"

#include <cstdlib>

namespace testsupport {

struct PixelProbe {
    const engine::sdl::Pixmap& image;
    int tolerance = 24;  // per channel

    [[nodiscard]] bool Near(int x, int y, engine::Color c) const {
        const std::uint8_t* p = image.at(x, y);
        auto close = [&](std::uint8_t value, float wanted) {
            return std::abs(value - static_cast<int>(wanted * 255.0f + 0.5f)) <= tolerance;
        };
        return close(p[0], c.r) && close(p[1], c.g) && close(p[2], c.b);
    }

    /// Pixels near `c` inside (or, with inside = false, outside) the canvas rectangle.
    [[nodiscard]] int Count(engine::Color c, const engine::Rect& canvasRect, bool inside = true) const {
        const int left = static_cast<int>(canvasRect.x);
        const int right = static_cast<int>(canvasRect.x + canvasRect.width + 0.999f);
        const int top = image.height - static_cast<int>(canvasRect.y + canvasRect.height + 0.999f);
        const int bottom = image.height - static_cast<int>(canvasRect.y);
        int n = 0;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                const bool in = x >= left && x < right && y >= top && y < bottom;
                if (in == inside && Near(x, y, c)) ++n;
            }
        }
        return n;
    }
    [[nodiscard]] int CountAll(engine::Color c) const { return Count(c, engine::Rect{0, 0, 0, 0}, false); }

    /// The colour at a canvas point.
    [[nodiscard]] engine::Color At(engine::Vector2 canvas) const {
        const std::uint8_t* p = image.at(static_cast<int>(canvas.x), image.height - 1 - static_cast<int>(canvas.y));
        return engine::Color::FromRgba8(p[0], p[1], p[2], p[3]);
    }
};

}  // namespace testsupport
