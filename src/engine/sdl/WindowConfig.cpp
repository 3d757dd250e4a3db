/*
 * Keeps the window size as key=value lines. Load takes a stored size only if both sides are valid;
 * Save replaces the file by renaming a finished one over it.
 */
#include "engine/sdl/WindowConfig.h"

#include <charconv>
#include <fstream>

namespace engine::sdl {

namespace {

bool ReadSide(const std::string& value, int& out) {
    int v = 0;
    const auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
    // from_chars stops at the first character it cannot use, so the pointer test refuses "540px".
    // A refused value leaves out untouched, and an earlier valid line for the same key still
    // counts.
    if (ec != std::errc() || ptr != value.data() + value.size()) return false;
    if (v < WindowConfig::kMinSide || v > WindowConfig::kMaxSide) return false;
    out = v;
    return true;
}

}  // namespace

WindowConfig WindowConfig::Load(const std::filesystem::path& directory) {
    WindowConfig config;
    if (directory.empty()) return config;
    std::ifstream in(directory / kFileName);
    if (!in) return config;
    int width = 0;
    int height = 0;
    std::string line;
    while (std::getline(in, line)) {
        // With CRLF line ends the '\r' would stay in the value and make ReadSide refuse it.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = line.substr(0, eq);
        const std::string value = line.substr(eq + 1);
        if (key == "width") ReadSide(value, width);
        if (key == "height") ReadSide(value, height);
    }
    // Zero means that no valid value was read, as kMinSide is above it. Both sides are needed, so
    // a stored side is never paired with a default one.
    if (width > 0 && height > 0) {
        config.width = width;
        config.height = height;
    }
    return config;
}

bool WindowConfig::Save(const std::filesystem::path& directory, std::string& error) const {
    if (directory.empty()) {
        error = "no configuration directory";
        return false;
    }
    std::error_code ec;
    // The result is not tested here: without the directory, opening the temporary file fails and
    // is reported below.
    std::filesystem::create_directories(directory, ec);
    const auto file = directory / kFileName;
    const auto temporary = directory / (std::string(kFileName) + ".tmp");
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << "width=" << width << "\nheight=" << height << "\n";
        out.flush();
        if (!out) {
            error = "cannot write " + temporary.string();
            return false;
        }
    }
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        error = "cannot write " + file.string() + ": " + ec.message();
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

}  // namespace engine::sdl
