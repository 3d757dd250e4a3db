/*
 * Follows a text from its JSON language file to the finished line: loading and switching
 * languages, looking up keys, filling patterns and choosing plural forms. Localization holds the
 * texts and the current language, and an Override makes one object the current Instance() for a
 * scope. FormatPattern works through that instance, so its plural rule and its warnings depend on
 * the language set there, while FillPattern is handed the rule and reports trouble through a
 * string. Bad input is expected to be logged and shown as it is, so that the game can go on.
 */
#include "services/Localization.h"

#include "engine/Log.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

namespace services {
namespace {

using engine::LogLevel;
using testsupport::TempDir;

// Binary mode writes the bytes unchanged, including the invalid UTF-8 used below. The stream
// closes on return, so the file is complete before it is loaded.
void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

TEST(Localization, LoadsADirectoryAndSwitchesLanguage) {
    TempDir dir("kariera-services");
    WriteFile(dir / "en.json", R"({"Hello": "Hello", "Only.En": "English only"})");
    WriteFile(dir / "ru.json", R"({"Hello": "Привет"})");
    // Files with another extension are passed over silently: this one is neither in languages()
    // nor in the log.
    WriteFile(dir / "notes.txt", "not a language");

    engine::LogCapture log;
    Localization lang;
    lang.LoadDirectory(dir.path());
    EXPECT_EQ(lang.languages(), (std::vector<std::string>{"en", "ru"}));
    EXPECT_EQ(lang.currentLanguage(), "en");
    EXPECT_EQ(lang.Get("Hello"), "Hello");
    EXPECT_TRUE(lang.Exists("Only.En"));

    int changes = 0;
    // The handler runs inside SetLanguage, so the texts have to be switched before the signal is
    // sent.
    auto connection = lang.languageChanged.Connect([&] {
        ++changes;
        EXPECT_EQ(lang.Get("Hello"), "Привет") << "observers see the new language";
    });
    lang.SetLanguage("ru");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(lang.currentLanguage(), "ru");
    // There is no falling back to English: a key missing from the current language does not exist.
    EXPECT_FALSE(lang.Exists("Only.En"));
    lang.SetLanguage("ru");  // the same language again is still a switch
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(log.lines().empty());
    // The handler expects the Russian text and would fail on the switch to "de" below.
    connection.Disconnect();

    lang.SetLanguage("de");  // no file: switched anyway, logged, keys shown as text
    EXPECT_EQ(lang.currentLanguage(), "de");
    EXPECT_EQ(log.Count(LogLevel::Warning, "\"de\""), 1);
    EXPECT_EQ(lang.Get("Hello"), "Hello");
}

TEST(Localization, MissingKeyGivesTheKeyAndLogsOncePerLanguage) {
    Localization lang;
    lang.LoadLanguage("en", R"({"A": "a"})", "en test");
    lang.LoadLanguage("ru", R"({"A": "а"})", "ru test");
    engine::LogCapture log;
    // Three lookups give a single line, which names both the key and the language, so the two
    // counts below match the same line.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(lang.Get("Missing.Key"), "Missing.Key");
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.Count(LogLevel::Warning, "\"Missing.Key\""), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "\"en\""), 1);
    lang.SetLanguage("ru");
    EXPECT_EQ(lang.Get("Missing.Key"), "Missing.Key");
    EXPECT_EQ(log.Count(LogLevel::Warning, "\"ru\""), 1) << "the other language's gap is its own line";
    EXPECT_EQ(lang.Get(""), "");
}

