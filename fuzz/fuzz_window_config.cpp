// Fuzzes the window-size file: any content of window.ini gives a usable size, never a crash. The
// size is the last width and the last height line whose value is a whole number from kMinSide to
// kMaxSide (both needed), else the default; what is read is written back and read again unchanged.
//
// The file's reader is plain C++ in the SDL backend's folder; it is built alone, without SDL.

#include "engine/sdl/WindowConfig.h"

#include <stdlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

namespace {

using engine::sdl::WindowConfig;

void Check(bool holds) {
    if (!holds) std::abort();
}

/// A directory of this run's own, in memory where the system has /dev/shm; removed at exit.
const std::filesystem::path& Directory() {
    static const std::filesystem::path directory = [] {
        std::error_code ec;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        std::string pattern = (base / "kariera-fuzz-window-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        return std::filesystem::path(pattern);
    }();
    // Registered once the path is made, so that it is removed before the path itself goes.
    static const bool removedAtExit = std::atexit([] {
                                          std::error_code ignored;
                                          std::filesystem::remove_all(Directory(), ignored);
                                      }) == 0;
    (void)removedAtExit;
    return directory;
}

/// The side a value text gives, or 0 when it is not one.
int Side(std::string_view value) {
    if (value.empty()) return 0;
    int side = 0;
    for (const char c : value) {
        if (c < '0' || c > '9') return 0;
        side = std::min(side * 10 + (c - '0'), WindowConfig::kMaxSide + 1);
    }
    return side >= WindowConfig::kMinSide && side <= WindowConfig::kMaxSide ? side : 0;
}

WindowConfig Expected(std::string_view content) {
    int width = 0;
    int height = 0;
    while (!content.empty()) {
        const std::size_t end = content.find('\n');
        std::string_view line = content.substr(0, end);
        content = end == std::string_view::npos ? std::string_view() : content.substr(end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        const std::string_view key = line.substr(0, eq);
        const int side = Side(line.substr(eq + 1));
        if (side > 0 && key == "width") width = side;
        if (side > 0 && key == "height") height = side;
    }
    WindowConfig config;
    if (width > 0 && height > 0) {
        config.width = width;
        config.height = height;
    }
    return config;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    const std::filesystem::path& directory = Directory();
    {
        std::ofstream out(directory / WindowConfig::kFileName, std::ios::binary | std::ios::trunc);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        if (!out) std::abort();
    }
    const WindowConfig config = WindowConfig::Load(directory);
    const WindowConfig expected = Expected(content);
    Check(config.width == expected.width && config.height == expected.height);

    std::string error;
    Check(config.Save(directory, error) && error.empty());
    const WindowConfig again = WindowConfig::Load(directory);
    Check(again.width == config.width && again.height == config.height);
    return 0;
}
