/*
 * Decides between SDL's software and accelerated renderers, trying the cheap answers first: the
 * environment setting, the video driver, the lack of any GPU device, then the answer remembered
 * from an earlier run. Only when none of these settles it does a hidden window ask the accelerated
 * renderer for its name. That result is stored with a key describing the machine's setup, and a
 * stored answer counts only while the key is still the same. Each way out carries a reason for the
 * log.
 */
#include "engine/sdl/RendererChoice.h"

#include "engine/WholeFile.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <system_error>
#include <vector>

namespace engine::sdl {

namespace {

constexpr const char* kCacheFile = "renderer.txt";
constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER, without including the GL headers

// The lambda takes unsigned char because std::tolower is undefined for negative values other than
// EOF.
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// An unset variable reads as empty, since a std::string must not be made from a null pointer;
// ProbeKey therefore sees unset and empty as the same.
std::string Environment(const char* name) {
    const char* value = SDL_getenv(name);
    return value ? value : "";
}

/// The GPU device nodes of the machine: Mesa's render nodes and the proprietary NVIDIA driver's.
std::vector<std::string> GpuDevices() {
    std::vector<std::string> devices;
    std::error_code ec;
    for (const char* folder : {"/dev/dri", "/dev"}) {
        // The error_code forms do not throw for a folder that is missing or unreadable: the loop
        // just ends. /dev/dri/renderD128 and /dev/nvidia0 count as devices, /dev/dri/card0 and
        // /dev/nvidiactl do not.
        for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            const bool gpu = std::string_view(folder) == "/dev/dri" ? name.starts_with("renderD")
                                                                    : name.starts_with("nvidia") && name != "nvidiactl";
            if (gpu) devices.push_back(it->path().string());
        }
        ec.clear();
    }
    // Directory order is unspecified; sorting gives the same devices the same key on every run.
    std::sort(devices.begin(), devices.end());
    return devices;
}

/// What the probe's answer depends on: the video driver, the display, the settings that make Mesa
/// draw in software, and the GPU devices present.
std::string ProbeKey(const std::vector<std::string>& devices) {
    const char* driver = SDL_GetCurrentVideoDriver();
    std::string key = driver ? driver : "";
    // Each name goes in with its value, so a value that moves from one variable to another changes
    // the key.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "LIBGL_ALWAYS_SOFTWARE", "GALLIUM_DRIVER",
                             "MESA_LOADER_DRIVER_OVERRIDE", "__GLX_VENDOR_LIBRARY_NAME"}) {
        key += ' ';
        key += name;
        key += '=';
        key += Environment(name);
    }
    for (const std::string& device : devices) key += ' ' + device;
    return key;
}

/// The accelerated renderer's name ("opengl" followed by the GL renderer string) from a hidden
/// window that is never mapped; nothing when SDL has no accelerated renderer here.
std::optional<std::string> ProbeAccelerated() {
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window) return std::nullopt;
    std::optional<std::string> name;
    if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer, &info);
        name = info.name ? info.name : "";
        using GetString = const unsigned char* (*)(unsigned);
        // Also true for SDL's "opengles2". Creating the renderer made its GL context current,
        // which glGetString needs.
        if (name->starts_with("opengl")) {
            if (auto* getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"))) {
                if (const unsigned char* gl = getString(kGlRenderer))
                    *name += std::string(" ") + reinterpret_cast<const char*>(gl);
            }
        }
        // The GL string belongs to the context, so it has been copied into the name before the
        // renderer goes; the window goes last, as the renderer draws on it.
        SDL_DestroyRenderer(renderer);
    }
    SDL_DestroyWindow(window);
    return name;
}