TEST(Localization, BadFilesAreLoggedWithTheirNameAndTheGameGoesOn) {
    struct Case {
        const char* name;
        const char* json;
        LogLevel level;
    };
    const std::vector<Case> cases = {
        {"truncated", R"({"Demo.Title": "Kariera")", LogLevel::Error},
        {"trailing-comma", R"({"Demo.Title": "Kariera",})", LogLevel::Error},
        {"empty", "", LogLevel::Error},
        {"array", R"(["Demo.Title", "Kariera"])", LogLevel::Error},
        {"text", R"("Kariera")", LogLevel::Error},
        {"bad-utf8", "{\"Demo.Title\": \"\xff\xfe\"}", LogLevel::Error},
    };
    TempDir dir("kariera-services");
    // The file name without its extension becomes the language name, which lets the loop below
    // select each bad file with SetLanguage.
    for (const auto& c : cases) WriteFile(dir / (std::string(c.name) + ".json"), c.json);
    // The number and the nested object are not texts. Each is left out with a warning, while the
    // title beside them is kept.
    WriteFile(dir / "en.json", R"({"Demo.Title": "Kariera", "Demo.Count": 3, "Demo.Nested": {"a": "b"}})");

    engine::LogCapture log;
    Localization lang;
    lang.LoadDirectory(dir.path());
    for (const auto& c : cases) {
        const std::string file = (dir / (std::string(c.name) + ".json")).string();
        EXPECT_EQ(log.Count(c.level, file), 1) << c.name;
        // A file that failed to load leaves no texts behind, so the lookup gives the key itself.
        lang.SetLanguage(c.name);
        EXPECT_EQ(lang.Get("Demo.Title"), "Demo.Title") << c.name;
    }
    const std::string en = (dir / "en.json").string();
    EXPECT_EQ(log.Count(LogLevel::Warning, en), 2) << "one line for each value that is not a text";
    EXPECT_EQ(log.Count(LogLevel::Warning, "\"Demo.Count\""), 1);
    lang.SetLanguage("en");
    EXPECT_EQ(lang.Get("Demo.Title"), "Kariera") << "good values of a file survive its bad ones";
    EXPECT_EQ(lang.Keys("en"), (std::vector<std::string>{"Demo.Title"}));
}

TEST(Localization, RepeatedKeyIsReportedAndInvalidReloadKeepsTexts) {
    Localization lang;
    engine::LogCapture log;
    // When a key is repeated the last value wins, and the repeat is reported.
    lang.LoadLanguage("en", R"({"A": "first", "B": "b", "A": "second"})", "en.json");
    EXPECT_EQ(log.Count(LogLevel::Warning, "\"A\""), 1);
    EXPECT_EQ(lang.Get("A"), "second");
    // The broken text is rejected before anything is replaced, so "B" from the first load is still
    // there.
    lang.LoadLanguage("en", "{broken", "en.json");
    EXPECT_EQ(log.Count(LogLevel::Error, "en.json"), 1);
    EXPECT_EQ(lang.Get("B"), "b");
}

TEST(Localization, MissingDirectoryIsLogged) {
    TempDir dir("kariera-services");
    engine::LogCapture log;
    Localization lang;
    lang.LoadDirectory(dir / "no-such-folder");
    EXPECT_EQ(log.Count(LogLevel::Error, "no-such-folder"), 1);
    EXPECT_EQ(lang.Get("Demo.Title"), "Demo.Title");
}

TEST(Localization, OverridesNestAndEachPutsBackTheOneBeforeIt) {
    Localization& builtIn = Localization::Instance();
    // Both calls must return the same object, which is also the one that has to be back once the
    // overrides are gone.
    EXPECT_EQ(&Localization::Instance(), &builtIn) << "the built-in one is kept";
    Localization outer;
    Localization inner;
    {
        const Localization::Override useOuter(outer);
        EXPECT_EQ(&Localization::Instance(), &outer);
        {
            // Overrides have to end in the reverse order of their start, which nested scopes
            // ensure: leaving this one brings back `outer`, not the built-in object.
            const Localization::Override useInner(inner);
            EXPECT_EQ(&Localization::Instance(), &inner);
        }
        EXPECT_EQ(&Localization::Instance(), &outer);
    }
    EXPECT_EQ(&Localization::Instance(), &builtIn);
}

