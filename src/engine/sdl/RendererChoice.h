#pragma once
// Which SDL renderer the window draws with. A GPU draws best through SDL's accelerated (OpenGL)
// renderer; where that renderer is itself a software rasteriser (Mesa's llvmpipe, softpipe or
// swrast: no GPU driver, a virtual X server, CI) SDL's own software renderer is much lighter: a
// third of the memory, a faster start and a fraction of the CPU for the same picture.
//
// The choice is made before the window exists, so that the window is created with the flags of the
// renderer it gets and mapped once. KARIERA_RENDERER=software|accelerated forces either. Without
// one, a machine with no GPU device node at all draws in software at once; otherwise a hidden
// OpenGL window is asked for its renderer's name, and the answer is kept in the cache directory
// (keyed by the video driver, the display and the GPU devices present) so that later starts skip it.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::sdl {

enum class RendererKind { Software, Accelerated };

struct RendererChoice {
    RendererKind kind = RendererKind::Software;
    std::string why;  // for the log line: "forced by KARIERA_RENDERER", "OpenGL is llvmpipe", ...
};

/// The value of KARIERA_RENDERER: nothing when unset or empty; `error` set (and nothing) when it is
/// neither "software" nor "accelerated".
[[nodiscard]] std::optional<RendererKind> ParseRendererSetting(const char* value, std::string& error);

/// Whether an SDL renderer name or an OpenGL renderer string names a software rasteriser.
[[nodiscard]] bool NamesSoftwareRasteriser(std::string_view name) noexcept;

/// Chooses the renderer for a window of the current video driver (SDL video must be started).
/// `cacheDir` (may be empty) keeps the probe's answer between runs.
[[nodiscard]] RendererChoice ChooseRenderer(const std::filesystem::path& cacheDir);

}  // namespace engine::sdl
