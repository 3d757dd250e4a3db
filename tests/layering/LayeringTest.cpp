/*
 * Runs the include checker over the real src/ folder and over small trees written to a temporary
 * directory. The made-up trees hold a few files of include lines, and the report is compared by
 * file count, number of violations and the start of the message. One tree must pass whole, the
 * parameterised cases each spoil a single include, and the last puts a file in a folder the rules
 * do not know. Adding or renaming a layer therefore means touching both the rule table and the
 * expectations here.
 */
#include "LayerRules.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using layering::CheckTree;
using layering::TreeReport;

// Writes `files` (path under src/, text) into a fresh src/ folder of `dir`.
std::filesystem::path WriteTree(const testsupport::TempDir& dir,
                                const std::vector<std::pair<std::string, std::string>>& files) {
    const std::filesystem::path src = dir / "src";
    for (const auto& [path, text] : files) {
        // Folders come first because an ofstream does not create them. The stream in the next line
        // is a temporary, closed at the end of its statement, so the text is on disk before
        // CheckTree reads the tree.
        std::filesystem::create_directories((src / path).parent_path());
        std::ofstream(src / path) << text;
    }
    return src;
}

// Puts one violation on a line, so a failed expectation prints the whole list and not just its
// size.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST(Layering, SourceTreeKeepsTheLayers) {
    const TreeReport report = CheckTree(std::filesystem::path(KARIERA_SOURCE_DIR) / "src");
    // An empty violation list also results from reading nothing, for example with a wrong source
    // root. The file count keeps such a run from passing.
    EXPECT_GT(report.files, 100) << "src/ was not read";
    EXPECT_TRUE(report.violations.empty()) << Joined(report.violations);
}

// Nine files are written and eight are counted: README.md has no source extension, so its include
// is neither read nor judged. The commented-out include in engine/Clock.h would break the engine
// rule if comments were not skipped.
TEST(Layering, EveryAllowedSpellingPasses) {
    testsupport::TempDir dir("kariera-layering");
    const std::filesystem::path src = WriteTree(
        dir,
        {
            {"engine/Clock.h", "#pragma once\n#include <vector>\n// #include \"core/GamePlay.h\"\n"},
            {"engine/Scene.h", "  #  include \"engine/Clock.h\"\n#include <engine/Clock.h>\n"},
            {"engine/sdl/Window.cpp", "#include <SDL.h>\n#include <SDL2/SDL_ttf.h>\n#include \"engine/Scene.h\"\n"},
            {"services/Store.cpp", "#include \"engine/Scene.h\"\n#include \"deployment/Key.h\"\n"},
            {"tools/tween/Tween.cpp", "#include \"engine/Time.h\"\n#include \"engine/GameObject.h\"\n"},
            {"core/GamePlay.cpp",
             "#include \"economy/Bank.h\"\n#include \"tools/react/ReactVar.h\"\n"
             "#include \"services/Store.h\"\n#include <nlohmann/json.hpp>\n"},
            {"scene/Windows.cpp", "#include \"prizes/Wheel.h\"\n#include \"scene/Palette.h\"\n"},
            {"app/program/main.cpp", "#include \"engine/sdl/Window.h\"\n#include \"scene/Windows.h\"\n"},
            {"app/README.md", "#include \"core/NotSource.h\"\n"},
        });
    const TreeReport report = CheckTree(src);
    EXPECT_EQ(report.files, 8);
    EXPECT_TRUE(report.violations.empty()) << Joined(report.violations);
}

// One forbidden include and the message it must cause.
struct WrongInclude {
    std::string file;     // under src/
    std::string include;  // the line written as the file's third line
    std::string rule;     // the start of the rule named in the message
};

class LayeringFails : public testing::TestWithParam<WrongInclude> {};

