#include "engine/sdl/LabelLayout.h"

#include "engine/LabelTextLimit.h"
#include "engine/LineBreaks.h"
#include "engine/RichText.h"
#include "engine/sdl/FontLibrary.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <string_view>

namespace engine::sdl {

namespace {

/// Measures texts with SDL_ttf, which wants them ending in a NUL: one buffer, reused.
class Measure {
public:
    int operator()(TTF_Font* font, std::string_view text) {
        if (text.empty()) return 0;
        buffer_.assign(text);
        int w = 0;
        int h = 0;
        if (TTF_SizeUTF8(font, buffer_.c_str(), &w, &h) != 0) return 0;
        return w;
    }

private:
    std::string buffer_;
};

bool IsContinuationByte(char c) noexcept { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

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

    void Spaces(TTF_Font* font, SDL_Color color, std::string_view text) {
        pendingSpaces_.push_back(LabelFragment{font, std::string(text), color, 0});
        inWord_ = false;
    }

    /// Spaces that may not break the line (inside an amount): laid as a piece of the word before
    /// them, so that the word after them joins it and the group moves to the next line whole.
    void KeptSpaces(TTF_Font* font, SDL_Color color, std::string_view text) {
        if (!inWord_) return Spaces(font, color, text);
        const int width = measure_(font, text);
        if (wrap_ > 0 && wordStart_ > 0 && lines_.back().width + width > wrap_) MoveWordToNextLine();
        Add(LabelFragment{font, std::string(text), color, 0});
    }

    void Word(TTF_Font* font, SDL_Color color, std::string_view word) {
        const int width = measure_(font, word);
        if (inWord_) {
            // The next piece of the word already begun: if it does not fit, the word moves on.
            if (wrap_ > 0 && wordStart_ > 0 && lines_.back().width + width > wrap_) MoveWordToNextLine();
        } else {
            int spaceWidth = 0;
            for (const auto& s : pendingSpaces_) spaceWidth += measure_(s.font, s.text);
            if (wrap_ > 0 && lines_.back().width > 0 && lines_.back().width + spaceWidth + width > wrap_) {
                NewLine();
            }
            spacesStart_ = lines_.back().fragments.size();
            for (auto& s : pendingSpaces_) Add(std::move(s));
            pendingSpaces_.clear();
            wordStart_ = lines_.back().fragments.size();
        }
        // A word wider than the rest of the line is broken between letters: each line takes as many
        // as fit, and at least one when nothing of the word is on it yet.
        if (wrap_ > 0 && width > wrap_ - lines_.back().width) {
            for (;;) {
                const bool wordOnLine = lines_.back().fragments.size() > wordStart_;
                const std::size_t cut = FittingPrefix(font, word, wrap_ - lines_.back().width, wordOnLine ? 0 : 1);
                if (cut >= word.size()) break;
                brokenWord_ = true;
                if (cut > 0) Add(LabelFragment{font, std::string(word.substr(0, cut)), color, 0});
                word.remove_prefix(cut);
                NewLine();
                spacesStart_ = wordStart_ = 0;
            }
        }
        Add(LabelFragment{font, std::string(word), color, 0});
        inWord_ = true;
    }

    std::vector<LabelLine>& Done() {
        Finish(lines_.back());
        return lines_;
    }
    /// Whether a word (or a group kept together) was broken between letters to fit.
    [[nodiscard]] bool brokenWord() const noexcept { return brokenWord_; }

private:
    /// The length in bytes of the longest start of `word` (whole code points, at least `least` of
    /// them) that is no wider than `room`, all of it when it all fits. The first try is as many
    /// letters as the last line broken took (the lines of one long word take about the same); from
    /// there the tries go up or down by steps that double, then halve the gap between the last that
    /// fitted and the first that did not. So a letter is measured a few times, never the whole word.
    std::size_t FittingPrefix(TTF_Font* font, std::string_view word, int room, std::size_t least) {
        ends_.clear();
        ends_.push_back(0);  // ends_[n]: the byte after the first n code points
        auto end = [&](std::size_t n) {
            while (ends_.size() <= n && ends_.back() < word.size()) {
                std::size_t at = ends_.back() + 1;
                while (at < word.size() && IsContinuationByte(word[at])) ++at;
                ends_.push_back(at);
            }
            return ends_[std::min(n, ends_.size() - 1)];
        };
        auto fits = [&](std::size_t n) { return measure_(font, word.substr(0, end(n))) <= room; };
        std::size_t good = least;  // this many are taken whether they fit or not
        if (end(good) >= word.size()) return word.size();
        std::size_t bad = 0;  // 0: no start found too wide yet
        if (lastCut_ > good + 1 && end(lastCut_) < word.size()) {
            if (fits(lastCut_)) {
                good = lastCut_;
            } else {
                bad = lastCut_;
                for (std::size_t step = 1; bad - good > step; step *= 2) {
                    if (fits(bad - step)) {
                        good = bad - step;
                        break;
                    }
                    bad -= step;
                }
            }
        }
        for (std::size_t step = 1; bad == 0; step *= 2) {
            const std::size_t n = good + step;
            const bool whole = end(n) >= word.size();
            if (!fits(n)) {
                bad = n;
            } else if (whole) {
                return word.size();
            } else {
                good = n;
            }
        }
        while (bad - good > 1) {
            const std::size_t mid = good + (bad - good) / 2;
            (fits(mid) ? good : bad) = mid;
        }
        lastCut_ = good;
        return end(good);
    }

    /// Takes the pieces of the current word (and the spaces before it) off the line and starts
    /// the next line with them.
    void MoveWordToNextLine() {
        LabelLine& line = lines_.back();
        std::vector<LabelFragment> word(
            std::make_move_iterator(line.fragments.begin() + static_cast<std::ptrdiff_t>(wordStart_)),
            std::make_move_iterator(line.fragments.end()));
        line.fragments.erase(line.fragments.begin() + static_cast<std::ptrdiff_t>(spacesStart_), line.fragments.end());
        line.width = line.ascent = line.skip = 0;
        std::vector<LabelFragment> kept = std::move(line.fragments);
        line.fragments.clear();
        for (auto& fragment : kept) Add(std::move(fragment));
        NewLine();
        spacesStart_ = wordStart_ = 0;
        for (auto& fragment : word) Add(std::move(fragment));
        inWord_ = true;
    }

    void Add(LabelFragment fragment) {
        LabelLine& line = lines_.back();
        fragment.x = line.width;
        line.width += measure_(fragment.font, fragment.text);
        line.ascent = std::max(line.ascent, TTF_FontAscent(fragment.font));
        line.skip = std::max(line.skip, TTF_FontLineSkip(fragment.font));
        line.fragments.push_back(std::move(fragment));
    }

    void Finish(LabelLine& line) const {
        if (line.skip == 0) {  // an empty line keeps the label's own line height
            line.ascent = TTF_FontAscent(baseFont_);
            line.skip = TTF_FontLineSkip(baseFont_);
        }
    }

    int wrap_;
    TTF_Font* baseFont_;
    Measure measure_;
    std::vector<std::size_t> ends_;
    std::size_t lastCut_ = 0;  // code points the last line broken inside a word took
    std::vector<LabelLine> lines_;
    std::vector<LabelFragment> pendingSpaces_;
    bool brokenWord_ = false;
    bool inWord_ = false;          // the last thing laid was a piece of a word, with no space after it
    std::size_t spacesStart_ = 0;  // where the spaces before the current word begin on the line
    std::size_t wordStart_ = 0;    // where the current word's first piece is on the line
};

}  // namespace

LabelLayout LayOutLabel(FontLibrary& fonts, const LabelStyle& style) {
    LabelLayout out;
    auto pixels = [&](int units) { return std::max(1, static_cast<int>(std::lround(units * style.pixelsPerUnit))); };
    TTF_Font* baseFont = fonts.Get(pixels(style.fontSize), style.bold, false);
    if (!baseFont) return out;

    const std::string text = LimitLabelText(style.text, style.richText, style.maxCodePoints);
    std::vector<TextRun> runs;
    if (style.richText) {
        runs = ParseRichText(text);
    } else {
        runs.push_back(TextRun{text});
    }

    // The text in pieces of one style: words (or pieces of them, where a tag splits one), runs of
    // spaces and line breaks. Each space run knows the words on either side, as shown.
    enum class Kind { Word, Spaces, Break };
    struct Piece {
        Kind kind;
        TTF_Font* font;
        SDL_Color color;
        std::string_view text;
    };
    std::vector<Piece> pieces;
    for (const TextRun& run : runs) {
        TTF_Font* font =
            fonts.Get(pixels(run.size > 0 ? run.size : style.fontSize), style.bold || run.bold, run.italic);
        if (!font) continue;
        SDL_Color color = style.color;
        if (run.color) {
            color = SDL_Color{static_cast<Uint8>(std::lround(run.color->r * 255)),
                              static_cast<Uint8>(std::lround(run.color->g * 255)),
                              static_cast<Uint8>(std::lround(run.color->b * 255)),
                              static_cast<Uint8>(std::lround(run.color->a * 255))};
        }
        const std::string_view shown = run.text;
        std::size_t i = 0;
        while (i < shown.size()) {
            if (shown[i] == '\n') {
                pieces.push_back(Piece{Kind::Break, font, color, shown.substr(i, 1)});
                ++i;
            } else if (shown[i] == ' ') {
                const std::size_t end = std::min(shown.find_first_not_of(' ', i), shown.size());
                pieces.push_back(Piece{Kind::Spaces, font, color, shown.substr(i, end - i)});
                i = end;
            } else {
                const std::size_t end = std::min(shown.find_first_of(" \n", i), shown.size());
                pieces.push_back(Piece{Kind::Word, font, color, shown.substr(i, end - i)});
                i = end;
            }
        }
    }
    // The whole word that piece `i` ends (going back) or begins (going forward).
    auto wordAt = [&pieces](std::size_t i, bool back) {
        std::string word;
        while (i < pieces.size() && pieces[i].kind == Kind::Word) {
            word.insert(back ? 0 : word.size(), pieces[i].text);
            if (back && i == 0) break;
            i = back ? i - 1 : i + 1;
        }
        return word;
    };

    LineBuilder builder(style.wrapWidth, baseFont);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        switch (piece.kind) {
            case Kind::Break:
                builder.NewLine();
                break;
            case Kind::Spaces:
                if (i > 0 && KeepsTogether(wordAt(i - 1, true), wordAt(i + 1, false))) {
                    builder.KeptSpaces(piece.font, piece.color, piece.text);
                } else {
                    builder.Spaces(piece.font, piece.color, piece.text);
                }
                break;
            case Kind::Word:
                builder.Word(piece.font, piece.color, piece.text);
                break;
        }
    }

    out.lines = std::move(builder.Done());
    out.brokenWord = builder.brokenWord();
    for (const LabelLine& line : out.lines) {
        out.width = std::max(out.width, line.width);
        out.height += line.skip;
    }
    return out;
}

}  // namespace engine::sdl
