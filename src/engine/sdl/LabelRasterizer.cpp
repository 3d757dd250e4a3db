#include "engine/sdl/LabelRasterizer.h"

#include "engine/RichText.h"
#include "engine/sdl/FontLibrary.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <vector>

namespace engine::sdl {

namespace {

struct Fragment {
    TTF_Font* font = nullptr;
    std::string text;
    SDL_Color color{};
    int x = 0;
};

struct Line {
    std::vector<Fragment> fragments;
    int width = 0;
    int ascent = 0;
    int skip = 0;
};

int TextWidth(TTF_Font* font, const std::string& text) {
    int w = 0;
    int h = 0;
    if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

std::size_t Utf8Length(unsigned char lead) noexcept {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

/// Lays words into lines, wrapping at `wrap` pixels (0: no wrapping). A word may be made of
/// several pieces (a rich-text tag between two letters, as in a coloured "$" before its digits):
/// the pieces stay together, and the whole word moves to the next line when a piece does not fit.
class LineBuilder {
public:
    LineBuilder(int wrap, TTF_Font* baseFont) : wrap_(wrap), baseFont_(baseFont) { lines_.emplace_back(); }

    void NewLine() {
        pendingSpaces_.clear();
        inWord_ = false;
        Finish(lines_.back());
        lines_.emplace_back();
    }

    void Spaces(TTF_Font* font, SDL_Color color, std::string text) {
        pendingSpaces_.push_back(Fragment{font, std::move(text), color, 0});
        inWord_ = false;
    }

    void Word(TTF_Font* font, SDL_Color color, std::string word) {
        int width = TextWidth(font, word);
        if (inWord_) {
            // The next piece of the word already begun: if it does not fit, the word moves on.
            if (wrap_ > 0 && wordStart_ > 0 && lines_.back().width + width > wrap_) MoveWordToNextLine();
        } else {
            int spaceWidth = 0;
            for (const auto& s : pendingSpaces_) spaceWidth += TextWidth(s.font, s.text);
            if (wrap_ > 0 && lines_.back().width > 0 && lines_.back().width + spaceWidth + width > wrap_) {
                NewLine();
            }
            spacesStart_ = lines_.back().fragments.size();
            for (auto& s : pendingSpaces_) Add(std::move(s));
            pendingSpaces_.clear();
            wordStart_ = lines_.back().fragments.size();
        }
        // A word wider than a whole line is broken between letters.
        while (wrap_ > 0 && width > wrap_ - lines_.back().width && word.size() > 1) {
            std::size_t cut = 0;
            while (cut < word.size()) {
                const std::size_t next = std::min(word.size(), cut + Utf8Length(static_cast<unsigned char>(word[cut])));
                if (cut > 0 && lines_.back().width + TextWidth(font, word.substr(0, next)) > wrap_) break;
                cut = next;
            }
            if (cut >= word.size()) break;
            Add(Fragment{font, word.substr(0, cut), color, 0});
            word.erase(0, cut);
            NewLine();
            spacesStart_ = wordStart_ = 0;
            width = TextWidth(font, word);
        }
        Add(Fragment{font, std::move(word), color, 0});
        inWord_ = true;
    }

    std::vector<Line>& Done() {
        Finish(lines_.back());
        return lines_;
    }

private:
    /// Takes the pieces of the current word (and the spaces before it) off the line and starts
    /// the next line with them.
    void MoveWordToNextLine() {
        Line& line = lines_.back();
        std::vector<Fragment> word(
            std::make_move_iterator(line.fragments.begin() + static_cast<std::ptrdiff_t>(wordStart_)),
            std::make_move_iterator(line.fragments.end()));
        line.fragments.erase(line.fragments.begin() + static_cast<std::ptrdiff_t>(spacesStart_), line.fragments.end());
        line.width = line.ascent = line.skip = 0;
        std::vector<Fragment> kept = std::move(line.fragments);
        line.fragments.clear();
        for (auto& fragment : kept) Add(std::move(fragment));
        NewLine();
        spacesStart_ = wordStart_ = 0;
        for (auto& fragment : word) Add(std::move(fragment));
        inWord_ = true;
    }

    void Add(Fragment fragment) {
        Line& line = lines_.back();
        fragment.x = line.width;
        line.width += TextWidth(fragment.font, fragment.text);
        line.ascent = std::max(line.ascent, TTF_FontAscent(fragment.font));
        line.skip = std::max(line.skip, TTF_FontLineSkip(fragment.font));
        line.fragments.push_back(std::move(fragment));
    }

    void Finish(Line& line) const {
        if (line.skip == 0) {  // an empty line keeps the label's own line height
            line.ascent = TTF_FontAscent(baseFont_);
            line.skip = TTF_FontLineSkip(baseFont_);
        }
    }

    int wrap_;
    TTF_Font* baseFont_;
    std::vector<Line> lines_;
    std::vector<Fragment> pendingSpaces_;
    bool inWord_ = false;          // the last thing laid was a piece of a word, with no space after it
    std::size_t spacesStart_ = 0;  // where the spaces before the current word begin on the line
    std::size_t wordStart_ = 0;    // where the current word's first piece is on the line
};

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
            const Uint32 sa = ((src[col] >> 24) * color.a + 127) / 255;
            if (sa == 0) continue;
            const Uint32 d = dst[tx];
            const Uint32 da = d >> 24;
            const Uint32 outA = sa + da * (255 - sa) / 255;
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

RasterizedLabel LabelRasterizer::Render(const LabelStyle& style) {
    RasterizedLabel out;
    auto pixels = [&](int units) { return std::max(1, static_cast<int>(std::lround(units * style.pixelsPerUnit))); };
    TTF_Font* baseFont = fonts_.Get(pixels(style.fontSize), style.bold, false);
    if (!baseFont) return out;

    std::vector<TextRun> runs;
    if (style.richText) {
        runs = ParseRichText(style.text);
    } else {
        runs.push_back(TextRun{style.text});
    }

    LineBuilder builder(style.wrapWidth, baseFont);
    for (const TextRun& run : runs) {
        TTF_Font* font =
            fonts_.Get(pixels(run.size > 0 ? run.size : style.fontSize), style.bold || run.bold, run.italic);
        if (!font) continue;
        SDL_Color color = style.color;
        if (run.color) {
            color = SDL_Color{static_cast<Uint8>(std::lround(run.color->r * 255)),
                              static_cast<Uint8>(std::lround(run.color->g * 255)),
                              static_cast<Uint8>(std::lround(run.color->b * 255)),
                              static_cast<Uint8>(std::lround(run.color->a * 255))};
        }
        const std::string& text = run.text;
        std::size_t i = 0;
        while (i < text.size()) {
            if (text[i] == '\n') {
                builder.NewLine();
                ++i;
            } else if (text[i] == ' ') {
                const std::size_t end = std::min(text.find_first_not_of(' ', i), text.size());
                builder.Spaces(font, color, text.substr(i, end - i));
                i = end;
            } else {
                const std::size_t end = std::min(text.find_first_of(" \n", i), text.size());
                builder.Word(font, color, text.substr(i, end - i));
                i = end;
            }
        }
    }

    std::vector<Line>& lines = builder.Done();
    int width = 0;
    int height = 0;
    for (const Line& line : lines) {
        width = std::max(width, line.width);
        height += line.skip;
    }
    auto lineX = [&](const Line& line) {
        if (style.horizontalAlign == 1) return (width - line.width) / 2;
        if (style.horizontalAlign == 2) return width - line.width;
        return 0;
    };
    out.width = width;
    out.height = height;
    int top = 0;
    for (const Line& line : lines) {
        out.caretX = lineX(line) + line.width;
        out.caretY = top;
        out.caretHeight = line.skip;
        top += line.skip;
    }
    if (width == 0 || height == 0) return out;

    out.surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!out.surface) return out;
    SDL_FillRect(out.surface.get(), nullptr, 0);
    top = 0;
    for (const Line& line : lines) {
        const int x0 = lineX(line);
        for (const Fragment& fragment : line.fragments) {
            if (fragment.text.find_first_not_of(' ') == std::string::npos) continue;  // spaces draw nothing
            SurfacePtr glyphs(
                TTF_RenderUTF8_Blended(fragment.font, fragment.text.c_str(), SDL_Color{255, 255, 255, 255}));
            if (!glyphs) continue;
            Composite(out.surface.get(), glyphs.get(), x0 + fragment.x,
                      top + line.ascent - TTF_FontAscent(fragment.font), fragment.color);
        }
        top += line.skip;
    }
    return out;
}

}  // namespace engine::sdl
