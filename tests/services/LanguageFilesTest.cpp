// Checks over the game's real language files: every language has exactly the keys of English, with
// the same placeholders, and the files stay in their sorted, two-space-indented form.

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

const std::filesystem::path kLangDir = std::filesystem::path(KARIERA_SOURCE_DIR) / "assets/lang";

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Describe(const std::optional<std::set<int>>& placeholders) {
    if (!placeholders) return "malformed braces";
    if (placeholders->empty()) return "no placeholders";
    std::string out;
    for (int index : *placeholders) out += (out.empty() ? "{" : ", {") + std::to_string(index) + "}";
    return out;
}

std::vector<std::string> LanguageFiles() {
    std::vector<std::string> codes;
    for (const auto& entry : std::filesystem::directory_iterator(kLangDir)) {
        if (entry.path().extension() == ".json") codes.push_back(entry.path().stem().string());
    }
    std::sort(codes.begin(), codes.end());
    return codes;
}

TEST(LanguageFiles, EnglishAndRussianExist) {
    const auto codes = LanguageFiles();
    EXPECT_TRUE(std::find(codes.begin(), codes.end(), "en") != codes.end());
    EXPECT_TRUE(std::find(codes.begin(), codes.end(), "ru") != codes.end());
}

TEST(LanguageFiles, LoadCleanlyInTheirSortedForm) {
    for (const auto& code : LanguageFiles()) {
        const auto file = kLangDir / (code + ".json");
        const std::string text = ReadFile(file);
        engine::LogCapture log;
        Localization lang;
        lang.LoadLanguage(code, text, file.string());
        for (const auto& line : log.lines()) ADD_FAILURE() << line.text;
        if (!log.lines().empty()) continue;
        const std::string canonical = nlohmann::json::parse(text).dump(2) + "\n";
        if (text == canonical) continue;
        std::istringstream actualLines(text);
        std::istringstream expectedLines(canonical);
        std::string actual;
        std::string expected;
        int line = 0;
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
    const auto english = lang.Keys("en");
    ASSERT_FALSE(english.empty()) << "no English texts in " << kLangDir.string();
    const std::set<std::string> englishKeys(english.begin(), english.end());

    for (const auto& code : LanguageFiles()) {
        const auto keys = lang.Keys(code);
        const std::set<std::string> own(keys.begin(), keys.end());
        std::ostringstream problems;
        for (const auto& key : englishKeys) {
            if (!own.contains(key)) problems << "\n  missing in " << code << ".json: \"" << key << "\"";
        }
        for (const auto& key : own) {
            if (!englishKeys.contains(key))
                problems << "\n  only in " << code << ".json, not in en.json: \"" << key << "\"";
        }
        for (const auto& key : own) {
            const auto mine = PatternPlaceholders(lang.Text(code, key));
            if (!englishKeys.contains(key)) {
                if (!mine) problems << "\n  \"" << key << "\": malformed braces in " << code << ".json";
                continue;
            }
            const auto base = PatternPlaceholders(lang.Text("en", key));
            if (!mine || !base || *mine != *base) {
                problems << "\n  \"" << key << "\": en.json has " << Describe(base) << ", " << code << ".json has "
                         << Describe(mine);
            }
        }
        EXPECT_TRUE(problems.str().empty()) << code << ".json does not match en.json:" << problems.str();
    }
}

}  // namespace
}  // namespace services
