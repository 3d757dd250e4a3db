#pragma once
// Where the program finds and keeps its files: the data directory (the saved game,
// settings.sqlite), the config directory (the window's remembered size), the cache directory and the assets directory
// (language files, sprites, sounds). Each is found from the environment as the XDG base directories
// say; the results are plain paths and nothing is created here except by CreateDataDirectory.

#include <filesystem>
#include <optional>
#include <string>

namespace app {

class AppPaths {
public:
    /// `override` if given, else $XDG_DATA_HOME/kariera, else ~/.local/share/kariera. Null (with
    /// `error`) when neither variable gives an absolute directory.
    [[nodiscard]] static std::optional<std::filesystem::path> DataDirectory(
        const std::optional<std::filesystem::path>& override, std::string& error);
    /// $XDG_CONFIG_HOME/kariera, else ~/.config/kariera (null when there is no home either).
    [[nodiscard]] static std::optional<std::filesystem::path> ConfigDirectory();
    /// $XDG_CACHE_HOME/kariera, else ~/.cache/kariera (null when there is no home either): what
    /// can be made again, such as rasterised pictures.
    [[nodiscard]] static std::optional<std::filesystem::path> CacheDirectory();
    /// $KARIERA_ASSETS if set, else AssetsBeside(the running program), else the source tree's
    /// assets/ (a build that has not been installed). Null with `error` otherwise.
    [[nodiscard]] static std::optional<std::filesystem::path> AssetsDirectory(std::string& error);
    /// The installed assets that belong to the program at `program`: <prefix>/share/kariera for
    /// <prefix>/bin/kariera (the install's own layout), whatever the prefix. Null when that directory
    /// holds no language files, as for a program run from its build directory.
    [[nodiscard]] static std::optional<std::filesystem::path> AssetsBeside(const std::filesystem::path& program);
    /// Creates `directory` and its parents when missing. False with `error` when it cannot.
    [[nodiscard]] static bool CreateDirectory(const std::filesystem::path& directory, std::string& error);
};

}  // namespace app
