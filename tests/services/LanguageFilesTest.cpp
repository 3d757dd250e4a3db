// Checks over the game's real language files: every language has exactly the keys of English, with
// the same placeholders and plural selectors that have the language's number of forms, and the files
// stay in their sorted, two-space-indented form.

#include "services/Localization.h"

#include "engine/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace services {
namespace {

// The path starts at the source directory fixed when the test is built, so the checks do not
// depend on where the test is run.
const std::filesystem::path kLangDir = std::filesystem::path(KARIERA_SOURCE_DIR) / "assets/lang";

// Binary mode keeps line endings as they are in the file, which the byte-for-byte comparison of
// the sorted form needs. A file that cannot be opened gives an empty string, not an error.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The set is ordered, so equal sets always read the same: 2 and 0 give "{0}, {2}", the form the
// expected messages below contain.
std::string Describe(const std::set<int>& placeholders) {
    if (placeholders.empty()) return "no placeholders";
    std::string out;
    for (int index : placeholders) out += (out.empty() ? "{" : ", {") + std::to_string(index) + "}";
    return out;
}

/// What is wrong with the texts of `code` measured against English: missing and extra keys,
/// malformed braces, other placeholders than English shows, a selector on an argument English does
/// not have, and selectors without the language's number of forms. Empty when all is well.
std::string Mismatches(const Localization& lang, const std::string& code) {
    const auto english = lang.Keys("en");
    const std::set<std::string> englishKeys(english.begin(), english.end());
    const auto keys = lang.Keys(code);
    const std::set<std::string> own(keys.begin(), keys.end());
    // Each selector must offer exactly as many forms as the language's plural rule has, two for
    // English and three for Russian.
    const std::size_t forms = PluralFormCount(PluralRuleOf(code));
    std::ostringstream problems;
    for (const auto& key : englishKeys) {
        if (!own.contains(key)) problems << "\n  missing in " << code << ".json: \"" << key << "\"";
    }
    // This loop runs over the language's own keys, so a missing key is reported once, above, and
    // not again here.
    for (const auto& key : own) {
        const auto mine = DescribePattern(lang.Text(code, key));
        if (!mine) {
            problems << "\n  \"" << key << "\": malformed braces in " << code << ".json";
            continue;
        }
        // The forms are counted before the comparison with English, so the count also covers keys
        // that English lacks, and English itself when it is measured against itself.
        for (const auto& selector : mine->selectors) {
            if (selector.forms != forms) {
                problems << "\n  \"" << key << "\": a selector of {" << selector.index << "} has " << selector.forms
                         << " form(s) in " << code << ".json, the language has " << forms;
            }
        }
        if (!englishKeys.contains(key)) {
            problems << "\n  only in " << code << ".json, not in en.json: \"" << key << "\"";
            continue;
        }
        const auto base = DescribePattern(lang.Text("en", key));
        if (!base) continue;  // reported with English's own check
        // Only placeholders that print their argument count here. A Russian text of just
        // "{0:год|года|лет}" picks a word by the number but never shows it, so against "{0}
        // {0:year|years}" it is reported as having no placeholders.
        if (mine->placeholders != base->placeholders) {
            problems << "\n  \"" << key << "\": en.json shows " << Describe(base->placeholders) << ", " << code
                     << ".json shows " << Describe(mine->placeholders);
        }
        // A selector may use an argument that English only prints: "{0} years" allows
        // "{0:год|года|лет}" in Russian. A selector on {1} would be reported, as the English text
        // has no such argument.
        const auto baseArguments = PatternPlaceholders(lang.Text("en", key));
        for (const auto& selector : mine->selectors) {
            if (!baseArguments->contains(selector.index)) {
                problems << "\n  \"" << key << "\": " << code << ".json selects by {" << selector.index
                         << "}, which en.json does not use";
            }
        }
    }
    return problems.str();
}

std::vector<std::string> LanguageFiles() {
    std::vector<std::string> codes;
    for (const auto& entry : std::filesystem::directory_iterator(kLangDir)) {
        if (entry.path().extension() == ".json") codes.push_back(entry.path().stem().string());
    }
    // Directory iteration has no fixed order; sorting makes the failures come out in the same
    // order on every machine.
    std::sort(codes.begin(), codes.end());
    return codes;
}

// The other checks loop over whatever files are found and could pass on an empty directory. This
// test makes sure that the two languages the game offers are really there.
TEST(LanguageFiles, EnglishAndRussianExist) {
    const auto codes = LanguageFiles();
    EXPECT_TRUE(std::find(codes.begin(), codes.end(), "en") != codes.end());
    EXPECT_TRUE(std::find(codes.begin(), codes.end(), "ru") != codes.end());
}

TEST(LanguageFiles, LoadCleanlyInTheirSortedForm) {
    for (const auto& code : LanguageFiles()) {
        const auto file = kLangDir / (code + ".json");
        const std::string text = ReadFile(file);
        // The capture starts before the load, so every message the loader logs becomes a failure
        // of this file.
        engine::LogCapture log;
        Localization lang;
        lang.LoadLanguage(code, text, file.string());
        for (const auto& line : log.lines()) ADD_FAILURE() << line.text;
        // A file with load messages is not compared further: the parse below throws on malformed
        // JSON, and the message already tells what to mend.
        if (!log.lines().empty()) continue;
        // nlohmann::json keeps object keys sorted and writes non-ASCII text unescaped by default,
        // so parsing and dumping with an indent of 2 yields the one accepted form, apart from the
        // final newline added here.
        const std::string canonical = nlohmann::json::parse(text).dump(2) + "\n";
        if (text == canonical) continue;
        std::istringstream actualLines(text);
        std::istringstream expectedLines(canonical);
        std::string actual;
        std::string expected;
        int line = 0;
        // Both texts are read in step up to the first line that differs. The loop also ends when
        // either text runs out, so files of different length stop it too.
        while (true) {
            ++line;
            const bool moreActual = static_cast<bool>(std::getline(actualLines, actual));
            const bool moreExpected = static_cast<bool>(std::getline(expectedLines, expected));
            if (!moreActual || !moreExpected || actual != expected) break;
        }
        ADD_FAILURE() << file.string() << " is not in its sorted form (keys in order, 2-space indent, final newline)."
                      << "\n  line " << line << " is:        " << actual << "\n  it should read:    " << expected
                      << "\n  rewrite it with: python3 -c 'import json,sys; p=sys.argv[1]; d=json.load(open(p)); "
                         "open(p,\"w\").write(json.dumps(d, indent=2, sort_keys=True, ensure_ascii=False)+\"\\n\")' "
                      << file.string();
    }
}

TEST(LanguageFiles, EveryLanguageHasEnglishKeysWithTheSamePlaceholders) {
    Localization lang;
    lang.LoadDirectory(kLangDir);
    // Without English keys, English would match itself trivially and the other languages would
    // report every key as extra; stopping here names the real cause.
    ASSERT_FALSE(lang.Keys("en").empty()) << "no English texts in " << kLangDir.string();
    for (const auto& code : LanguageFiles()) {
        // English is measured against itself as well, which checks its braces and its number of
        // forms.
        const std::string problems = Mismatches(lang, code);
        EXPECT_TRUE(problems.empty()) << code << ".json does not match en.json:" << problems;
    }
}

TEST(LanguageFiles, TheCheckFindsEachKindOfMismatch) {
    struct Case {
        const char* name;
        const char* en;
        const char* ru;
        const char* reported;  // a piece of the problem line, or "" when all is well
    };
    const std::vector<Case> cases = {
        {"matching", "{0} {0:year|years}", "{0:остался|осталось|осталось} {0} {0:год|года|лет}", ""},
        {"selector in one language only", "{0} years", "{0} {0:год|года|лет}", ""},
        {"two forms in Russian", "{0} {0:year|years}", "{0} {0:год|лет}", "has 2 form(s) in ru.json"},
        {"three forms in English", "{0} {0:year|years|yearses}", "{0} {0:год|года|лет}", "has 3 form(s) in en.json"},
        {"the number dropped", "{0} {0:year|years}", "{0:год|года|лет}", "ru.json shows no placeholders"},
        {"selector on a foreign argument", "{0} {0:year|years}", "{0} {1:год|года|лет}", "selects by {1}"},
        {"unclosed selector", "{0} {0:year|years}", "{0} {0:год|года|лет", "malformed braces in ru.json"},
        {"brace in a form", "{0} {0:year|years}", "{0} {0:год|{0} года|лет}", "malformed braces in ru.json"},
        {"another placeholder", "{0}: {1}", "{0}: {2}", "en.json shows {0}, {1}, ru.json shows {0}, {2}"},
    };
    for (const auto& c : cases) {
        Localization lang;
        // The texts go through a JSON object and its dump, so each pair is loaded by the same
        // route as a real file, with one key in each language.
        lang.LoadLanguage("en", nlohmann::json({{"Key", c.en}}).dump(), "en test");
        lang.LoadLanguage("ru", nlohmann::json({{"Key", c.ru}}).dump(), "ru test");
        // The problems of both languages are joined because the fault may lie in either: three
        // forms in English are reported for en.json, two forms in Russian for ru.json.
        const std::string problems = Mismatches(lang, "en") + Mismatches(lang, "ru");
        // A matching pair must give no problem at all. In the other cases it is enough that the
        // expected piece occurs, so further problem lines do not matter.
        if (std::string(c.reported).empty()) {
            EXPECT_EQ(problems, "") << c.name;
        } else {
            EXPECT_NE(problems.find(c.reported), std::string::npos) << c.name << ":" << problems;
        }
    }
}

TEST(LanguageFiles, CountedTextsAgreeWithTheirNumber) {
    struct Case {
        const char* language;
        const char* key;
        std::vector<std::string> args;
        const char* expected;
    };
    // The Russian numbers are chosen where the last digit alone could mislead. 21 and 101 take the
    // form of 1, 22 takes that of 2 to 4, but 12 takes the same form as 5, and so does 0. In the
    // credit text one number drives two selectors, so 3 must give both "осталось" and "года".
    const std::vector<Case> cases = {
        {"en", "FinanceKredit", {"1", "500"}, "Credit: 1 year left, $ 500 a year"},
        {"en", "FinanceKredit", {"4", "500"}, "Credit: 4 years left, $ 500 a year"},
        {"ru", "FinanceKredit", {"1", "500"}, "Кредит: остался 1 год, $ 500 в год"},
        {"ru", "FinanceKredit", {"3", "500"}, "Кредит: осталось 3 года, $ 500 в год"},
        {"ru", "FinanceKredit", {"5", "500"}, "Кредит: осталось 5 лет, $ 500 в год"},
        {"ru", "FinanceKredit", {"21", "500"}, "Кредит: остался 21 год, $ 500 в год"},
        {"en", "BirjStatus", {"Vagrant", "25"}, "Status: Vagrant. You may buy 25 shares this year."},
        {"ru", "BirjStatus", {"Бродяга", "25"}, "Статус: Бродяга. В этом году можно купить 25 акций."},
        {"ru", "BirjStatus", {"Клерк", "101"}, "Статус: Клерк. В этом году можно купить 101 акцию."},
        {"en", "GpNepuAcii", {"1"}, "You do not hold 1 share to sell."},
        {"en", "GpNepuAcii", {"10"}, "You do not hold 10 shares to sell."},
        {"ru", "GpNepuAcii", {"21"}, "У вас нет 21 акции для продажи."},
        {"ru", "GpNepuAcii", {"12"}, "У вас нет 12 акций для продажи."},
        {"en",
         "PipecPohBum",
         {"1", "40"},
         "Without a security chief your share certificates were stolen: 1 share worth $40."},
        {"ru", "PipecPohBum", {"22", "880"}, "Без начальника охраны у вас украли 22 акции на сумму $880."},
        {"ru", "PipecPohBum", {"0", "0"}, "Без начальника охраны у вас украли 0 акций на сумму $0."},
    };
    Localization lang;
    lang.LoadDirectory(kLangDir);
    // FormatPattern receives the pattern and the arguments but no language, so the plural rule has
    // to come from the installed object, whose language is set for each case. The override is
    // declared after lang and so ends before lang is destroyed.
    const Localization::Override installed(lang);
    engine::LogCapture log;
    for (const auto& c : cases) {
        lang.SetLanguage(c.language);
        EXPECT_EQ(FormatPattern(lang.Get(c.key), c.args), c.expected) << c.language << " " << c.key;
    }
    // A case can give the right text and still log a complaint on the way, so the captured lines
    // are turned into failures too.
    for (const auto& line : log.lines()) ADD_FAILURE() << line.text;
}

}  // namespace
}  // namespace services
