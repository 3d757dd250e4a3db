#include "engine/LabelTextLimit.h"

#include "engine/RichText.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace {

using engine::LimitLabelText;

const std::string kEllipsis = "…";

struct Case {
    const char* text;
    bool richText;
    std::size_t limit;
    const char* expected;
};

TEST(LabelTextLimit, CutsAfterTheLimitBetweenWholeCharactersAndTags) {
    // clang-format off
    const Case cases[] = {
        {"Tester",                          true,  6, "Tester"},             // at the limit: as it is
        {"Tester",                          false, 5, "Teste…"},
        {"Привет",                          false, 3, "При…"},               // two bytes a letter
        {"😀😀😀",                          false, 2, "😀😀…"},             // four bytes a letter
        {"<b>ab</b>cd",                     true,  3, "<b>ab</b>c…"},        // tags are not counted
        {"<b>ab</b>cd",                     false, 3, "<b>…"},               // unless the text is plain
        {"ab<color=red>cd</color>",         true,  2, "ab<color=red>…"},     // the ellipsis in the colour in force
        {"<size=12>Привет</size> мир",      true,  4, "<size=12>Прив…"},
        {"ab<size=12",                      true,  3, "ab<…"},               // a bracket that opens nothing is text
        {"<blink>x",                        true,  3, "<bl…"},
        {"<color=red><b></b></color>abc",   true,  1, "<color=red><b></b></color>a…"},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(LimitLabelText(c.text, c.richText, c.limit), c.expected) << c.text << " at " << c.limit;
    }
}

// At every limit, the cut text shows exactly the first code points of what the whole shows, then
// the ellipsis: no tag is broken into text and no letter into bytes.
TEST(LabelTextLimit, TheCutShowsAStartOfTheShownTextAtEveryLimit) {
    const std::string markup =
        "<size=30>Карьера</size> <color=#FFCD00FF>$</color>1 < 2 <b>😀<i>ß</b>x</i><color=red>кон<size=9>ец";
    const std::string shown = engine::StripRichText(markup);
    std::size_t codePoints = 0;
    for (char c : shown) codePoints += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    std::size_t prefixEnd = 0;  // bytes of `shown` in its first `limit` code points
    for (std::size_t limit = 0; limit <= codePoints + 1; ++limit) {
        const std::string cut = LimitLabelText(markup, true, limit);
        if (limit >= codePoints) {
            EXPECT_EQ(cut, markup) << limit;
            continue;
        }
        EXPECT_EQ(engine::StripRichText(cut), shown.substr(0, prefixEnd) + kEllipsis) << limit;
        EXPECT_EQ(markup.compare(0, cut.size() - kEllipsis.size(), cut, 0, cut.size() - kEllipsis.size()), 0)
            << "a start of the markup: " << cut;
        do {
            ++prefixEnd;
        } while (prefixEnd < shown.size() && (static_cast<unsigned char>(shown[prefixEnd]) & 0xC0) == 0x80);
    }
}

TEST(LabelTextLimit, AMegabyteIsCutToTheLimit) {
    const std::string name(1 << 20, 'n');
    EXPECT_EQ(LimitLabelText(name, false), std::string(engine::kMaxLabelCodePoints, 'n') + kEllipsis);
    EXPECT_EQ(LimitLabelText("<b>" + name, true), "<b>" + std::string(engine::kMaxLabelCodePoints, 'n') + kEllipsis);
}

}  // namespace
