/*
 * Feeds script text to ScriptParser::Parse and compares the commands or the error that come back;
 * no scene is involved. The small helpers build an expected command by value, one wrapped in
 * another, and leave every field they are not given at its default. One table holds lines that
 * must parse and another holds scripts that must be refused with an exact line number and reason.
 * The remaining tests cover line counting, the byte order mark and what is kept when parsing stops
 * early.
 */
#include "app/ScriptParser.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

namespace app {
namespace {

// The line number is part of the expected command. One-line scripts therefore pass 1.
ScriptCommand Command(ScriptVerb verb, int line) {
    ScriptCommand c;
    c.verb = verb;
    c.line = line;
    return c;
}

struct GoodLine {
    const char* line;
    ScriptCommand expected;
};

// Takes a copy and returns it changed, so calls can be nested. For the set command the path field
// carries the state name, as in "set money", and for export and screenshot it carries the file.
ScriptCommand With(ScriptCommand c, std::string path, std::string text = {}) {
    c.path = std::move(path);
    c.text = std::move(text);
    return c;
}
// The same field holds the frame count of frames and of wait, and the value of set.
ScriptCommand Number(ScriptCommand c, std::int64_t n) {
    c.number = n;
    return c;
}
ScriptCommand KeyLine(engine::Key key) {
    ScriptCommand c = Command(ScriptVerb::Key, 1);
    c.key = key;
    return c;
}

TEST(ScriptParser, ReadsEveryCommand) {
    ScriptCommand seed = Command(ScriptVerb::Seed, 1);
    // The largest unsigned 64-bit value does not fit the signed number field, so a seed is kept in
    // a field of its own.
    seed.seed = std::numeric_limits<std::uint64_t>::max();
    ScriptCommand toggleOn = With(Command(ScriptVerb::Toggle, 1), "A/T");
    // The "toggle A/T off" row sets nothing here, so it also requires that the default of this
    // field means off.
    toggleOn.on = true;
    // A wait is stored in frames of a sixtieth of a second, rounded up: 0.5 gives 30, and 0.01
    // gives 0.6 and so 1. The text of type is the rest of the line: blanks before it are dropped
    // and the one after "12 34" is kept. The other commands ignore blanks, tabs and a carriage
    // return at either end.
    const GoodLine table[] = {
        {"seed 18446744073709551615", seed},
        {"frames 0", Number(Command(ScriptVerb::Frames, 1), 0)},
        {"frames 2147483647", Number(Command(ScriptVerb::Frames, 1), 2147483647)},
        {"wait 0.5", Number(Command(ScriptVerb::Wait, 1), 30)},
        {"wait 0.1", Number(Command(ScriptVerb::Wait, 1), 6)},   // 0.1 * 60 is a hair above 6
        {"wait 0.01", Number(Command(ScriptVerb::Wait, 1), 1)},  // rounds up to a whole frame
        {"wait 0", Number(Command(ScriptVerb::Wait, 1), 0)},
        {"wait 2", Number(Command(ScriptVerb::Wait, 1), 120)},
        {"press Demo/ButtonPress", With(Command(ScriptVerb::Press, 1), "Demo/ButtonPress")},
        {"toggle A/T on", toggleOn},
        {"toggle A/T off", With(Command(ScriptVerb::Toggle, 1), "A/T")},
        {"type Demo/Input 12 34 ", With(Command(ScriptVerb::Type, 1), "Demo/Input", "12 34 ")},
        {"type Demo/Input   -5", With(Command(ScriptVerb::Type, 1), "Demo/Input", "-5")},
        {"type Demo/Input", With(Command(ScriptVerb::Type, 1), "Demo/Input")},  // clears the field
        {"touch", Command(ScriptVerb::Touch, 1)},
        {"dump state", Command(ScriptVerb::DumpState, 1)},
        {"dump screen", Command(ScriptVerb::DumpScreen, 1)},
        {"dump tree", Command(ScriptVerb::DumpTree, 1)},
        {"dump history", Command(ScriptVerb::DumpHistory, 1)},
        {"export history out/life.csv", With(Command(ScriptVerb::ExportHistory, 1), "out/life.csv")},
        {"set money -2147483648", Number(With(Command(ScriptVerb::Set, 1), "money"), -2147483648LL)},
        {"screenshot shots/a.png", With(Command(ScriptVerb::Screenshot, 1), "shots/a.png")},
        {"  \tpress\tX  ", With(Command(ScriptVerb::Press, 1), "X")},
        {"touch\r", Command(ScriptVerb::Touch, 1)},
        {"key Tab", KeyLine(engine::Key::Tab)},
        {"key Shift+Tab", KeyLine(engine::Key::BackTab)},
        {"key Left", KeyLine(engine::Key::Left)},
        {"key Right", KeyLine(engine::Key::Right)},
        {"key Up", KeyLine(engine::Key::Up)},
        {"key Down", KeyLine(engine::Key::Down)},
        {"key Enter", KeyLine(engine::Key::Enter)},
        {"key Space", KeyLine(engine::Key::Space)},
        {"key Escape", KeyLine(engine::Key::Escape)},
        {"key Backspace", KeyLine(engine::Key::Backspace)},
        {"key Home", KeyLine(engine::Key::Home)},
        {"key End", KeyLine(engine::Key::End)},
    };
    for (const GoodLine& row : table) {
        const ParsedScript parsed = ScriptParser::Parse(row.line);
        ASSERT_FALSE(parsed.error) << row.line << ": " << parsed.error->why;
        // Asserted rather than expected, because the next line reads element 0.
        ASSERT_EQ(parsed.commands.size(), 1u) << row.line;
        EXPECT_EQ(parsed.commands[0], row.expected) << row.line;
    }
}

TEST(ScriptParser, SkipsBlankAndCommentLinesButCountsThem) {
    const ParsedScript parsed = ScriptParser::Parse("# setup\n\n   \n  # indented comment\r\nframes 3\r\n\ntouch");
    ASSERT_FALSE(parsed.error);
    ASSERT_EQ(parsed.commands.size(), 2u);
    EXPECT_EQ(parsed.commands[0].line, 5);
    EXPECT_EQ(parsed.commands[1].line, 7);
    // An empty script is valid and gives no commands, and so is one made only of empty lines.
    EXPECT_TRUE(ScriptParser::Parse("").commands.empty());
    EXPECT_FALSE(ScriptParser::Parse("\n\n").error);
}

TEST(ScriptParser, SkipsAByteOrderMarkAtTheStartOnly) {
    const std::string mark = "\xEF\xBB\xBF";
    struct Case {
        std::string script;
        std::size_t commands;
        std::optional<ScriptError> error;
    };
    const Case table[] = {
        {mark + "frames 3\ntouch", 2, std::nullopt},
        {mark + "# a comment first\ntouch", 1, std::nullopt},
        {mark, 0, std::nullopt},
        {mark + "jump", 0, ScriptError{1, "unknown command 'jump'"}},  // the mark is not in the word
        {"touch\n" + mark + "touch", 1, ScriptError{2, "unknown command '" + mark + "touch'"}},
    };
    for (const Case& row : table) {
        const ParsedScript parsed = ScriptParser::Parse(row.script);
        EXPECT_EQ(parsed.error, row.error) << row.script;
        EXPECT_EQ(parsed.commands.size(), row.commands) << row.script;
    }
    const ParsedScript marked = ScriptParser::Parse(mark + "frames 3\ntouch");
    ASSERT_EQ(marked.commands.size(), 2u);
    EXPECT_EQ(marked.commands[0], Number(Command(ScriptVerb::Frames, 1), 3));
    EXPECT_EQ(marked.commands[1].line, 2);
}

struct BadScript {
    const char* script;
    ScriptError expected;
};

TEST(ScriptParser, NamesTheLineAndTheReason) {
    // "Not a number" is about the form, "out of range" about the size: 1.5 and +3 are refused as
    // text, while -1 and a value of twenty digits are numbers that do not fit. The longest wait
    // follows from the largest frame count, 2147483647 / 60 = 35791394 whole seconds. Names are
    // case-sensitive, as Press and tab show. For set the parser allows the full signed 64-bit
    // range, since it does not know how wide a state value is.
    const BadScript table[] = {
        {"frames 1\njump 3", {2, "unknown command 'jump'"}},
        {"Press X", {1, "unknown command 'Press'"}},
        {"seed", {1, "missing argument (seed N)"}},
        {"frames", {1, "missing argument (frames N)"}},
        {"wait", {1, "missing argument (wait SECONDS)"}},
        {"press", {1, "missing argument (press PATH)"}},
        {"toggle A", {1, "missing argument (toggle PATH on|off)"}},
        {"type", {1, "missing argument (type PATH TEXT)"}},
        {"dump", {1, "missing argument (dump state|screen|tree|history)"}},
        {"set money", {1, "missing argument (set NAME VALUE)"}},
        {"screenshot", {1, "missing argument (screenshot FILE)"}},
        {"key", {1, "missing argument (key NAME)"}},
        {"key Tab Tab", {1, "too many arguments (key NAME)"}},
        {"touch\nkey tab",
         {2, "unknown key 'tab' (Tab, Shift+Tab, Left, Right, Up, Down, Enter, Space, Escape, Backspace, Home, End)"}},
        {"key F1",
         {1, "unknown key 'F1' (Tab, Shift+Tab, Left, Right, Up, Down, Enter, Space, Escape, Backspace, Home, End)"}},
        {"press A B", {1, "too many arguments (press PATH)"}},
        {"touch now", {1, "too many arguments (touch)"}},
        {"frames ten", {1, "'ten' is not a number"}},
        {"frames 1.5", {1, "'1.5' is not a number"}},
        {"frames +3", {1, "'+3' is not a number"}},
        {"frames -1", {1, "'-1' is out of range (0 to 2147483647)"}},
        {"frames 2147483648", {1, "'2147483648' is out of range (0 to 2147483647)"}},
        {"frames 99999999999999999999", {1, "'99999999999999999999' is out of range (0 to 2147483647)"}},
        {"seed x", {1, "'x' is not a number"}},
        {"seed -1", {1, "'-1' is out of range (0 to 18446744073709551615)"}},
        {"seed 18446744073709551616", {1, "'18446744073709551616' is out of range (0 to 18446744073709551615)"}},
        {"wait soon", {1, "'soon' is not a number"}},
        {"wait nan", {1, "'nan' is not a number"}},
        {"wait inf", {1, "'inf' is not a number"}},
        {"wait -0.5", {1, "'-0.5' is out of range (0 to 35791394 seconds)"}},
        {"wait 1e300", {1, "'1e300' is out of range (0 to 35791394 seconds)"}},
        {"set money lots", {1, "'lots' is not a number"}},
        {"set money 9223372036854775808",
         {1,
          "'9223372036854775808' is out of range (-9223372036854775808 to "
          "9223372036854775807)"}},
        {"toggle A yes", {1, "expected on or off, got 'yes'"}},
        {"dump memory", {1, "unknown dump 'memory' (state, screen, tree or history)"}},
        {"export state x.csv", {1, "unknown export 'state' (history)"}},
        {"export history", {1, "missing argument (export history FILE)"}},
    };
    for (const BadScript& row : table) {
        const ParsedScript parsed = ScriptParser::Parse(row.script);
        // The error is dereferenced next, so a script that parses after all must end the test
        // here.
        ASSERT_TRUE(parsed.error) << row.script;
        EXPECT_EQ(*parsed.error, row.expected) << row.script;
    }
}

TEST(ScriptParser, StopsAtTheFirstBadLineKeepingTheGoodOnesBefore) {
    const ParsedScript parsed = ScriptParser::Parse("frames 1\n# note\npress A\nframes x\nfly");
    ASSERT_TRUE(parsed.error);
    EXPECT_EQ(parsed.error->line, 4);
    EXPECT_EQ(parsed.commands.size(), 2u);
}

}  // namespace
}  // namespace app
