/*
 * Checks CommandLine::Parse and CommandLine::Help without starting the program. Parse takes the
 * arguments without the program name and returns options together with an error text, which is
 * empty on success. Good input is checked field by field, refused input by its exact message, and
 * the help text by the words it must contain.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(CommandLine, ReadsEveryOptionInBothForms) {
    // Values come both as the next argument (--script, --lang) and after an equals sign
    // (--data-dir, --seed). The seed is the largest unsigned 64-bit number, which a signed type
    // could not hold.
    const auto result = CommandLine::Parse({"--headless", "--script", "a.txt", "--data-dir=/tmp/k", "--lang", "ru",
                                            "--seed=18446744073709551615", "--fullscreen", "--mute"});
    ASSERT_EQ(result.error, "");
    const ProgramOptions& o = result.options;
    EXPECT_TRUE(o.headless && o.fullscreen && o.mute);
    EXPECT_FALSE(o.help || o.version);
    EXPECT_EQ(o.script, std::filesystem::path("a.txt"));
    EXPECT_EQ(o.dataDir, std::filesystem::path("/tmp/k"));
    EXPECT_EQ(o.language, "ru");
    EXPECT_EQ(o.seed, 18446744073709551615ULL);
    EXPECT_TRUE(CommandLine::Parse({"--help"}).options.help);
    EXPECT_TRUE(CommandLine::Parse({"--headless", "--version"}).options.version);  // no --script needed
}

TEST(CommandLine, RefusesWrongOptionsWithOneLine) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // A missing value and an empty one differ: --seed at the end needs a value, while --seed= has
    // an empty value that fails as a number. --data-dir= is refused because an empty path names no
    // folder. The last two rows hold --headless and --script together: neither is accepted without
    // the other, unless --help or --version is asked for.
    const Case table[] = {
        {{"--speed"}, "unknown option '--speed'"},
        {{"-h"}, "unknown option '-h'"},
        {{"play"}, "unknown option 'play'"},
        {{"--seed"}, "--seed needs a value"},
        {{"--seed", "-3"}, "--seed expects a whole number from 0 to 18446744073709551615, not '-3'"},
        {{"--seed=12x"}, "--seed expects a whole number from 0 to 18446744073709551615, not '12x'"},
        {{"--seed="}, "--seed expects a whole number from 0 to 18446744073709551615, not ''"},
        {{"--lang", "EN"}, "--lang expects a language code such as en or ru, not 'EN'"},
        {{"--lang", "../x"}, "--lang expects a language code such as en or ru, not '../x'"},
        {{"--data-dir="}, "--data-dir needs a path"},
        {{"--mute=yes"}, "--mute takes no value"},
        {{"--headless"}, "--headless needs --script FILE (the lines to run)"},
        {{"--script", "a.txt"}, "--script runs only with --headless"},
    };
    for (const Case& row : table) {
        const auto result = CommandLine::Parse(row.args);
        EXPECT_EQ(result.error, row.error) << row.args.front();
        // The message has no line break of its own, so the program can put its name before it and
        // the hint about --help after it on one line.
        EXPECT_EQ(result.error.find('\n'), std::string::npos);
    }
}

TEST(CommandLine, HelpListsEveryOptionAndScriptLine) {
    const std::string help = CommandLine::Help();
    // The words cover the options, the script commands and the keys, so a new option or command
    // needs an entry both in the help and here. The search is for substrings and says nothing of
    // their order.
    for (const char* word : {"--headless",
                             "--script",
                             "--data-dir",
                             "--lang",
                             "--seed",
                             "--fullscreen",
                             "--mute",
                             "--help",
                             "--version",
                             "seed N",
                             "frames N",
                             "wait SECONDS",
                             "press PATH",
                             "toggle PATH",
                             "type PATH",
                             "touch",
                             "dump state",
                             "dump screen",
                             "dump tree",
                             "dump history",
                             "export history FILE",
                             "set NAME",
                             "screenshot FILE",
                             "key NAME",
                             "Shift+Tab",
                             "Keys in the window:"}) {
        EXPECT_NE(help.find(word), std::string::npos) << word;
    }
    EXPECT_EQ(help.back(), '\n');
}

}  // namespace
}  // namespace app
