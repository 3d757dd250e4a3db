#pragma once
// Pictures as textures: SVG files rasterised at the size they are drawn (IMG_LoadSizedSVG_RW), PNG
// files at their own size, both by path relative to the assets directory and cached by (path,
// size). A missing or broken file logs one error (once per path) and draws as a placeholder, a
// magenta box with a cross. A few built-in shapes (the check box and its mark, rounded blocks) are
// made the same way from SVG text of our own.

#include "engine/sdl/RasterCache.h"
#include "engine/sdl/Texture.h"

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace engine::sdl {

class SpriteCache {
public:
    enum class Shape { Placeholder, CheckBox, CheckMark, RoundedBlock };

    /// `cacheDir` (may be empty) keeps the rasterised SVGs between runs (see RasterCache).
    explicit SpriteCache(std::filesystem::path assetsDir, std::filesystem::path cacheDir = {})
        : assetsDir_(std::move(assetsDir)), rasters_(std::move(cacheDir)) {}

    /// The picture at `path` drawn `width` x `height` pixels (PNG: its own size), or the placeholder.
    const Texture& Get(SDL_Renderer* renderer, const std::string& path, int width, int height);
    /// A built-in shape at the size; `radius` (pixels) is for RoundedBlock.
    const Texture& GetShape(SDL_Renderer* renderer, Shape shape, int width, int height, int radius = 0);
    /// Lets go of rasterisations that were not drawn for a while.
    void EndFrame();
    void Clear() noexcept { textures_.clear(); }

    [[nodiscard]] bool failed(const std::string& path) const { return failed_.count(path) != 0; }
    /// How many SVGs (files and shapes) were rasterised rather than found in the disk cache.
    [[nodiscard]] std::uint64_t rasterized() const noexcept { return rasters_.rasterized(); }

private:
    struct Entry {
        Texture texture;
        std::uint64_t lastUsed = 0;
    };
    using Sizes = std::map<std::pair<int, int>, Entry>;

    const Texture& Store(Sizes& sizes, std::pair<int, int> size, SDL_Surface* surface);
    SDL_Surface* LoadFile(const std::string& path, int width, int height);
    const Texture& Placeholder(SDL_Renderer* renderer, int width, int height);

    std::filesystem::path assetsDir_;
    RasterCache rasters_;
    std::map<std::string, Sizes, std::less<>> textures_;  // by path (or shape name), then size
    std::map<std::string, std::string> svgSources_;       // file contents by path, read once
    std::set<std::string> failed_;
    SDL_Renderer* renderer_ = nullptr;
    std::uint64_t frame_ = 0;
};

}  // namespace engine::sdl
