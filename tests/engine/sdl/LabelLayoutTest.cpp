// The label layout with the real fonts: a word longer than a line is broken into lines that each
// fit the width and each take as many letters as fit, also when tags split the word into pieces,
// and the layout says so; an amount moves to the next line whole;
// a text longer than any screen is cut with an ellipsis before it is laid out.

#include "engine/LabelTextLimit.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/LabelLayout.h"

#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

using engine::sdl::LabelLayout;
using engine::sdl::LabelLine;
using engine::sdl::LabelStyle;

int Width(TTF_Font* font, const std::string& text) {
    int w = 0;
    int h = 0;
    return TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0 ? w : -1;
}

std::string LineText(const LabelLine& line) {
    std::string text;
    for (const auto& fragment : line.fragments) text += fragment.text;
    return text;
}

/// The first code point of `text`.
std::string FirstLetter(const std::string& text) {
    std::size_t end = 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    return text.substr(0, end);
}

std::string Repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

class LabelLayoutTest : public ::testing::Test {
protected:
    LabelLayout LayOut(const std::string& text, int fontSize, int wrap) {
        LabelStyle style;
        style.text = text;
        style.fontSize = fontSize;
        style.wrapWidth = wrap;
        return engine::sdl::LayOutLabel(fonts, style);
    }

    engine::sdl::FontLibrary fonts;
};

TEST_F(LabelLayoutTest, ALongWordFillsEachLineAndNoneIsWiderThanTheLabel) {
    struct Case {
        std::string word;
        int fontSize;
        int wrap;
    };
    const std::vector<Case> cases{
        {std::string(3000, 'w'), 22, 250},
        {Repeat("Ш", 700) + Repeat("il", 400), 15, 120},
        {Repeat("Карьера$1", 300), 40, 500},
        {Repeat("😀ы", 200), 18, 61},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("font " + std::to_string(c.fontSize) + ", width " + std::to_string(c.wrap));
        TTF_Font* font = fonts.Get(c.fontSize, false, false);
        ASSERT_NE(font, nullptr);
        const LabelLayout layout = LayOut(c.word, c.fontSize, c.wrap);
        ASSERT_GT(layout.lines.size(), 2u);
        std::string joined;
        for (std::size_t i = 0; i < layout.lines.size(); ++i) {
            const std::string text = LineText(layout.lines[i]);
            ASSERT_FALSE(text.empty()) << "line " << i;
            EXPECT_EQ(layout.lines[i].width, Width(font, text)) << "line " << i;
            EXPECT_LE(layout.lines[i].width, c.wrap) << "line " << i;
            if (i + 1 < layout.lines.size()) {
                const std::string more = text + FirstLetter(LineText(layout.lines[i + 1]));
                EXPECT_GT(Width(font, more), c.wrap) << "line " << i << " could take one more letter";
            }
            joined += text;
        }
        EXPECT_EQ(joined, c.word) << "every letter laid out once, in order";
        EXPECT_LE(layout.width, c.wrap);
        EXPECT_TRUE(layout.brokenWord) << "the label is told that a word did not fit";
    }
}

// Letters of alternating colours make one word of a piece per letter: it breaks between pieces.
TEST_F(LabelLayoutTest, AWordOfManyColouredPiecesBreaksBetweenThemToFit) {
    const std::string word = Repeat("<color=red>a</color>b", 400);
    const LabelLayout layout = LayOut("Cash " + word, 22, 200);
    ASSERT_GT(layout.lines.size(), 3u);
    EXPECT_EQ(LineText(layout.lines[0]), "Cash") << "the word starts on a line of its own, the space dropped";
    std::string joined;
    for (const LabelLine& line : layout.lines) {
        EXPECT_LE(line.width, 200);
        joined += LineText(line);
    }
    EXPECT_EQ(joined, "Cash" + Repeat("ab", 400));
}

// An amount moves to the next line as a whole, sign, figures and slash; the words before it break
// as usual, and no word is broken.
TEST_F(LabelLayoutTest, AnAmountMovesToTheNextLineWhole) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases{
        {"Income <color=#FFCD00FF>$</color>13537 / 1755", {"Income", "$13537 / 1755"}},
        {"Cash: <color=#FFCD00FF>$</color> 1994", {"Cash:", "$ 1994"}},
        {"Worth 12.50 M", {"Worth", "12.50 M"}},
    };
    TTF_Font* font = fonts.Get(22, false, false);
    ASSERT_NE(font, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Room for all but the last piece of the amount after the first word.
        const std::string shown = c.lines[0] + " " + c.lines[1];
        const int wrap = Width(font, shown.substr(0, shown.find_last_of(' '))) + 2;
        ASSERT_LT(wrap, Width(font, shown));
        ASSERT_GT(wrap, Width(font, c.lines[1]));
        const LabelLayout layout = LayOut(c.text, 22, wrap);
        std::vector<std::string> lines;
        for (const LabelLine& line : layout.lines) lines.push_back(LineText(line));
        EXPECT_EQ(lines, c.lines);
        EXPECT_FALSE(layout.brokenWord);
    }
}

TEST_F(LabelLayoutTest, AMegabyteOfTextIsCutWithAnEllipsisBeforeLayout) {
    const std::string name = Repeat("Ы", 1 << 19);  // a megabyte: two bytes a letter
    const LabelLayout layout = LayOut("<color=#FFCD00FF>" + name, 22, 250);
    std::string joined;
    for (const LabelLine& line : layout.lines) {
        EXPECT_LE(line.width, 250);
        joined += LineText(line);
    }
    EXPECT_EQ(joined, Repeat("Ы", static_cast<int>(engine::kMaxLabelCodePoints)) + "…");
    const auto& last = layout.lines.back().fragments.back();
    EXPECT_EQ(last.color.r, 0xFF);
    EXPECT_EQ(last.color.g, 0xCD) << "the ellipsis in the colour of the text it ends";
}

}  // namespace