TEST_P(LayeringFails, NamingFileLineAndRule) {
    const WrongInclude& wrong = GetParam();
    testsupport::TempDir dir("kariera-layering");
    const std::filesystem::path src =
        WriteTree(dir, {{wrong.file, "#pragma once\n#include <vector>\n" + wrong.include + "\n"},
                        {"engine/Fine.h", "#include \"engine/Math.h\"\n"}});
    const TreeReport report = CheckTree(src);
    ASSERT_EQ(report.violations.size(), 1u) << Joined(report.violations);
    const std::string& message = report.violations.front();
    // rfind with start position 0 can match only at the beginning, so this is a prefix test. The
    // first case expects a message starting with src/engine/Node.h:3: and the include line, then
    // the rule; the rest of the rule's text may change freely.
    EXPECT_EQ(message.rfind("src/" + wrong.file + ":3: " + wrong.include + ": " + wrong.rule, 0), 0u) << message;
}

// For engine the expected text runs up to the opening bracket, which proves that nothing but
// engine is allowed, not even its subfolder engine/sdl. The other rules are matched only up to the
// word "only", so their lists can grow. The last case has no folder in its path and is refused
// although the including file lies in app.
INSTANTIATE_TEST_SUITE_P(
    Layering, LayeringFails,
    testing::Values(
        WrongInclude{"engine/Node.h", "#include \"core/GamePlay.h\"", "engine may include only engine ("},
        WrongInclude{"engine/Node.cpp", "#include \"services/Settings.h\"", "engine may include only engine ("},
        WrongInclude{"engine/Node.cpp", "#include \"tools/tween/Tween.h\"", "engine may include only engine ("},
        WrongInclude{"engine/Node.cpp", "#include <core/GamePlay.h>", "engine may include only engine ("},
        WrongInclude{"engine/Node.cpp", "#include <SDL2/SDL.h>", "engine may include only engine ("},
        WrongInclude{"engine/Node.cpp", "#include \"engine/sdl/Window.h\"", "engine may include only engine ("},
        WrongInclude{"engine/sdl/Text.cpp", "#include \"services/Localization.h\"", "engine/sdl may include only"},
        WrongInclude{"economy/Bank.cpp", "#include <SDL.h>", "economy may include only"},
        WrongInclude{"prizes/Wheel.cpp", "#include \"SDL_mixer.h\"", "prizes may include only"},
        WrongInclude{"core/GamePlay.cpp", "#include \"scene/Windows.h\"", "core may include only"},
        WrongInclude{"navigation/Menu.cpp", "#include \"engine/sdl/Window.h\"", "navigation may include only"},
        WrongInclude{"scene/Windows.cpp", "#include \"engine/sdl/Window.h\"", "scene may include only"},
        WrongInclude{"scene/Windows.cpp", "#include \"app/Program.h\"", "scene may include only"},
        WrongInclude{"services/Ads.cpp", "#include \"platform/AdsHeader.h\"", "services may include only"},
        WrongInclude{"services/Ads.cpp", "#include \"tools/react/ReactVar.h\"", "services may include only"},
        WrongInclude{"tools/tween/Tween.cpp", "#include \"engine/Input.h\"", "tools/tween may include only"},
        WrongInclude{"tools/react/ReactVar.h", "#include \"tools/tween/Tween.h\"", "tools/react may include only"},
        WrongInclude{"tools/react/ReactVar.h", "#include \"core/GamePlay.h\"", "tools/react may include only"},
        WrongInclude{"app/Program.cpp", "#include <SDL.h>", "app may include only"},
        WrongInclude{"app/Program.cpp", "#include \"Program.h\"", "a header of no layer"}));

// The message names the file without a line number, since the fault lies in the folder and not in
// an include. The include itself adds no second violation.
TEST(Layering, AFolderWithoutARuleIsReported) {
    testsupport::TempDir dir("kariera-layering");
    const std::filesystem::path src = WriteTree(dir, {{"widgets/Panel.h", "#include \"engine/Math.h\"\n"}});
    const TreeReport report = CheckTree(src);
    ASSERT_EQ(report.violations.size(), 1u) << Joined(report.violations);
    EXPECT_EQ(report.violations.front().rfind("src/widgets/Panel.h: its folder has no layer rule", 0), 0u)
        << report.violations.front();
}

}  // namespace
