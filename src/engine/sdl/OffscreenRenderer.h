#pragma once
// Draws a scene into a 540 x 960 picture with SDL's software renderer on a memory surface: no
// window, no display, no GPU, so screenshots work on CI. One renderer keeps its label and sprite
// caches across frames; a frame whose drawing would equal the last one is not drawn again.
// Includes no SDL header, so tests and the program can use it.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Scene;
class Text;
}  // namespace engine

namespace engine::sdl {

/// RGBA8 pixels, row by row from the top.
struct Pixmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    [[nodiscard]] const std::uint8_t* at(int x, int y) const noexcept {
        return rgba.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 4;
    }
};

class OffscreenRenderer {
public:
    explicit OffscreenRenderer(const std::filesystem::path& assetsDir);
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    /// False (with error()) when SDL could not make the surface or renderer.
    [[nodiscard]] bool ok() const noexcept;
    [[nodiscard]] const std::string& error() const noexcept { return error_; }

    /// Prepares the scene's current frame and draws what differs from the last one drawn, or the
    /// whole frame when `force`. Returns whether it drew. The scene is walked even when the
    /// DrawSerial says nothing changed since the last frame (a window would skip that walk); a frame
    /// that comes out different then is an uncounted change: logged, and the program stops, so that
    /// no screen test passes over it (see AbortOnUncountedChange).
    bool Render(Scene& scene, bool force = false);
    /// Whether an uncounted change stops the program (the default) or is only logged, as for the
    /// player's own screenshots.
    void AbortOnUncountedChange(bool abort) noexcept { abortOnUncounted_ = abort; }
    /// The last drawn frame.
    [[nodiscard]] Pixmap Pixels() const;
    /// Writes the last drawn frame as PNG. Returns false with `error` set on failure.
    bool SavePng(const std::filesystem::path& file, std::string& error) const;

    /// How many labels were rendered to textures so far (cache misses).
    [[nodiscard]] std::uint64_t labelRenders() const noexcept;
    /// The shown text of each line of `text` as last drawn, the size it was drawn at (of its
    /// laid-out size) and the size of its text in canvas units; no lines when it was not drawn.
    struct DrawnLabel {
        std::vector<std::string> lines;
        float textScale = 1.0f;
        float width = 0.0f;
        float height = 0.0f;
    };
    [[nodiscard]] DrawnLabel Drawn(const Text& text) const;
    /// How many quads the last prepared frame has.
    [[nodiscard]] std::size_t quadCount() const noexcept;

    /// Reads a PNG file (for checking screenshots).
    [[nodiscard]] static std::optional<Pixmap> ReadPng(const std::filesystem::path& file);

private:
    struct State;
    std::unique_ptr<State> state_;
    std::string error_;
    bool abortOnUncounted_ = true;
};

}  // namespace engine::sdl
