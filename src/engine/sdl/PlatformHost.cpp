/*
 * Opens addresses and reports the first frame in one of two ways chosen at compile time: under
 * Emscripten through JavaScript functions of the page, elsewhere through SDL, where the
 * first-frame report does nothing.
 */
#include "engine/sdl/PlatformHost.h"

#include "engine/Log.h"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

namespace engine::sdl {

#ifdef __EMSCRIPTEN__

// clang-format off
EM_JS(void, kariera_open_tab, (const char* url), {
    const opened = window.open(UTF8ToString(url), '_blank', 'noopener');
    if (Module.onOpenUrl) Module.onOpenUrl(UTF8ToString(url), !!opened);
});
// The hook is optional: a page that sets no onFirstFrame gets no call.
EM_JS(void, kariera_first_frame, (), {
    if (Module.onFirstFrame) Module.onFirstFrame();
});
// clang-format on

void PlatformHost::OpenURL(const std::string& url) { kariera_open_tab(url.c_str()); }

bool PlatformHost::MayHold() const { return false; }

void PlatformHost::FirstFrameShown() { kariera_first_frame(); }

#else

void PlatformHost::OpenURL(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("cannot open " + url + ": " + SDL_GetError());
}

bool PlatformHost::MayHold() const { return true; }

void PlatformHost::FirstFrameShown() {}

#endif

}  // namespace engine::sdl
