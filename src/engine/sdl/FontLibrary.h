#pragma once
// The fonts of the labels: DejaVu Sans (regular and bold) found through fontconfig, each pixel size
// and style opened once and kept for the life of the library. When no font can be found, every
// lookup gives null and one error line says why; labels are then not drawn, nothing crashes.
// Loading fontconfig's configuration costs a start tens of milliseconds, so the files it found are
// remembered in the cache directory (when there is one) and used as long as both still exist.

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace engine::sdl {

class FontLibrary {
public:
    /// `cacheDir` (may be empty) remembers the font files between runs.
    explicit FontLibrary(const std::filesystem::path& cacheDir = {});
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// The font of `pixelSize` (clamped to 1..512) and style, or null when no font file exists.
    [[nodiscard]] TTF_Font* Get(int pixelSize, bool bold, bool italic);

    /// The file fontconfig gives for a pattern such as "DejaVu Sans:bold", or empty.
    [[nodiscard]] static std::string FindFontFile(const std::string& pattern);
    /// The same for several patterns, with fontconfig's configuration loaded once for all of them.
    [[nodiscard]] static std::vector<std::string> FindFontFiles(const std::vector<std::string>& patterns);

private:
    std::string regularFile_;
    std::string boldFile_;
    std::map<std::tuple<int, bool, bool>, TTF_Font*> fonts_;
    bool reportedMissing_ = false;
};

}  // namespace engine::sdl
