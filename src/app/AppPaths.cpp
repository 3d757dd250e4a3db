/*
 * Resolves the game's directories from environment variables, the running program's location and
 * paths fixed at build time. The data, config and cache lookups share one helper that only joins
 * paths and never looks at the disk, so what they return may not exist yet. The assets lookup does
 * test the disk and takes the first candidate that passes. Failure comes back as null or false,
 * with a message where the caller hands in a string for it.
 */
#include "app/AppPaths.h"

#include "app/MessageText.h"

#include <cstdlib>
#include <system_error>

#ifndef KARIERA_SOURCE_ASSETS
#error "KARIERA_SOURCE_ASSETS must name the source tree's assets directory"
#endif
#ifndef KARIERA_ASSETS_FROM_BINDIR
#error "KARIERA_ASSETS_FROM_BINDIR must give the installed assets' path relative to the program's folder"
#endif

namespace app {
namespace {

// An environment variable that holds an absolute path (relative ones are ignored, as XDG says).
std::optional<std::filesystem::path> AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to an empty string counts as unset, so the caller goes on to its next choice.
    if (!value || !*value) return std::nullopt;
    std::filesystem::path path(value);
    if (!path.is_absolute()) return std::nullopt;
    return path;
}

// $VARIABLE/kariera, else $HOME/<fallback>/kariera.
std::optional<std::filesystem::path> XdgDirectory(const char* variable, const char* fallback) {
    if (auto base = AbsoluteFromEnvironment(variable)) return *base / "kariera";
    // With HOME=/home/u and the fallback .local/share this gives /home/u/.local/share/kariera.
    if (auto home = AbsoluteFromEnvironment("HOME")) return *home / fallback / "kariera";
    return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> AppPaths::DataDirectory(const std::optional<std::filesystem::path>& override,
                                                             std::string& error) {
    // Taken as given: it may be relative, and no kariera folder is appended.
    if (override) return *override;
    if (auto dir = XdgDirectory("XDG_DATA_HOME", ".local/share")) return dir;
    error = "no data directory: set XDG_DATA_HOME or HOME, or pass --data-dir DIR";
    return std::nullopt;
}

std::optional<std::filesystem::path> AppPaths::ConfigDirectory() { return XdgDirectory("XDG_CONFIG_HOME", ".config"); }

std::optional<std::filesystem::path> AppPaths::CacheDirectory() { return XdgDirectory("XDG_CACHE_HOME", ".cache"); }

std::optional<std::filesystem::path> AppPaths::AssetsDirectory(std::string& error) {
    std::error_code ec;
    // A value that is set but names no directory ends the search with an error, so a mistyped path
    // can't quietly load other assets.
    if (const char* value = std::getenv("KARIERA_ASSETS"); value && *value) {
        const std::filesystem::path path(value);
        if (std::filesystem::is_directory(path, ec)) return path;
        error = "KARIERA_ASSETS is " + Quoted(path.string()) + ", which is not a directory";
        return std::nullopt;
    }
    // Linux names the running program's file here, wherever it was started from and however.
    std::error_code unknown;
    // The result goes into its own error code because the is_directory calls overwrite ec, and the
    // message at the end still has to know whether this path was read.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", unknown);
    if (!unknown) {
        if (auto installed = AssetsBeside(program)) return installed;
    }
    const std::filesystem::path source(KARIERA_SOURCE_ASSETS);
    if (std::filesystem::is_directory(source, ec)) return source;
    const std::filesystem::path beside = unknown
                                             ? std::filesystem::path("<program folder>") / KARIERA_ASSETS_FROM_BINDIR
                                             : (program.parent_path() / KARIERA_ASSETS_FROM_BINDIR).lexically_normal();
    error = "no assets found in " + beside.string() + " or " + source.string() +
            " (set KARIERA_ASSETS to the assets directory)";
    return std::nullopt;
}

std::optional<std::filesystem::path> AppPaths::AssetsBeside(const std::filesystem::path& program) {
    std::error_code ec;
    // Worked out on the text alone: /usr/bin/kariera with ../share/kariera gives
    // /usr/share/kariera.
    const std::filesystem::path assets = (program.parent_path() / KARIERA_ASSETS_FROM_BINDIR).lexically_normal();
    if (!std::filesystem::is_directory(assets / "lang", ec)) return std::nullopt;
    return assets;
}

bool AppPaths::CreateDirectory(const std::filesystem::path& directory, std::string& error) {
    std::error_code ec;
    if (std::filesystem::is_directory(directory, ec)) return true;
    std::filesystem::create_directories(directory, ec);
    // The system's reason is used when creation itself failed.
    if (ec || !std::filesystem::is_directory(directory, ec)) {
        error =
            "cannot create directory " + Quoted(directory.string()) + ": " + (ec ? ec.message() : "not a directory");
        return false;
    }
    return true;
}

}  // namespace app