TEST(FormatPattern, FillsPlaceholdersAndEscapes) {
    struct Case {
        const char* pattern;
        std::vector<std::string> args;
        const char* expected;
    };
    // Doubled braces stand for literal ones, an index may have leading zeros, and unused arguments
    // are no error. Arguments are not scanned again: "{1} stays as typed" goes in unchanged
    // although it looks like a placeholder.
    const std::vector<Case> cases = {
        {"Presses: {0}", {"5"}, "Presses: 5"},
        {"{1} before {0}", {"a", "b"}, "b before a"},
        {"{0}{0}{0}", {"x"}, "xxx"},
        {"{{0}} is literal, {0} is not", {"7"}, "{0} is literal, 7 is not"},
        {"{{}}", {}, "{}"},
        {"{00}", {"z"}, "z"},
        {"no placeholders", {"unused"}, "no placeholders"},
        {"{0}", {"{1} stays as typed"}, "{1} stays as typed"},
        {"<color=#FFCD00FF>$</color>{0} млн", {"1.23"}, "<color=#FFCD00FF>$</color>1.23 млн"},
        {"", {}, ""},
    };
    engine::LogCapture log;
    for (const auto& c : cases) EXPECT_EQ(FormatPattern(c.pattern, c.args), c.expected) << c.pattern;
    EXPECT_TRUE(log.lines().empty());
}

TEST(FormatPattern, MalformedPatternIsShownAsItIsAndLogged) {
    // One bad spot leaves the whole pattern unfilled: "ok {0} then {" comes back with its {0}
    // still in place. 2147483648 is one more than a 32-bit int can hold, and the last pattern
    // needs its length given because it contains a zero byte.
    const std::vector<std::string> patterns = {
        "{",
        "}",
        "{0",
        "0}",
        "{9}",
        "{1}",
        "{x}",
        "{-1}",
        "{}",
        "{ 0}",
        "{0 }",
        "{99999999999}",
        "{2147483648}",
        "ok {0} then {",
        "{0}}",
        "a } b",
        std::string("{\0}", 3),
    };
    Localization lang;
    const Localization::Override installed(lang);
    for (const auto& pattern : patterns) {
        // A new capture for each pattern, so the count of 1 belongs to that pattern alone.
        engine::LogCapture log;
        EXPECT_EQ(FormatPattern(pattern, {"one"}), pattern);
        EXPECT_EQ(log.Count(LogLevel::Warning), 1) << pattern;
        // {9} and {1} are well formed and only lack an argument. PatternPlaceholders is not told
        // the arguments, so it accepts these two and rejects the rest.
        EXPECT_EQ(PatternPlaceholders(pattern).has_value(), pattern == "{9}" || pattern == "{1}") << pattern;
    }
}

TEST(PluralRule, ChoosesTheFormByTheLastDigitsOfTheCount) {
    // The magnitude of this value, 2147483648, does not fit in 32 bits, so a plain negation would
    // overflow.
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    struct Case {
        std::int32_t n;
        std::size_t en;  // 0 one, 1 other
        std::size_t ru;  // 0 one, 1 few, 2 many
    };
    // The sign is ignored. In Russian, last two digits from 11 to 14 give "many". Otherwise a last
    // digit of 1 gives "one", 2 to 4 "few", and the rest "many". So 111 ends in 11 and is "many",
    // 101 is "one", and 1004 is "few". English takes the first form only for 1 and -1.
    const std::vector<Case> cases = {
        {1, 0, 0},  {2, 1, 1},   {5, 1, 2},   {11, 1, 2},   {12, 1, 2},   {14, 1, 2},       {21, 1, 0},   {22, 1, 1},
        {25, 1, 2}, {101, 1, 0}, {111, 1, 2}, {112, 1, 2},  {1004, 1, 1}, {0, 1, 2},        {-1, 0, 0},   {-2, 1, 1},
        {-5, 1, 2}, {-11, 1, 2}, {-21, 1, 0}, {-111, 1, 2}, {kMin, 1, 2}, {kMin + 1, 1, 2}, {kMax, 1, 2},
    };
    EXPECT_EQ(PluralRuleOf("en"), PluralRule::OneOther);
    EXPECT_EQ(PluralRuleOf("ru"), PluralRule::EastSlavic);
    EXPECT_EQ(PluralRuleOf("de"), PluralRule::OneOther) << "a language without a rule of its own";
    for (const auto& c : cases) {
        const std::string text = std::to_string(c.n);
        EXPECT_EQ(PluralFormIndex(PluralRule::OneOther, c.n), c.en) << c.n;
        EXPECT_EQ(PluralFormIndex(PluralRule::EastSlavic, c.n), c.ru) << c.n;
        // The overload for written counts must agree with the one for integers, down to the lowest
        // value.
        EXPECT_EQ(PluralFormIndex(PluralRule::OneOther, text), c.en) << "written: " << text;
        EXPECT_EQ(PluralFormIndex(PluralRule::EastSlavic, text), c.ru) << "written: " << text;
    }
}