std::optional<RendererChoice> ReadCached(const std::filesystem::path& file, const std::string& key) {
    std::ifstream in(file);
    std::string storedKey;
    std::string kind;
    std::string why;
    // The three lines are the key, the kind and the reason. A missing or short file fails at the
    // first line it lacks, and the caller probes again.
    if (!std::getline(in, storedKey) || !std::getline(in, kind) || !std::getline(in, why) || storedKey != key) {
        return std::nullopt;
    }
    if (kind == "software") return RendererChoice{RendererKind::Software, why + " (remembered)"};
    if (kind == "accelerated") return RendererChoice{RendererKind::Accelerated, why + " (remembered)"};
    return std::nullopt;
}

}  // namespace

// The match is exact: "Software" with a capital gives nothing and sets the error.
std::optional<RendererKind> ParseRendererSetting(const char* value, std::string& error) {
    error.clear();
    if (!value || !*value) return std::nullopt;
    const std::string_view text = value;
    if (text == "software") return RendererKind::Software;
    if (text == "accelerated") return RendererKind::Accelerated;
    error = "KARIERA_RENDERER is '" + std::string(text) + "'; it may be software or accelerated";
    return std::nullopt;
}

// Works in a fixed buffer, so it allocates nothing and can be noexcept; only the first 256
// characters are looked at. "software" must be the whole name, while the Mesa names may stand
// anywhere, as in "opengl llvmpipe".
bool NamesSoftwareRasteriser(std::string_view name) noexcept {
    std::array<char, 256> lower{};
    const std::size_t n = std::min(name.size(), lower.size());
    for (std::size_t i = 0; i < n; ++i) lower[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
    const std::string_view text(lower.data(), n);
    return text == "software" || text.find("llvmpipe") != std::string_view::npos ||
           text.find("softpipe") != std::string_view::npos || text.find("swrast") != std::string_view::npos;
}

RendererChoice ChooseRenderer(const std::filesystem::path& cacheDir) {
    std::string error;
    // A forced choice returns before the cache is touched, so the remembered answer is still there
    // once the variable is unset.
    if (const auto forced = ParseRendererSetting(SDL_getenv("KARIERA_RENDERER"), error)) {
        return {*forced, "forced by KARIERA_RENDERER"};
    }
    const std::string driver = Lower(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "");
    const std::string prefix = error.empty() ? "" : error + "; ";
    if (driver == "offscreen" || driver == "dummy") return {RendererKind::Software, prefix + "no display to draw on"};
    // A page draws through WebGL, which the browser runs on its GPU or its own rasteriser; the
    // software renderer would copy every frame's pixels to the canvas.
    if (driver == "emscripten") return {RendererKind::Accelerated, prefix + "the browser's WebGL"};

    const std::vector<std::string> devices = GpuDevices();
    if (devices.empty())
        return {RendererKind::Software, prefix + "no GPU device: OpenGL would be a software rasteriser"};

    const std::string key = ProbeKey(devices);
    // An empty directory must give an empty path here: joined with the file name it would point
    // into the working directory.
    const std::filesystem::path file = cacheDir.empty() ? std::filesystem::path() : cacheDir / kCacheFile;
    if (!file.empty()) {
        if (auto cached = ReadCached(file, key)) return *cached;
    }
    RendererChoice choice;
    if (const auto name = ProbeAccelerated()) {
        const bool software = NamesSoftwareRasteriser(*name);
        choice = {software ? RendererKind::Software : RendererKind::Accelerated,
                  "the accelerated renderer is " + *name};
    } else {
        choice = {RendererKind::Software, "SDL has no accelerated renderer here"};
    }
    // Stored in the order ReadCached expects. A failed probe is stored too, so it is not repeated
    // until the key changes.
    if (!file.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(cacheDir, ec);
        (void)WriteWholeFile(file, key + '\n' + (choice.kind == RendererKind::Software ? "software" : "accelerated") +
                                       '\n' + choice.why + '\n');
    }
    // Added only after the file is written, so that a complaint about this run's setting is not
    // remembered for later ones.
    choice.why = prefix + choice.why;
    return choice;
}

}  // namespace engine::sdl
