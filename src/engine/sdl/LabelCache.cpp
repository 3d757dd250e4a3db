/*
 * Turns a text widget into a texture and keeps it under the widget's address. Get compares the
 * stored inputs first, then the finished style, and renders only when both differ; at a raised
 * text scale the render goes through RenderFitting, which shrinks the label until it fits.
 * EndFrame advances the frame count that Get stamps on entries, so it must run once a frame for
 * old ones to be dropped.
 */
#include "engine/sdl/LabelCache.h"

#include "engine/Text.h"
#include "engine/TextScale.h"

#include <cmath>

namespace engine::sdl {

namespace {

// Labels not drawn for this many frames (a minute at 60 frames a second) are let go.
constexpr std::uint64_t kForgetAfterFrames = 3600;
constexpr std::uint64_t kSweepEveryFrames = 600;

int HorizontalAlign(TextAnchor anchor) noexcept {
    switch (anchor) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter:
            return 1;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return 2;
        default:
            return 0;
    }
}

// How much smaller each try of a label that overflows is drawn.
constexpr float kShrinkStep = 0.05f;

// Clamped before scaling, so an out-of-range colour cannot wrap around in the byte: 0.5 gives 128,
// 1.7 gives 255.
Uint8 Channel(float v) noexcept { return static_cast<Uint8>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255)); }

}  // namespace

RasterizedLabel LabelCache::RenderFitting(const LabelStyle& style, float textScale, int width, int height) {
    // Only the layout is made at each size tried; the one that fits is drawn.
    LabelStyle scaled = style;
    for (;;) {
        scaled.pixelsPerUnit = style.pixelsPerUnit * textScale;
        const LabelLayout layout = LayOutLabel(rasterizer_.fonts(), scaled);
        const bool fits = layout.height <= height && (style.wrapWidth > 0 || layout.width <= width);
        // A label that wraps is judged by height alone. At the floor it is drawn even if it
        // overflows, which also ends the loop: with a floor of 1, 1.12 tries 1.12, 1.07, 1.02,
        // then 1.
        if (fits || textScale <= TextScale::kMin) return LabelRasterizer::Draw(scaled, layout);
        textScale = std::fmax(TextScale::kMin, textScale - kShrinkStep);
    }
}

const LabelCache::Label& LabelCache::Get(SDL_Renderer* renderer, const Text& text, float pixelsPerUnit, int wrapWidth,
                                         int rectHeight) {
    // The returned reference points into this entry: it survives later insertions, but not the
    // entry's removal by EndFrame or Clear.
    Entry& entry = entries_[&text];
    entry.lastUsed = frame_;
    const float textScale = TextScale::Get();
    // The life token tells a new widget from a destroyed one that had the same address.
    const bool same = entry.token == text.life() && entry.version == text.version() &&
                      entry.pixelsPerUnit == pixelsPerUnit && entry.wrapWidth == wrapWidth &&
                      entry.rectHeight == rectHeight && entry.textScale == textScale;
    if (same) return entry.label;

    LabelStyle style;
    style.text = text.text();
    style.fontSize = text.fontSize();
    style.pixelsPerUnit = pixelsPerUnit;
    style.bold = text.bold();
    style.richText = text.richText();
    style.color = SDL_Color{Channel(text.color().r), Channel(text.color().g), Channel(text.color().b), 255};
    style.wrapWidth = text.wrap() ? wrapWidth : 0;
    style.horizontalAlign = HorizontalAlign(text.alignment());

    // A label at its laid-out size is drawn as it is, whatever its rectangle.
    const bool sameFit =
        textScale == TextScale::kMin
            ? entry.textScale == textScale
            : entry.textScale == textScale && entry.rectHeight == rectHeight && entry.wrapWidth == wrapWidth;
    const bool sameLook = entry.token == text.life() && entry.style == style && sameFit;
    // Stored even when the picture is kept, so the next call can return at the first comparison.
    entry.token = text.life();
    entry.version = text.version();
    entry.pixelsPerUnit = pixelsPerUnit;
    entry.wrapWidth = wrapWidth;
    entry.rectHeight = rectHeight;
    entry.textScale = textScale;
    if (sameLook) return entry.label;  // e.g. only the alpha changed

    ++renders_;
    RasterizedLabel raster = textScale == TextScale::kMin ? rasterizer_.Render(style)
                                                          : RenderFitting(style, textScale, wrapWidth, rectHeight);
    entry.style = std::move(style);
    entry.label.texture = Texture::FromSurface(renderer, raster.surface.get());
    entry.label.width = raster.width;
    entry.label.height = raster.height;
    entry.label.caretX = raster.caretX;
    entry.label.caretY = raster.caretY;
    entry.label.caretHeight = raster.caretHeight;
    return entry.label;
}

void LabelCache::EndFrame() {
    ++frame_;
    if (frame_ % kSweepEveryFrames != 0) return;
    std::erase_if(entries_, [&](const auto& item) {
        const Entry& e = item.second;
        // The key is never dereferenced, as its widget may be gone. Sweeps come every 600 frames,
        // so a label last used at frame 0 outlasts the one at 3600 and goes at 4200.
        return !e.token || e.token->object == nullptr || frame_ - e.lastUsed > kForgetAfterFrames;
    });
}

}  // namespace engine::sdl
