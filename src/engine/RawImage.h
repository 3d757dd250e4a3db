#pragma once
// A picture from a texture the program makes at run time (the games service's avatar): RGBA8
// pixels, row by row from the top. `version` grows when the pixels change.

#include "engine/Graphic.h"

#include <cstdint>
#include <vector>

namespace engine {

class RawImage : public Graphic {
public:
    struct Texture {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba;  // width * height * 4 bytes
    };

    [[nodiscard]] const Texture& texture() const noexcept { return texture_; }
    void SetTexture(Texture texture) {
        texture_ = std::move(texture);
        Touch();
    }

private:
    Texture texture_;
};

}  // namespace engine
