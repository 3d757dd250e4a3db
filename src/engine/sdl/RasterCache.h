#pragma once
// SVG pictures rasterised at a size in pixels, kept on disk so that a later start reads them back
// instead of rasterising them again. An entry is keyed by the SVG text itself (two 64-bit hashes
// of it and its length) and the pixel size, which is the drawn size times the display's scale: a
// changed file, another size or another scale is a new entry, and a stale one is never read. The
// files are raw RGBA under the cache directory ($XDG_CACHE_HOME/kariera/svg), written whole or not
// at all; one that is short, foreign or unreadable is rasterised again and rewritten. Without a
// directory every picture is rasterised, as before.

#include "engine/sdl/Texture.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine::sdl {

class RasterCache {
public:
    /// `directory` empty: no disk cache.
    explicit RasterCache(std::filesystem::path directory);

    /// `svg` (SVG text) at `width` x `height` pixels, from the disk when it is there; null when the
    /// text cannot be rasterised or does not give its size (SvgGivesItsSize).
    [[nodiscard]] SurfacePtr Rasterize(std::string_view svg, int width, int height);
    /// The same for an SVG file; null when it cannot be read.
    [[nodiscard]] SurfacePtr RasterizeFile(const std::filesystem::path& file, int width, int height);

    /// How many pictures were rasterised (not read back from the disk) by this object.
    [[nodiscard]] std::uint64_t rasterized() const noexcept { return rasterized_; }
    [[nodiscard]] const std::filesystem::path& directory() const noexcept { return directory_; }

    /// The file an entry lives in (for tests).
    [[nodiscard]] std::filesystem::path EntryFile(std::string_view svg, int width, int height) const;

private:
    [[nodiscard]] SurfacePtr Read(const std::filesystem::path& file, int width, int height) const;
    void Write(const std::filesystem::path& file, SDL_Surface* surface) const;

    std::filesystem::path directory_;
    std::uint64_t rasterized_ = 0;
};

}  // namespace engine::sdl
