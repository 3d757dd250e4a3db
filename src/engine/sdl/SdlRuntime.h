#pragma once
// What every part of the SDL backend shares for the life of the process: SDL_ttf and SDL_image
// started once, and the one font library (each font opened once, whichever renderer draws).

#include <filesystem>

namespace engine::sdl {

class FontLibrary;

class SdlRuntime {
public:
    /// Starts SDL_ttf and SDL_image (PNG) if not yet started; safe to call often.
    static void EnsureLibraries();
    /// Where the font library remembers its files; takes effect when Fonts is first called.
    static void UseCacheDirectory(const std::filesystem::path& directory);
    [[nodiscard]] static FontLibrary& Fonts();
};

}  // namespace engine::sdl
