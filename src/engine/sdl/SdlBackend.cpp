#include "engine/sdl/SdlBackend.h"

#include "engine/sdl/GameWindow.h"
#include "engine/sdl/OffscreenRenderer.h"

#include <SDL.h>

#include <memory>
#include <string_view>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

namespace engine::sdl {

namespace {

bool g_displayKept = false;  // DisplayAvailable left video started

// Whether SDL can open `driver` (null: SDL's own choice, as SDL_VIDEODRIVER says) with a display.
// When it can, video stays started for the window, which then does not pay for a second start.
bool OpensDisplay(const char* driver) {
    if (driver) SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (driver) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) return false;
    if (SDL_GetNumVideoDisplays() > 0) {
        g_displayKept = true;
        return true;
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
}

// The Wayland client library prints an error line of its own when it has no runtime directory to
// look in; without one (and without an absolute WAYLAND_DISPLAY) no compositor can be reached.
bool WaylandReachable() {
    const char* runtime = SDL_getenv("XDG_RUNTIME_DIR");
    const char* display = SDL_getenv("WAYLAND_DISPLAY");
    return (runtime && *runtime) || (display && display[0] == '/');
}

}  // namespace

const char* Unavailable() { return nullptr; }

bool DisplayAvailable() {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return SDL_GetNumVideoDisplays() > 0;
    if (const char* requested = SDL_getenv("SDL_VIDEODRIVER"); requested && *requested) return OpensDisplay(nullptr);
    // SDL 2.26 falls back to its offscreen and dummy drivers when no display answers: only the
    // drivers of a real display count here.
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string_view driver = SDL_GetVideoDriver(i);
        // "evdev" is the dummy driver with console input: no display either.
        if (driver == "offscreen" || driver == "dummy" || driver == "evdev" ||
            (driver == "wayland" && !WaylandReachable())) {
            continue;
        }
        if (OpensDisplay(SDL_GetVideoDriver(i))) return true;
    }
    return false;
}

void ReleaseDisplay() {
    if (!g_displayKept) return;
    g_displayKept = false;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int RunWindow(engine::Scene& scene, const WindowOptions& options, const std::function<void()>& beforeFrame) {
#ifdef __EMSCRIPTEN__
    // The page's window lives as long as the page; the browser's frames use it after this returns.
    auto* window = new GameWindow(scene, options);
    return window->Run(beforeFrame);
#else
    GameWindow window(scene, options);
    return window.Run(beforeFrame);
#endif
}

bool WindowOutlivesRun() {
#ifdef __EMSCRIPTEN__
    return true;
#else
    return false;
#endif
}

#ifdef __EMSCRIPTEN__
// clang-format off
EM_JS(void, kariera_keep_storage, (), {
    if (Module.kariera_persist) Module.kariera_persist();
});
// clang-format on

void KeepStorage() { kariera_keep_storage(); }
#else
void KeepStorage() {}
#endif

bool RenderToPng(engine::Scene& scene, const std::filesystem::path& assetsDir, const std::filesystem::path& file,
                 std::string& error) {
    // One renderer for the process, so that labels and sprites stay cached between screenshots.
    static std::unique_ptr<OffscreenRenderer> renderer;
    static std::filesystem::path rendererAssets;
    if (!renderer || rendererAssets != assetsDir) {
        renderer = std::make_unique<OffscreenRenderer>(assetsDir);
        rendererAssets = assetsDir;
    }
    if (!renderer->ok()) {
        error = renderer->error();
        return false;
    }
    renderer->Render(scene, true);
    return renderer->SavePng(file, error);
}

}  // namespace engine::sdl
