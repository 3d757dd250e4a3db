/*
 * Checks how label markup is split into styled runs of text, mainly through a table of cases. Each
 * row pairs a markup string with the runs it should give, and one parameterized test parses the
 * string and compares the runs field by field. Separate tests cover stripping markup down to its
 * shown text, the accepted spellings of a colour, and inputs of 100000 nested or unfinished tags,
 * where run counts and sizes follow from how the string was built.
 */
#include "engine/RichText.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::ParseRichText;
using engine::TextRun;

// A run written compactly: text, colour (none: the label's), size, bold, italic.
struct Expected {
    std::string text;
    // Empty when no colour tag is in force, which differs from a run that names a colour
    // explicitly.
    std::optional<Color> color;
    // 0 means no size tag is in force. The defaults let a row stop early: {"e"} is plain text with
    // no style.
    int size = 0;
    bool bold = false;
    bool italic = false;
};

// The name becomes part of the test's name once its other characters are replaced by underscores,
// so names must still differ after that.
struct Case {
    const char* name;
    std::string markup;
    std::vector<Expected> runs;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
// Failures then show the markup instead of raw bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.markup; }

constexpr Color kRed = Color::FromRgba8(0xFF, 0x00, 0x00);
constexpr Color kGold = Color::FromRgba8(0xFF, 0xCD, 0x00);
constexpr Color kHalfBlue = Color::FromRgba8(0x00, 0x00, 0xFF, 0x80);

class RichTextCases : public ::testing::TestWithParam<Case> {};

TEST_P(RichTextCases, SplitsIntoStyledRuns) {
    const Case& c = GetParam();
    const std::vector<TextRun> runs = ParseRichText(c.markup);
    // Must be an ASSERT: the loop below indexes both lists by the parsed count.
    ASSERT_EQ(runs.size(), c.runs.size()) << c.markup;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE("run " + std::to_string(i) + " of " + c.markup);
        EXPECT_EQ(runs[i].text, c.runs[i].text);
        EXPECT_EQ(runs[i].color.has_value(), c.runs[i].color.has_value());
        // Both must hold a colour before either is dereferenced; a mismatch has already been
        // reported by the check above.
        if (runs[i].color && c.runs[i].color) {
            EXPECT_EQ(*runs[i].color, *c.runs[i].color);
        }
        EXPECT_EQ(runs[i].size, c.runs[i].size);
        EXPECT_EQ(runs[i].bold, c.runs[i].bold);
        EXPECT_EQ(runs[i].italic, c.runs[i].italic);
    }
}

