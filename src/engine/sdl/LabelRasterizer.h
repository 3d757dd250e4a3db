#pragma once
// Lays out and draws one label into a surface: the rich-text runs broken into words, wrapped at
// the label's width (a word longer than a line is broken between letters), each line aligned left,
// centre or right, runs of different sizes sharing a baseline. The surface is exactly as large as
// the text; the caller places it inside the label's rectangle.

#include "engine/sdl/Texture.h"

#include <SDL.h>

#include <string>

namespace engine::sdl {

class FontLibrary;

struct LabelStyle {
    std::string text;
    int fontSize = 24;           // canvas units, as the label and its <size> tags give it
    float pixelsPerUnit = 1.0f;  // the drawable's scale: sizes and widths are rasterised at it
    bool bold = false;
    bool richText = true;
    SDL_Color color{255, 255, 255, 255};  // the label's own colour, for text outside <color> tags
    int wrapWidth = 0;                    // pixels; 0: lines break only at '\n'
    int horizontalAlign = 0;              // 0 left, 1 centre, 2 right

    friend bool operator==(const LabelStyle& a, const LabelStyle& b) noexcept {
        return a.text == b.text && a.fontSize == b.fontSize && a.pixelsPerUnit == b.pixelsPerUnit && a.bold == b.bold &&
               a.richText == b.richText && a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b &&
               a.color.a == b.color.a && a.wrapWidth == b.wrapWidth && a.horizontalAlign == b.horizontalAlign;
    }
};

struct RasterizedLabel {
    SurfacePtr surface;  // null when the text draws nothing (empty, or no font)
    int width = 0;
    int height = 0;
    // Where a caret after the last character goes, in the surface's pixels.
    int caretX = 0;
    int caretY = 0;
    int caretHeight = 0;
};

class LabelRasterizer {
public:
    explicit LabelRasterizer(FontLibrary& fonts) noexcept : fonts_(fonts) {}

    [[nodiscard]] RasterizedLabel Render(const LabelStyle& style);

private:
    FontLibrary& fonts_;
};

}  // namespace engine::sdl
