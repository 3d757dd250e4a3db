#pragma once
// Draws one label into a surface: its lines as engine/sdl/LabelLayout.h lays them out, each line
// aligned left, centre or right. The surface is exactly as large as the text; the caller places it
// inside the label's rectangle.

#include "engine/sdl/LabelLayout.h"
#include "engine/sdl/Texture.h"

#include <SDL.h>

#include <string>
#include <vector>

namespace engine::sdl {

class FontLibrary;

struct RasterizedLabel {
    SurfacePtr surface;  // null when the text draws nothing (empty, or no font)
    int width = 0;
    int height = 0;
    // Where a caret after the last character goes, in the surface's pixels.
    int caretX = 0;
    int caretY = 0;
    int caretHeight = 0;
    std::vector<std::string> lines;  // the shown text of each line, for checking where lines break
};

class LabelRasterizer {
public:
    explicit LabelRasterizer(FontLibrary& fonts) noexcept : fonts_(fonts) {}

    /// Lays `style` out and draws it.
    [[nodiscard]] RasterizedLabel Render(const LabelStyle& style);
    /// Draws `layout`, laid out from `style`.
    [[nodiscard]] static RasterizedLabel Draw(const LabelStyle& style, const LabelLayout& layout);

    [[nodiscard]] FontLibrary& fonts() const noexcept { return fonts_; }

private:
    FontLibrary& fonts_;
};

}  // namespace engine::sdl
