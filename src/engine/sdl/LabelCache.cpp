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

// How much smaller each try of a label that overflows is drawn, and the smallest size a label
// whose words would not fit whole is drawn at (of its laid-out size).
constexpr float kShrinkStep = 0.05f;
constexpr float kSmallestFit = 0.6f;

// Clamped before scaling, so an out-of-range colour cannot wrap around in the byte: 0.5 gives 128,
// 1.7 gives 255.
Uint8 Channel(float v) noexcept { return static_cast<Uint8>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255)); }

}  // namespace

RasterizedLabel LabelCache::RenderFitting(const LabelStyle& style, float& textScale, int width, int height) {
    // Only the layout is made at each size tried; the one that fits is drawn. A label that fits
    // at the player's size is drawn at it; one that would not fit is drawn smaller, down to its
    // laid-out size, and below that only when its words or amounts do not fit whole.
    LabelStyle scaled = style;
    for (;;) {
        scaled.pixelsPerUnit = style.pixelsPerUnit * textScale;
        const LabelLayout layout = LayOutLabel(rasterizer_.fonts(), scaled);
        // At its laid-out size a single line may stand out of a low rectangle by its line spacing
        // (its letters fit); more lines than the rectangle holds are too many at any size.
        const bool tooWide = style.wrapWidth == 0 && layout.width > width;
        const bool tooTall = layout.height > height && (textScale > TextScale::kMin || layout.lines.size() > 1);
        const bool fits = !layout.brokenWord && !tooWide && !tooTall;
        if (fits || textScale <= kSmallestFit) return LabelRasterizer::Draw(scaled, layout);
        textScale = std::fmax(kSmallestFit, textScale - kShrinkStep);
    }
}

const LabelCache::Label& LabelCache::Get(SDL_Renderer* renderer, const Text& text, float pixelsPerUnit, int wrapWidth,
                                         int rectHeight) {
    Entry& entry = entries_[&text];
    entry.lastUsed = frame_;
    const float textScale = TextScale::Get();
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

    const bool sameFit = entry.textScale == textScale && entry.rectHeight == rectHeight && entry.wrapWidth == wrapWidth;
    const bool sameLook = entry.token == text.life() && entry.style == style && sameFit;
    entry.token = text.life();
    entry.version = text.version();
    entry.pixelsPerUnit = pixelsPerUnit;
    entry.wrapWidth = wrapWidth;
    entry.rectHeight = rectHeight;
    entry.textScale = textScale;
    if (sameLook) return entry.label;  // e.g. only the alpha changed

    ++renders_;
    float drawnScale = textScale;
    RasterizedLabel raster = RenderFitting(style, drawnScale, wrapWidth, rectHeight);
    entry.style = std::move(style);
    entry.label.texture = Texture::FromSurface(renderer, raster.surface.get());
    entry.label.width = raster.width;
    entry.label.height = raster.height;
    entry.label.caretX = raster.caretX;
    entry.label.caretY = raster.caretY;
    entry.label.caretHeight = raster.caretHeight;
    entry.label.lines = std::move(raster.lines);
    entry.label.textScale = drawnScale;
    return entry.label;
}

const LabelCache::Label* LabelCache::Find(const Text& text) const {
    const auto it = entries_.find(&text);
    return it != entries_.end() && it->second.token == text.life() ? &it->second.label : nullptr;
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
