#include "app/AppPaths.h"

#include <cstdlib>
#include <system_error>

#ifndef KARIERA_SOURCE_ASSETS
#error "KARIERA_SOURCE_ASSETS must name the source tree's assets directory"
#endif
#ifndef KARIERA_INSTALLED_ASSETS
#error "KARIERA_INSTALLED_ASSETS must name the installed assets directory"
#endif

namespace app {
namespace {

// An environment variable that holds an absolute path (relative ones are ignored, as XDG says).
std::optional<std::filesystem::path> AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    std::filesystem::path path(value);
    if (!path.is_absolute()) return std::nullopt;
    return path;
}

// $VARIABLE/kariera, else $HOME/<fallback>/kariera.
std::optional<std::filesystem::path> XdgDirectory(const char* variable, const char* fallback) {
    if (auto base = AbsoluteFromEnvironment(variable)) return *base / "kariera";
    if (auto home = AbsoluteFromEnvironment("HOME")) return *home / fallback / "kariera";
    return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> AppPaths::DataDirectory(const std::optional<std::filesystem::path>& override,
                                                             std::string& error) {
    if (override) return *override;
    if (auto dir = XdgDirectory("XDG_DATA_HOME", ".local/share")) return dir;
    error = "no data directory: set XDG_DATA_HOME or HOME, or pass --data-dir DIR";
    return std::nullopt;
}

std::optional<std::filesystem::path> AppPaths::ConfigDirectory() { return XdgDirectory("XDG_CONFIG_HOME", ".config"); }

std::optional<std::filesystem::path> AppPaths::AssetsDirectory(std::string& error) {
    std::error_code ec;
    if (const char* value = std::getenv("KARIERA_ASSETS"); value && *value) {
        const std::filesystem::path path(value);
        if (std::filesystem::is_directory(path, ec)) return path;
        error = "KARIERA_ASSETS is '" + path.string() + "', which is not a directory";
        return std::nullopt;
    }
    for (const std::filesystem::path candidate : {KARIERA_SOURCE_ASSETS, KARIERA_INSTALLED_ASSETS}) {
        if (std::filesystem::is_directory(candidate, ec)) return candidate;
    }
    error = std::string("no assets found in ") + KARIERA_SOURCE_ASSETS + " or " + KARIERA_INSTALLED_ASSETS +
            " (set KARIERA_ASSETS to the assets directory)";
    return std::nullopt;
}

bool AppPaths::CreateDirectory(const std::filesystem::path& directory, std::string& error) {
    std::error_code ec;
    if (std::filesystem::is_directory(directory, ec)) return true;
    std::filesystem::create_directories(directory, ec);
    if (ec || !std::filesystem::is_directory(directory, ec)) {
        error = "cannot create directory '" + directory.string() + "': " + (ec ? ec.message() : "not a directory");
        return false;
    }
    return true;
}

}  // namespace app
