/*
 * Starts SDL_ttf and SDL_image once per process, on first need, and hands out one font library
 * shared by all callers.
 */
#include "engine/sdl/SdlRuntime.h"

#include "engine/Log.h"
#include "engine/sdl/FontLibrary.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <string>

namespace engine::sdl {

void SdlRuntime::EnsureLibraries() {
    // A failed start is only logged; the flag still becomes true, so later calls do not try again.
    static const bool started = [] {
        if (TTF_Init() != 0) Log::Error(std::string("SDL_ttf did not start: ") + TTF_GetError());
        if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
            Log::Error(std::string("SDL_image has no PNG support: ") + IMG_GetError());
        }
        // SDL keeps its error text in thread-local storage that nothing frees at exit.
        std::atexit([] { SDL_TLSCleanup(); });
        return true;
    }();
    (void)started;
}

namespace {
std::filesystem::path g_cacheDir;
}  // namespace

void SdlRuntime::UseCacheDirectory(const std::filesystem::path& directory) { g_cacheDir = directory; }

FontLibrary& SdlRuntime::Fonts() {
    EnsureLibraries();
    // Constructed on the first call only, so UseCacheDirectory has to run before it; a directory
    // set later is not passed on.
    static FontLibrary fonts(g_cacheDir);
    return fonts;
}

}  // namespace engine::sdl