TEST(PluralRule, WrittenCountsOfAnyLengthAndTextsThatAreNoCount) {
    struct Case {
        const char* text;
        std::size_t en;
        std::size_t ru;
    };
    // The last form is index 1 in English and 2 in Russian, so {1, 2} is the answer for every text
    // that is no whole number. The 23-digit count ends in 22 and is therefore "few" in Russian,
    // which has to be read from its digits.
    const std::vector<Case> cases = {
        {"001", 0, 0},  // leading zeros and a sign change nothing
        {"-0", 1, 2},
        {"+1", 0, 0},
        {"1000000001", 1, 0},               // one in Russian by its last digits, never "one" in English
        {"99999999999999999999922", 1, 1},  // longer than any integer type
        {"", 1, 2},                         // from here on: not a whole number, so the last form
        {"-", 1, 2},
        {"1.5", 1, 2},
        {"1,5", 1, 2},
        {" 1", 1, 2},
        {"1 ", 1, 2},
        {"1.23 M", 1, 2},
        {"--1", 1, 2},
        {"1e1", 1, 2},
        {"один", 1, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PluralFormIndex(PluralRule::OneOther, c.text), c.en) << '"' << c.text << '"';
        EXPECT_EQ(PluralFormIndex(PluralRule::EastSlavic, c.text), c.ru) << '"' << c.text << '"';
    }
}

TEST(FormatPattern, FillsPluralSelectors) {
    struct Case {
        PluralRule rule;
        const char* pattern;
        std::vector<std::string> args;
        const char* expected;
    };
    const auto en = PluralRule::OneOther;
    const auto ru = PluralRule::EastSlavic;
    // A selector shows only the chosen form, never the number, and may look at another argument
    // than the one shown: "{1:a share|shares}: {0}" with "x" and "1" gives "a share: x". Forms may
    // be empty, and only the first colon separates, so "many: yes" keeps its own. "1.23 M" is not
    // a whole number and takes the last form.
    const std::vector<Case> cases = {
        {en, "{0} {0:year|years} left", {"1"}, "1 year left"},
        {en, "{0} {0:year|years} left", {"0"}, "0 years left"},
        {en, "{0} share{0:|s}", {"1"}, "1 share"},
        {en, "{0} share{0:|s}", {"3"}, "3 shares"},
        {en, "{1:a share|shares}: {0}", {"x", "1"}, "a share: x"},
        {en, "{0} {0:item|items}", {"1.23 M"}, "1.23 M items"},
        {en, "{{0:a|b}} {0:a|b}", {"1"}, "{0:a|b} a"},
        {en, "{0:<color=#FF0000FF>one</color>|many: yes}", {"2"}, "many: yes"},
        {ru, "{0:остался|осталось|осталось} {0} {0:год|года|лет}", {"21"}, "остался 21 год"},
        {ru, "{0:остался|осталось|осталось} {0} {0:год|года|лет}", {"22"}, "осталось 22 года"},
        {ru, "{0:остался|осталось|осталось} {0} {0:год|года|лет}", {"111"}, "осталось 111 лет"},
        {ru, "{0} {0:акция|акции|акций}", {"-2147483648"}, "-2147483648 акций"},
        {ru, "{0} {0:акция|акции|акций}", {"полтора"}, "полтора акций"},
        {ru, "{0:||}", {"1"}, ""},
    };
    for (const auto& c : cases) {
        // Starts with old text to show that a successful fill clears it.
        std::string problem = "stale";
        EXPECT_EQ(FillPattern(c.pattern, c.args, c.rule, &problem), c.expected) << c.pattern << " with " << c.args[0];
        EXPECT_EQ(problem, "") << c.pattern;
    }
}

