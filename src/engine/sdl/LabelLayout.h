#pragma once
// Lays out one label: the rich-text runs broken into words, wrapped at the label's width, runs of
// different sizes sharing a baseline. The spaces inside an amount are no place to break (see
// engine/LineBreaks.h). A word longer than a line is broken between letters, each line as full as it
// goes, and the layout says so: the label is then drawn smaller (engine/sdl/LabelCache.h). A text longer than any
// screen can show is cut first (see engine/LabelTextLimit.h; a style may ask for another limit). The time taken grows
// with the text's length, not with its square: a long word is measured a few times per line, never as a whole again for
// each line.

#include "engine/LabelTextLimit.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstddef>
#include <string>
#include <vector>

namespace engine::sdl {

class FontLibrary;

struct LabelStyle {
    std::string text;
    int fontSize = 24;           // canvas units, as the label and its <size> tags give it
    float pixelsPerUnit = 1.0f;  // the drawable's scale: sizes and widths are rasterised at it
    bool bold = false;
    bool richText = true;
    SDL_Color color{255, 255, 255, 255};              // the label's own colour, for text outside <color> tags
    int wrapWidth = 0;                                // pixels; 0: lines break only at '\n'
    int horizontalAlign = 0;                          // 0 left, 1 centre, 2 right
    std::size_t maxCodePoints = kMaxLabelCodePoints;  // shown; past them the text is cut with "…"

    friend bool operator==(const LabelStyle& a, const LabelStyle& b) noexcept {
        return a.text == b.text && a.fontSize == b.fontSize && a.pixelsPerUnit == b.pixelsPerUnit && a.bold == b.bold &&
               a.richText == b.richText && a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b &&
               a.color.a == b.color.a && a.wrapWidth == b.wrapWidth && a.horizontalAlign == b.horizontalAlign &&
               a.maxCodePoints == b.maxCodePoints;
    }
};

/// A piece of one style on a line, `x` pixels from the line's start.
struct LabelFragment {
    TTF_Font* font = nullptr;
    std::string text;
    SDL_Color color{};
    int x = 0;
};

struct LabelLine {
    std::vector<LabelFragment> fragments;
    int width = 0;
    int ascent = 0;
    int skip = 0;
};

struct LabelLayout {
    std::vector<LabelLine> lines;  // empty when no font could be had
    int width = 0;                 // of the widest line
    int height = 0;                // the lines' skips added up
    bool brokenWord = false;       // a word, or an amount kept together, did not fit a line whole
};

/// The lines of `style`'s text with the fonts of `fonts`.
[[nodiscard]] LabelLayout LayOutLabel(FontLibrary& fonts, const LabelStyle& style);

}  // namespace engine::sdl
