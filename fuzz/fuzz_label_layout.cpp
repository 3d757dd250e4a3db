// Fuzzes the label layout and drawing with the real fonts: any text (markup, long words, any bytes)
// at any width and size lays out without a crash into lines no wider than the label, but for a last
// letter that does not fit on a line of its own; the cut to the label's limit leaves a start of the
// shown text and an ellipsis; every letter left is laid out once, in order; and the lines are drawn
// into a surface of the layout's size. The first four bytes choose the style: font size, width,
// flags (marked up, bold, alignment, a short limit, drawn), the drawable's scale.

#include "engine/LabelTextLimit.h"
#include "engine/RichText.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/LabelLayout.h"
#include "engine/sdl/LabelRasterizer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz_label_layout: %s does not hold\n", what);
    std::abort();
}

#define CHECK(condition) Check(condition, #condition)

std::string WithoutBreaks(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c != ' ' && c != '\n') out += c;
    }
    return out;
}

std::size_t CodePoints(std::string_view text) {
    std::size_t n = 0;
    for (char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

int Width(TTF_Font* font, const std::string& text) {
    int w = 0;
    int h = 0;
    return TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0 ? w : 0;
}

/// The width of `line` without its last code point and without its spaces.
int WidthBeforeLastLetter(const engine::sdl::LabelLine& line) {
    int width = 0;
    for (std::size_t i = 0; i < line.fragments.size(); ++i) {
        std::string text = line.fragments[i].text;
        if (text.find_first_not_of(' ') == std::string::npos) continue;
        if (i + 1 == line.fragments.size()) {
            std::size_t last = text.size() - 1;
            while (last > 0 && (static_cast<unsigned char>(text[last]) & 0xC0) == 0x80) --last;
            text.resize(last);
        }
        width += Width(line.fragments[i].font, text);
    }
    return width;
}

// Drawing is skipped for surfaces beyond this many pixels (a label without wrapping at a large size):
// their numbers are the layout's, checked already, and drawing them only slows the search.
constexpr long long kMaxDrawnPixels = 1 << 18;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::sdl::FontLibrary fonts;
    if (size < 4) return 0;
    engine::sdl::LabelStyle style;
    style.fontSize = 6 + data[0] % 43;
    style.wrapWidth = data[1] < 16 ? 0 : data[1] * 2;
    style.richText = (data[2] & 1) != 0;
    style.bold = (data[2] & 2) != 0;
    style.horizontalAlign = (data[2] >> 2) % 3;
    style.maxCodePoints = (data[2] & 0x10) != 0 ? 64 : engine::kMaxLabelCodePoints;
    style.pixelsPerUnit = 0.5f + static_cast<float>(data[3] % 8) * 0.25f;
    style.text.assign(reinterpret_cast<const char*>(data + 4), size - 4);

    const engine::sdl::LabelLayout layout = engine::sdl::LayOutLabel(fonts, style);
    if (layout.lines.empty()) return 0;  // no font on this machine

    const std::string cut = engine::LimitLabelText(style.text, style.richText, style.maxCodePoints);
    const std::string shown = style.richText ? engine::StripRichText(cut) : cut;
    if (cut != style.text) {
        // Cut: the first code points of what the whole text shows, then the ellipsis.
        const std::string whole = style.richText ? engine::StripRichText(style.text) : style.text;
        const std::string_view ellipsis = "\xE2\x80\xA6";
        CHECK(shown.size() >= ellipsis.size() && shown.compare(shown.size() - 3, 3, ellipsis) == 0);
        CHECK(whole.compare(0, shown.size() - 3, shown, 0, shown.size() - 3) == 0);
        CHECK(CodePoints(shown) == style.maxCodePoints + 1);
    }
    std::string laid;
    int widest = 0;
    int height = 0;
    for (const engine::sdl::LabelLine& line : layout.lines) {
        std::string text;
        int x = 0;
        for (const engine::sdl::LabelFragment& fragment : line.fragments) {
            CHECK(fragment.font != nullptr && !fragment.text.empty());
            CHECK(fragment.x == x);
            x += Width(fragment.font, fragment.text);
            text += fragment.text;
        }
        CHECK(line.width == x);
        if (style.wrapWidth > 0 && line.width > style.wrapWidth) {
            // Only its last letter takes a line past the label's width (spaces aside).
            CHECK(WidthBeforeLastLetter(line) <= style.wrapWidth);
        }
        widest = std::max(widest, line.width);
        height += line.skip;
        laid += text;
    }
    CHECK(layout.width == widest && layout.height == height);
    CHECK(WithoutBreaks(laid) == WithoutBreaks(shown));

    const bool draw = (data[2] & 0x20) != 0;
    if (draw && static_cast<long long>(layout.width) * layout.height <= kMaxDrawnPixels) {
        const engine::sdl::RasterizedLabel label = engine::sdl::LabelRasterizer::Draw(style, layout);
        CHECK(label.width == layout.width && label.height == layout.height);
        if (label.surface) CHECK(label.surface->w == layout.width && label.surface->h == layout.height);
    }
    return 0;
}
