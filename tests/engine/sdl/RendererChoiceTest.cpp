/*
 * Checks how the renderer is chosen: by recognising software rasterisers from a driver's name, by
 * parsing the player's setting, and by ChooseRenderer, which lets the KARIERA_RENDERER variable
 * win over its own judgement. The choice carries a reason in words, and the tests check that text
 * as well as the kind.
 */
#include "engine/sdl/RendererChoice.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

namespace {

using engine::sdl::RendererKind;

TEST(RendererChoice, SoftwareRasterisersAreKnownByTheirNames) {
    struct Case {
        const char* name;
        bool software;
    };
    // The Radeon line contains "LLVM 15.0.6" just as the llvmpipe line does, yet is hardware.
    // Matching on "LLVM" would therefore send a real graphics card to software; the rasteriser's
    // own name has to decide. An empty name counts as hardware.
    const Case cases[] = {
        {"opengl llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"opengles2 Gallium 0.4 on SOFTPIPE", true},
        {"opengl Software Rasterizer swrast", true},
        {"software", true},
        {"opengl AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)", false},
        {"opengl NVIDIA GeForce GTX 1650/PCIe/SSE2", false},
        {"opengl Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::sdl::NamesSoftwareRasteriser(c.name), c.software) << c.name;
}

TEST(RendererChoice, ThePlayersSettingIsReadStrictly) {
    std::string error;
    EXPECT_EQ(engine::sdl::ParseRendererSetting("software", error), RendererKind::Software);
    EXPECT_EQ(engine::sdl::ParseRendererSetting("accelerated", error), RendererKind::Accelerated);
    EXPECT_TRUE(error.empty());
    EXPECT_FALSE(engine::sdl::ParseRendererSetting(nullptr, error));
    EXPECT_FALSE(engine::sdl::ParseRendererSetting("", error));
    EXPECT_TRUE(error.empty()) << "unset is no mistake";
    EXPECT_FALSE(engine::sdl::ParseRendererSetting("gpu", error));
    EXPECT_NE(error.find("'gpu'"), std::string::npos) << error;
}

TEST(RendererChoice, TheSettingWinsAndWithoutADisplayItIsSoftware) {
    // Video is started before the choices and stopped after them, and the variable is removed
    // before the third call, because the environment belongs to the whole process and would
    // otherwise still force the result.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();  // the suite runs on the offscreen driver
    ::setenv("KARIERA_RENDERER", "accelerated", 1);
    const engine::sdl::RendererChoice forced = engine::sdl::ChooseRenderer({});
    ::setenv("KARIERA_RENDERER", "fast", 1);
    const engine::sdl::RendererChoice wrong = engine::sdl::ChooseRenderer({});
    ::unsetenv("KARIERA_RENDERER");
    const engine::sdl::RendererChoice automatic = engine::sdl::ChooseRenderer({});
    SDL_QuitSubSystem(SDL_INIT_VIDEO);

    EXPECT_EQ(forced.kind, RendererKind::Accelerated);
    EXPECT_NE(forced.why.find("KARIERA_RENDERER"), std::string::npos);
    EXPECT_EQ(wrong.kind, RendererKind::Software);
    EXPECT_NE(wrong.why.find("'fast'"), std::string::npos) << "a wrong value is told, then ignored";
    EXPECT_EQ(automatic.kind, RendererKind::Software);
    EXPECT_EQ(automatic.why, "no display to draw on");
}

}  // namespace
