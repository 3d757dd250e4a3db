#pragma once
// The window's remembered size: a two-line file ("width=…", "height=…") in the configuration
// directory, read at start and written at exit. A missing, unreadable or odd file gives the
// default portrait size; writing goes through a temporary file, so a crash never leaves half a file.

#include <filesystem>
#include <string>

namespace engine::sdl {

struct WindowConfig {
    static constexpr int kMinSide = 200;
    static constexpr int kMaxSide = 16384;
    static constexpr const char* kFileName = "window.ini";

    int width = 540;
    int height = 960;

    /// The configuration in `directory`, or the default when there is none or it is unusable.
    [[nodiscard]] static WindowConfig Load(const std::filesystem::path& directory);
    /// Writes it to `directory` (created if needed). Returns false with `error` set on failure.
    bool Save(const std::filesystem::path& directory, std::string& error) const;
};

}  // namespace engine::sdl