TEST(FormatPattern, MalformedSelectorIsShownAsItIsAndLoggedOnce) {
    struct Case {
        const char* pattern;
        bool bracesHold;  // well formed except for the number of forms or a missing argument
    };
    // Checked under the English rule (two forms).
    const std::vector<Case> cases = {
        {"{0:one}", true},
        {"{0:a|b|c}", true},
        {"{1:a|b}", true},
        {"{0:a|b", false},
        {"{0:", false},
        {"{0:a|{b}}", false},
        {"{0:a|b}}", false},
        {"{:a|b}", false},
        {"{0 :a|b}", false},
        {"{x:a|b}", false},
        {"{0:a|b{", false},
        {"{0:a}|b}", false},
        {"{0:a|b}{0:one|two|three}", true},
    };
    for (const auto& c : cases) {
        std::string problem;
        // The whole pattern comes back even if only a part is wrong: in the last case the first
        // selector is fine and still stays unfilled.
        EXPECT_EQ(FillPattern(c.pattern, {"1"}, PluralRule::OneOther, &problem), c.pattern);
        EXPECT_NE(problem, "") << c.pattern;
        // DescribePattern knows neither the rule nor the arguments, so three forms under the
        // two-form English rule still have a shape, while an unclosed brace has none.
        EXPECT_EQ(DescribePattern(c.pattern).has_value(), c.bracesHold) << c.pattern;
    }

    // In the game: a selector written for one language is shown unformatted in another, logged once.
    Localization lang;
    // An empty object makes the language known without giving it texts. Without it
    // SetLanguage("ru") would log a warning of its own and upset the count of two lines at the
    // end.
    lang.LoadLanguage("en", "{}", "en test");
    lang.LoadLanguage("ru", "{}", "ru test");
    const Localization::Override installed(lang);
    engine::LogCapture log;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(FormatPattern("{0} {0:share|shares}", {"2"}), "2 shares");
    EXPECT_TRUE(log.lines().empty());
    lang.SetLanguage("ru");
    // Russian needs three forms and this selector has two, so even the plain {0} stays unfilled.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(FormatPattern("{0} {0:share|shares}", {"2"}), "{0} {0:share|shares}");
    EXPECT_EQ(log.Count(LogLevel::Warning, "{0:share|shares}"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "\"ru\""), 1);
    EXPECT_EQ(FormatPattern("{0} {0:акция|акции|акций}", {"2"}), "2 акции");
    // The three forms fit Russian here. What fails is {1}, for which there is no argument.
    EXPECT_EQ(lang.Fill("{0:a|b|c} {1}", {"2"}), "{0:a|b|c} {1}");
    EXPECT_EQ(log.Count(LogLevel::Warning, "{1}"), 1) << "another pattern has a line of its own";
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST(DescribePattern, SeparatesShownArgumentsFromSelectors) {
    const auto shape = DescribePattern("{0:остался|осталось|осталось} {0} {0:год|года|лет}, $ {1} {2:x|y}");
    ASSERT_TRUE(shape.has_value());
    // Argument 2 only chooses a form and is never shown, so it is missing from the placeholders.
    EXPECT_EQ(shape->placeholders, (std::set<int>{0, 1}));
    // Each entry is the argument index and the number of forms, in order of appearance, with
    // repeats kept.
    EXPECT_EQ(shape->selectors, (std::vector<PatternShape::Selector>{{0, 3}, {0, 3}, {2, 2}}));
    // PatternPlaceholders, unlike the shape above, joins shown arguments and selectors into one
    // set.
    EXPECT_EQ(PatternPlaceholders("{0} {2:x|y}"), (std::set<int>{0, 2}));
}

}  // namespace
}  // namespace services