// A closing tag ends the innermost open tag of its own kind and leaves the others open. In
// "<color=red><b><color=#FFCD00FF><i>x</color>y</b>z" the first closing drops gold, so y is red
// again but still bold and italic; </b> then leaves z red and italic. Neighbouring text of equal
// style forms one run, so "#ff0000" followed by "red" gives a single "ab". A tag that is unknown,
// malformed, out of range or has nothing to close stays in the text as written.
INSTANTIATE_TEST_SUITE_P(
    Markup, RichTextCases,
    ::testing::Values(Case{"plain", "Cash 100", {{"Cash 100"}}}, Case{"empty", "", {}},
                      Case{"money", "100<color=#FFCD00FF>$</color>", {{"100"}, {"$", kGold}}},
                      Case{"six digit colour and name", "<color=#ff0000>a</color><color=red>b</color>", {{"ab", kRed}}},
                      Case{"eight digit alpha", "<color=#0000FF80>x</color>", {{"x", kHalfBlue}}},
                      Case{"nesting",
                           "<size=14>a<color=red>b<b>c</b></color>d</size>e",
                           {{"a", {}, 14}, {"b", kRed, 14}, {"c", kRed, 14, true}, {"d", {}, 14}, {"e"}}},
                      Case{"inner size wins", "<size=10><size=20>a</size>b</size>", {{"a", {}, 20}, {"b", {}, 10}}},
                      Case{"italic", "<i>x</i>", {{"x", {}, 0, false, true}}},
                      Case{"unknown tag is text", "<blink>x</blink>", {{"<blink>x</blink>"}}},
                      Case{"malformed colour is text", "<color=#12>x</color>", {{"<color=#12>x</color>"}}},
                      Case{"bad hex digit is text", "<color=#GG0000>x", {{"<color=#GG0000>x"}}},
                      Case{"size out of range is text", "<size=0>a<size=99999>b", {{"<size=0>a<size=99999>b"}}},
                      Case{"stray closing tag is text", "a</color>b", {{"a</color>b"}}},
                      Case{"unclosed runs to the end", "<color=red>abc", {{"abc", kRed}}},
                      Case{"unterminated tag is text", "a<color=red", {{"a<color=red"}}},
                      Case{"lone angle brackets", "1 < 2 > 0", {{"1 < 2 > 0"}}},
                      Case{"tag after a stray bracket", "<<b>x</b>", {{"<"}, {"x", {}, 0, true}}},
                      Case{"quoted value", "<color=\"red\">x</color>", {{"x", kRed}}},
                      Case{"closing of another kind leaves the inner open",
                           "<b><i>x</b>y</i>",
                           {{"x", {}, 0, true, true}, {"y", {}, 0, false, true}}},
                      Case{"Cyrillic", "<color=red>Привет</color>, мир", {{"Привет", kRed}, {", мир"}}},
                      Case{"deep sizes close in turn",
                           "<size=10>a<size=20>b<size=30>c</size>d</size>e</size>f",
                           {{"a", {}, 10}, {"b", {}, 20}, {"c", {}, 30}, {"d", {}, 20}, {"e", {}, 10}, {"f"}}},
                      Case{"closing reaches past tags of other kinds",
                           "<color=red><b><color=#FFCD00FF><i>x</color>y</b>z",
                           {{"x", kGold, 0, true, true}, {"y", kRed, 0, true, true}, {"z", kRed, 0, false, true}}},
                      Case{"every kind left open", "<b><i><size=12><color=red>x", {{"x", kRed, 12, true, true}}},
                      Case{"same tag twice needs two closings", "<b><b>x</b>y</b>z", {{"xy", {}, 0, true}, {"z"}}},
                      Case{"closings beyond the opened are text", "<b>x</b></b>", {{"x", {}, 0, true}, {"</b>"}}},
                      Case{"stray brackets before a tag", "<<<b>x", {{"<<"}, {"x", {}, 0, true}}},
                      Case{"bracket inside a tag's body", "<b<i>x</i>>", {{"<b"}, {"x", {}, 0, false, true}, {">"}}},
                      Case{"unterminated tag after open ones", "<b>x<size=12", {{"x<size=12", {}, 0, true}}}),
    [](const ::testing::TestParamInfo<Case>& param) {
        // Test names can't contain spaces, so "six digit colour and name" becomes
        // "six_digit_colour_and_name". The cast is needed because isalnum is undefined for
        // negative char values.
        std::string name;
        for (const char* p = param.param.name; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

TEST(RichText, StripKeepsOnlyShownText) {
    // <x> is no known tag, so it counts as shown text and survives.
    EXPECT_EQ(engine::StripRichText("<size=14>100<color=#FFCD00FF>$</color></size> <x>"), "100$ <x>");
}

// Markup far beyond any label's: the same structure as small, and no time that grows with the
// square of the length.
TEST(RichText, DeepNestingAndOpenTagsGiveTheirRunsAtAnyLength) {
    constexpr int kDepth = 100000;
    std::string nested;
    // The sizes alternate so that neighbouring letters never share a style; with one size
    // throughout, all the "a"s would merge into one run.
    for (int i = 0; i < kDepth; ++i) nested += i % 2 == 0 ? "<size=10>a" : "<size=11>a";
    for (int i = 0; i < kDepth; ++i) nested += "</size>b";
    const std::vector<TextRun> runs = ParseRichText(nested);
    // Going in, each level's "a" differs in size from its neighbours; coming out, each "b" has the
    // size of the level below the one just closed, down to none.
    ASSERT_EQ(runs.size(), 2u * kDepth);
    EXPECT_EQ(runs.front().text, "a");
    EXPECT_EQ(runs.front().size, 10);
    EXPECT_EQ(runs[kDepth - 1].text, "a");
    // The deepest level has index 99999, which is odd, hence size 11. The first </size> returns to
    // index 99998, hence 10 for the first "b".
    EXPECT_EQ(runs[kDepth - 1].size, 11);
    EXPECT_EQ(runs[kDepth].text, "b");
    EXPECT_EQ(runs[kDepth].size, 10);
    EXPECT_EQ(runs.back().text, "b");
    EXPECT_EQ(runs.back().size, 0);

    std::string open;
    // The colour tag never gets its '>': the next '<' comes first, so it stays text while each <b>
    // takes effect. A parser that searched to the end of the string from every '<' would take
    // quadratic time here.
    for (int i = 0; i < kDepth; ++i) open += "<b>x<color=red";
    open += std::string(kDepth, '<') + ">";
    const std::vector<TextRun> openRuns = ParseRichText(open);
    ASSERT_EQ(openRuns.size(), 1u) << "no tag of the brackets closes: all of it is bold text";
    EXPECT_TRUE(openRuns[0].bold);
    // Only the three characters of each <b> disappear: 1500001 characters go in and 1200001 are
    // shown.
    EXPECT_EQ(openRuns[0].text.size(), open.size() - 3u * kDepth);
    EXPECT_EQ(engine::StripRichText(open), openRuns[0].text);
}

TEST(RichText, ParseColorForms) {
    EXPECT_EQ(engine::ParseColor("#FFCD00FF"), kGold);
    EXPECT_EQ(engine::ParseColor("#ffcd00"), kGold);
    EXPECT_EQ(engine::ParseColor("RED"), kRed);
    // A hex colour needs exactly 6 or 8 digits, so 3, 7 and 9 fail, as does one bad digit at the
    // end. A name must match as a whole: "reddish" is not red.
    for (const char* bad : {"", "#", "#FFF", "#FFCD00F", "#FFCD00FF0", "reddish", "#FFCD0Z"}) {
        EXPECT_FALSE(engine::ParseColor(bad).has_value()) << bad;
    }
}

}  // namespace
