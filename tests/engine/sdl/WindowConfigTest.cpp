/*
 * Checks that the window's size survives a save and a load, and that a missing or malformed file
 * gives the default of 540 x 960 instead of an error.
 */
#include "engine/sdl/WindowConfig.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using engine::sdl::WindowConfig;

TEST(WindowConfig, RemembersTheSizeAndIgnoresOddFiles) {
    const fs::path dir = fs::temp_directory_path() / ("kariera-window-config-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    // Neither this folder nor its parent exists yet, so the load must cope with that and Save must
    // create both.
    const fs::path nested = dir / "kariera";

    EXPECT_EQ(WindowConfig::Load(nested).width, 540) << "no file: the default";
    std::string error;
    ASSERT_TRUE((WindowConfig{720, 1280}).Save(nested, error)) << error;
    const WindowConfig loaded = WindowConfig::Load(nested);
    EXPECT_EQ(loaded.width, 720);
    EXPECT_EQ(loaded.height, 1280);
    EXPECT_FALSE(fs::exists(nested / "window.ini.tmp"));

    struct Case {
        const char* content;
        int width;
        int height;
    };
    // The two numbers stand or fall together: a valid height of 600 is dropped along with a width
    // of 99999, -5 or "80x", and a width of 800 without a height is dropped too. Windows line ends
    // are accepted.
    for (const Case& c : {Case{"width=800\r\nheight=600\r\n", 800, 600}, Case{"width=99999\nheight=600\n", 540, 960},
                          Case{"width=-5\nheight=600\n", 540, 960}, Case{"width=800\n", 540, 960},
                          Case{"width=80x\nheight=600\n", 540, 960}, Case{"\x01\x02garbage", 540, 960}}) {
        std::ofstream(nested / WindowConfig::kFileName, std::ios::trunc) << c.content;
        const WindowConfig config = WindowConfig::Load(nested);
        EXPECT_EQ(config.width, c.width) << c.content;
        EXPECT_EQ(config.height, c.height) << c.content;
    }
    fs::remove_all(dir);
}

}  // namespace
