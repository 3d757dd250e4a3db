#pragma once
// The SDL2 backend of the engine: a real window that draws and plays a scene, and offscreen
// rendering for screenshots. The game never includes SDL; the program (app/) calls these. A build
// without SDL links the stand-ins of engine/sdl/absent/, which open nothing and say why.

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

namespace engine {
class Scene;
}

namespace engine::sdl {

struct WindowOptions {
    bool fullscreen = false;
    bool mute = false;
    std::filesystem::path assetsDir;  // assets/ (sprites, sounds, fonts are looked up below it)
    std::filesystem::path configDir;  // $XDG_CONFIG_HOME/kariera: remembered window size
    std::filesystem::path dataDir;    // screenshots go to dataDir/screenshot/
    std::filesystem::path cacheDir;   // $XDG_CACHE_HOME/kariera: rasterised pictures, the renderer probe
    /// Opens the window, draws one frame, prints "first frame: N ms" (from `startedAt`) and quits.
    bool timeFirstFrame = false;
    std::chrono::steady_clock::time_point startedAt = std::chrono::steady_clock::now();
    /// Told why a Ctrl+S screenshot could not be saved (nothing of it is left behind).
    std::function<void(const std::string& why)> onScreenshotFailed;
};

/// The window's keys, for the program's --help.
inline constexpr const char* kKeyHelp =
    "Keys in the window:\n"
    "  Tab, Shift+Tab  move the focus to the next or previous button, check box or field\n"
    "  arrow keys      move the focus to the nearest button or check box that way\n"
    "  Enter           press the focused button; with none, confirm: the open popup's OK button\n"
    "  Space           press the focused button; with none, take the next step in the office\n"
    "  Escape          cancel: close the open popup (a notice's OK too), or leave the window\n"
    "  Backspace       delete the last character of the field being typed in\n"
    "  Alt+Enter, F11  switch between window and fullscreen\n"
    "  Ctrl+S          save a screenshot under the data directory's screenshot/ folder\n";

/// Null when this program has the SDL backend; in a build without it (KARIERA_BUILD_SDL=OFF, which
/// links engine/sdl/absent/ in its place) the reason there is no window, for the line that says so.
[[nodiscard]] const char* Unavailable();

/// Whether a video display can be opened (false with no X server / Wayland and no offscreen driver).
/// When one can, SDL's video stays started for the window (see ReleaseDisplay).
[[nodiscard]] bool DisplayAvailable();
/// Stops the video that DisplayAvailable left started; the window does this when it closes.
void ReleaseDisplay();

/// Opens the window and plays `scene` until the window closes or Application::Quit; `beforeFrame`
/// runs before every scene step (the program's own per-frame work). Returns the exit status.
int RunWindow(engine::Scene& scene, const WindowOptions& options, const std::function<void()>& beforeFrame = {});

/// True in the browser, where RunWindow returns as soon as the window is open and the browser's
/// animation frames drive it from then on: what the scene uses must then outlive the call.
[[nodiscard]] bool WindowOutlivesRun();

/// Keeps what the data folder holds now: in the browser, copies it to the page's lasting storage
/// (once the running copy ends, another one follows); on the desktop the files are already on the
/// disk, and nothing happens.
void KeepStorage();

/// Draws the current state of `scene` offscreen (software renderer) and writes a 540 x 960 PNG.
/// Returns false with `error` set on failure. One offscreen renderer and its caches serve every call.
bool RenderToPng(engine::Scene& scene, const std::filesystem::path& assetsDir, const std::filesystem::path& file,
                 std::string& error);

}  // namespace engine::sdl
