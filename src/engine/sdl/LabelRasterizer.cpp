/*
 * Turns a laid-out label into one ARGB surface, along with its size, line texts and caret
 * position. Draw goes over the layout's lines twice: first for the text and caret, which need no
 * surface, then to render each fragment and blend it in through Composite. Both passes step down
 * by each line's skip, so the caret and the glyphs agree on where a line starts. Render makes the
 * layout first, while Draw takes one already made.
 */
#include "engine/sdl/LabelRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace engine::sdl {

namespace {

/// Draws white glyphs `glyphs` tinted with `color` over `target` at (x, y): "over" blending of
/// straight (not premultiplied) alpha, clipped to the target.
void Composite(SDL_Surface* target, SDL_Surface* glyphs, int x, int y, SDL_Color color) {
    SurfacePtr converted;
    if (glyphs->format->format != SDL_PIXELFORMAT_ARGB8888) {
        converted.reset(SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0));
        if (!converted) return;
        glyphs = converted.get();
    }
    for (int row = 0; row < glyphs->h; ++row) {
        const int ty = y + row;
        if (ty < 0 || ty >= target->h) continue;
        const auto* src =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(glyphs->pixels) + row * glyphs->pitch);
        auto* dst = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) + ty * target->pitch);
        for (int col = 0; col < glyphs->w; ++col) {
            const int tx = x + col;
            if (tx < 0 || tx >= target->w) continue;
            // Only the glyph's alpha is read, as coverage; adding 127 rounds to the nearest: 255
            // with a colour alpha of 128 gives 128.
            const Uint32 sa = ((src[col] >> 24) * color.a + 127) / 255;
            if (sa == 0) continue;
            const Uint32 d = dst[tx];
            const Uint32 da = d >> 24;
            const Uint32 outA = sa + da * (255 - sa) / 255;
            // Weights each colour by its alpha, then divides by the resulting alpha because the
            // target holds straight alpha. With sa 128, 255 over an opaque 0 gives 128, but over
            // an empty pixel it stays 255.
            auto channel = [&](Uint32 s, Uint32 dc) {
                return (s * sa + dc * da * (255 - sa) / 255) / std::max<Uint32>(outA, 1);
            };
            const Uint32 r = channel(color.r, (d >> 16) & 0xFF);
            const Uint32 g = channel(color.g, (d >> 8) & 0xFF);
            const Uint32 b = channel(color.b, d & 0xFF);
            dst[tx] = (outA << 24) | (r << 16) | (g << 8) | b;
        }
    }
}

}  // namespace

RasterizedLabel LabelRasterizer::Render(const LabelStyle& style) { return Draw(style, LayOutLabel(fonts_, style)); }

RasterizedLabel LabelRasterizer::Draw(const LabelStyle& style, const LabelLayout& layout) {
    RasterizedLabel out;
    const std::vector<LabelLine>& lines = layout.lines;
    const int width = layout.width;
    const int height = layout.height;
    auto lineX = [&](const LabelLine& line) {
        if (style.horizontalAlign == 1) return (width - line.width) / 2;
        if (style.horizontalAlign == 2) return width - line.width;
        return 0;
    };
    out.width = width;
    out.height = height;
    int top = 0;
    for (const LabelLine& line : lines) {
        std::string& shown = out.lines.emplace_back();
        for (const LabelFragment& fragment : line.fragments) shown += fragment.text;
        // Each line overwrites the caret, so the last one's end remains.
        out.caretX = lineX(line) + line.width;
        out.caretY = top;
        out.caretHeight = line.skip;
        top += line.skip;
    }
    // An empty text still has a line height, so its caret is set although no surface is made.
    if (width == 0 || height == 0) return out;

    out.surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!out.surface) return out;
    SDL_FillRect(out.surface.get(), nullptr, 0);
    top = 0;
    for (const LabelLine& line : lines) {
        const int x0 = lineX(line);
        for (const LabelFragment& fragment : line.fragments) {
            if (fragment.text.find_first_not_of(' ') == std::string::npos) continue;  // spaces draw nothing
            SurfacePtr glyphs(
                TTF_RenderUTF8_Blended(fragment.font, fragment.text.c_str(), SDL_Color{255, 255, 255, 255}));
            if (!glyphs) continue;
            // Lowers smaller fonts onto the shared baseline: with a line ascent of 30, a font
            // ascent of 20 starts 10 pixels down.
            Composite(out.surface.get(), glyphs.get(), x0 + fragment.x,
                      top + line.ascent - TTF_FontAscent(fragment.font), fragment.color);
        }
        top += line.skip;
    }
    return out;
}

}  // namespace engine::sdl
