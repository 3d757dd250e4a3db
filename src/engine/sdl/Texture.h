#pragma once
// An owned SDL texture with its size and a serial number. The serial is unique for the life of the
// process, so a frame's draw list can tell two textures apart even when SDL reuses an address. A
// texture made from a surface also knows the band of its rows that is fully opaque.

#include <SDL.h>

#include <cstdint>
#include <memory>

namespace engine::sdl {

class Texture {
public:
    Texture() = default;
    /// Takes ownership of `texture` (may be null: an empty Texture).
    explicit Texture(SDL_Texture* texture) noexcept;

    /// A texture of `surface`'s pixels, blending on; empty when SDL fails.
    [[nodiscard]] static Texture FromSurface(SDL_Renderer* renderer, SDL_Surface* surface) noexcept;

    [[nodiscard]] SDL_Texture* get() const noexcept { return texture_.get(); }
    [[nodiscard]] std::uint64_t serial() const noexcept { return serial_; }
    [[nodiscard]] int width() const noexcept { return width_; }
    [[nodiscard]] int height() const noexcept { return height_; }
    /// The rows [opaqueTop, opaqueBottom) in which every pixel is fully opaque (for a texture made
    /// from a surface; empty otherwise): drawn unblended over anything, they replace it.
    [[nodiscard]] int opaqueTop() const noexcept { return opaqueTop_; }
    [[nodiscard]] int opaqueBottom() const noexcept { return opaqueBottom_; }
    explicit operator bool() const noexcept { return texture_ != nullptr; }

private:
    struct Deleter {
        void operator()(SDL_Texture* t) const noexcept { SDL_DestroyTexture(t); }
    };
    std::unique_ptr<SDL_Texture, Deleter> texture_;
    std::uint64_t serial_ = 0;
    int width_ = 0;
    int height_ = 0;
    int opaqueTop_ = 0;
    int opaqueBottom_ = 0;
};

/// An owned SDL surface.
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const noexcept { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace engine::sdl
