/*
 * Follows the font library's list of found files through its life: written on the first lookup,
 * trusted while its files exist, replaced when one is gone. Each stage makes a new library on the
 * same folder and asks a font for its style name, which shows the file behind it.
 */
#include "engine/sdl/FontLibrary.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using engine::sdl::FontLibrary;

// A missing font or style gives an empty string, so the comparison fails instead of a string being
// built from null.
std::string FaceStyle(TTF_Font* font) {
    const char* style = font ? TTF_FontFaceStyleName(font) : nullptr;
    return style ? style : "";
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(FontLibrary, TheFilesFoundAreRememberedAndUsedWhileTheyExist) {
    // Results come in the order asked: regular first, then bold, with an empty path for one not
    // found.
    const std::vector<std::string> found = FontLibrary::FindFontFiles({"DejaVu Sans", "DejaVu Sans:bold"});
    if (found[0].empty() || found[1].empty()) GTEST_SKIP() << "DejaVu Sans is not installed";
    const testsupport::TempDir dir("kariera-fonts");
    const fs::path remembered = dir / "fonts.txt";
    {
        FontLibrary fonts(dir.path());
        EXPECT_EQ(FaceStyle(fonts.Get(20, false, false)), "Book");
        EXPECT_EQ(ReadAll(remembered), found[0] + "\n" + found[1] + "\n");
    }
    // What the file says is used without asking fontconfig: here the two the other way round.
    std::ofstream(remembered, std::ios::trunc) << found[1] << "\n" << found[0] << "\n";
    {
        FontLibrary fonts(dir.path());
        EXPECT_EQ(FaceStyle(fonts.Get(20, false, false)), "Bold");
        EXPECT_EQ(FaceStyle(fonts.Get(20, true, false)), "Book");
    }
    // A file naming fonts that are gone is looked up again and rewritten.
    std::ofstream(remembered, std::ios::trunc) << (dir.path() / "gone.ttf").string() << "\n" << found[0] << "\n";
    // One missing file is enough to look up both, though the second line names a font that exists.
    FontLibrary fonts(dir.path());
    EXPECT_EQ(FaceStyle(fonts.Get(20, false, false)), "Book");
    EXPECT_EQ(ReadAll(remembered), found[0] + "\n" + found[1] + "\n");
}

}  // namespace
