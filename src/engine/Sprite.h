#pragma once
// A picture by asset path (relative to assets/, e.g. "sprites/gem.svg"). The backend rasterises it
// at the size it is drawn; an empty path is "no picture".

#include <string>

namespace engine {

struct Sprite {
    std::string path;

    [[nodiscard]] bool empty() const noexcept { return path.empty(); }
    friend bool operator==(const Sprite&, const Sprite&) = default;
};

}  // namespace engine
