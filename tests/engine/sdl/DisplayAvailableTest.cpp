/*
 * Checks that a display is reported with SDL's offscreen driver and not when the environment
 * offers none. Environment variables are shared by the whole process, so scoped objects change
 * them and put them back, even when the test leaves early through a skip.
 */
#include "engine/sdl/SdlBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace {

/// Sets or removes an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied at once, since the setenv or unsetenv below may invalidate the pointer getenv
        // returned.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    // No value means the variable was unset, which the destructor must restore differently from
    // one set to an empty string.
    std::optional<std::string> old_;
};

TEST(DisplayAvailable, FalseWithoutAnyDisplayTrueWithTheOffscreenDriver) {
    {
        const ScopedEnv driver("SDL_VIDEODRIVER", "offscreen");
        EXPECT_TRUE(engine::sdl::DisplayAvailable());
        engine::sdl::ReleaseDisplay();
    }
    std::error_code ec;
    if (std::filesystem::exists("/dev/dri", ec)) GTEST_SKIP() << "a console display (KMS) may be usable here";
    const ScopedEnv x11("DISPLAY", nullptr);
    const ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    // SDL_VIDEODRIVER unset, or set but empty: it names no driver either way.
    for (const char* value : {static_cast<const char*>(nullptr), ""}) {
        SCOPED_TRACE(value ? "empty" : "unset");
        const ScopedEnv driver("SDL_VIDEODRIVER", value);
        EXPECT_FALSE(engine::sdl::DisplayAvailable());
        engine::sdl::ReleaseDisplay();
    }
}

}  // namespace
