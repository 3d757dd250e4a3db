#include "services/Localization.h"

#include "TempDir.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace services {
namespace {

using engine::LogLevel;
using testing::TempDir;

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

TEST(Localization, LoadsADirectoryAndSwitchesLanguage) {
    TempDir dir;
    WriteFile(dir / "en.json", R"({"Hello": "Hello", "Only.En": "English only"})");
    WriteFile(dir / "ru.json", R"({"Hello": "Привет"})");
    WriteFile(dir / "notes.txt", "not a language");

    engine::LogCapture log;
    Localization lang;
    lang.LoadDirectory(dir.path());
    EXPECT_EQ(lang.languages(), (std::vector<std::string>{"en", "ru"}));
    EXPECT_EQ(lang.currentLanguage(), "en");
    EXPECT_EQ(lang.Get("Hello"), "Hello");
    EXPECT_TRUE(lang.Exists("Only.En"));

    int changes = 0;
    auto connection = lang.languageChanged.Connect([&] {
        ++changes;
        EXPECT_EQ(lang.Get("Hello"), "Привет") << "observers see the new language";
    });
    lang.SetLanguage("ru");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(lang.currentLanguage(), "ru");
    EXPECT_FALSE(lang.Exists("Only.En"));
    lang.SetLanguage("ru");  // the same language again is still a switch
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(log.lines().empty());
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
    TempDir dir;
    for (const auto& c : cases) WriteFile(dir / (std::string(c.name) + ".json"), c.json);
    WriteFile(dir / "en.json", R"({"Demo.Title": "Kariera", "Demo.Count": 3, "Demo.Nested": {"a": "b"}})");

    engine::LogCapture log;
    Localization lang;
    lang.LoadDirectory(dir.path());
    for (const auto& c : cases) {
        const std::string file = (dir / (std::string(c.name) + ".json")).string();
        EXPECT_EQ(log.Count(c.level, file), 1) << c.name;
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
    lang.LoadLanguage("en", R"({"A": "first", "B": "b", "A": "second"})", "en.json");
    EXPECT_EQ(log.Count(LogLevel::Warning, "\"A\""), 1);
    EXPECT_EQ(lang.Get("A"), "second");
    lang.LoadLanguage("en", "{broken", "en.json");
    EXPECT_EQ(log.Count(LogLevel::Error, "en.json"), 1);
    EXPECT_EQ(lang.Get("B"), "b");
}

TEST(Localization, MissingDirectoryIsLogged) {
    TempDir dir;
    engine::LogCapture log;
    Localization lang;
    lang.LoadDirectory(dir / "no-such-folder");
    EXPECT_EQ(log.Count(LogLevel::Error, "no-such-folder"), 1);
    EXPECT_EQ(lang.Get("Demo.Title"), "Demo.Title");
}

TEST(Localization, InstanceCanBeReplaced) {
    Localization& builtIn = Localization::Instance();
    Localization mine;
    Localization::SetInstance(&mine);
    EXPECT_EQ(&Localization::Instance(), &mine);
    Localization::SetInstance(nullptr);
    EXPECT_EQ(&Localization::Instance(), &builtIn);
}

TEST(FormatPattern, FillsPlaceholdersAndEscapes) {
    struct Case {
        const char* pattern;
        std::vector<std::string> args;
        const char* expected;
    };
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
    for (const auto& pattern : patterns) {
        engine::LogCapture log;
        EXPECT_EQ(FormatPattern(pattern, {"one"}), pattern);
        EXPECT_EQ(log.Count(LogLevel::Warning), 1) << pattern;
        EXPECT_EQ(PatternPlaceholders(pattern).has_value(), pattern == "{9}" || pattern == "{1}") << pattern;
    }
}

}  // namespace
}  // namespace services
