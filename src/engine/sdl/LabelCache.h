#pragma once
// Rendered labels, one texture per Text widget, made again only when what it shows changes: its
// text, size, boldness, colour (the alpha is applied when drawing, so a fade costs no render),
// wrap width, alignment, the drawable's scale or the player's text size (engine::TextScale). A
// label drawn larger than laid out that would no longer fit its rectangle is drawn smaller again,
// down to its laid-out size if need be; a label whose word or amount would not fit a line whole,
// or whose lines are more than its rectangle holds, is drawn smaller still (to 60 % of its
// size). Graphic::version() makes the unchanged case a single comparison. renderCount() counts
// the renders, for tests and benchmarks.

#include "engine/Object.h"
#include "engine/sdl/LabelRasterizer.h"
#include "engine/sdl/Texture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class Text;
}

namespace engine::sdl {

class FontLibrary;

class LabelCache {
public:
    struct Label {
        Texture texture;  // empty when the label draws nothing
        int width = 0;    // pixels
        int height = 0;
        int caretX = 0;
        int caretY = 0;
        int caretHeight = 0;
        std::vector<std::string> lines;  // the shown text of each line
        float textScale = 1.0f;          // the size drawn at, of the laid-out size
    };

    explicit LabelCache(FontLibrary& fonts) noexcept : rasterizer_(fonts) {}

    /// The label of `text` as it is now, drawn at `pixelsPerUnit` times the text size, wrapped at
    /// `wrapWidth` pixels, to fit `rectHeight` pixels (and `wrapWidth` for a label that does not wrap).
    const Label& Get(SDL_Renderer* renderer, const Text& text, float pixelsPerUnit, int wrapWidth, int rectHeight);
    /// Forgets labels whose widget is gone or that were not drawn for a long time.
    void EndFrame();
    void Clear() noexcept { entries_.clear(); }
    /// The label of `text` as last drawn, or null when it was not drawn.
    [[nodiscard]] const Label* Find(const Text& text) const;

    [[nodiscard]] std::uint64_t renderCount() const noexcept { return renders_; }
    [[nodiscard]] std::size_t size() const noexcept { return entries_.size(); }

private:
    struct Entry {
        std::shared_ptr<LifeToken> token;
        std::uint64_t version = 0;
        float pixelsPerUnit = 0.0f;
        int wrapWidth = -1;
        int rectHeight = -1;
        float textScale = 0.0f;
        LabelStyle style;  // as asked for, before the text size
        Label label;
        std::uint64_t lastUsed = 0;
    };

    /// Renders `style` at `textScale`, smaller (not below 1) while it overflows the rectangle.
    /// `textScale` is set to the size drawn at.
    RasterizedLabel RenderFitting(const LabelStyle& style, float& textScale, int width, int height);

    LabelRasterizer rasterizer_;
    std::unordered_map<const Text*, Entry> entries_;
    std::uint64_t renders_ = 0;
    std::uint64_t frame_ = 0;
};

}  // namespace engine::sdl
