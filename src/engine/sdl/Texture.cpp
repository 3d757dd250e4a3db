/*
 * Gives an SDL texture an owner, a serial, its size and alpha blending. FromSurface also uploads a
 * surface and scans its alpha for the longest band of opaque rows.
 */
#include "engine/sdl/Texture.h"

namespace engine::sdl {

namespace {
std::uint64_t NextSerial() noexcept {
    // The first serial is 1, which leaves 0 to empty textures. The counter is not synchronised, so
    // textures must not be made on several threads at once.
    static std::uint64_t last = 0;
    return ++last;
}
}  // namespace

Texture::Texture(SDL_Texture* texture) noexcept : texture_(texture) {
    if (texture) {
        serial_ = NextSerial();
        SDL_QueryTexture(texture, nullptr, nullptr, &width_, &height_);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
}

Texture Texture::FromSurface(SDL_Renderer* renderer, SDL_Surface* surface) noexcept {
    if (!renderer || !surface) return {};
    Texture texture(SDL_CreateTextureFromSurface(renderer, surface));
    if (!texture) return texture;
    // The longest run of rows with no pixel short of full alpha.
    const SDL_PixelFormat* format = surface->format;
    if (format->Amask == 0) {
        texture.opaqueBottom_ = surface->h;
        return texture;
    }
    if (format->BytesPerPixel != 4 || SDL_MUSTLOCK(surface)) return texture;
    int runStart = 0;
    // y runs one past the last row, where opaque is false, so a run reaching the bottom is closed
    // too. With five rows and only row 1 see-through, [0, 1) is taken first and then replaced by
    // the longer [2, 5).
    for (int y = 0; y <= surface->h; ++y) {
        bool opaque = y < surface->h;
        if (opaque) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                              static_cast<std::ptrdiff_t>(y) * surface->pitch);
            for (int x = 0; x < surface->w && opaque; ++x) opaque = (row[x] & format->Amask) == format->Amask;
        }
        if (!opaque) {
            if (y - runStart > texture.opaqueBottom_ - texture.opaqueTop_) {
                texture.opaqueTop_ = runStart;
                texture.opaqueBottom_ = y;
            }
            runStart = y + 1;
        }
    }
    return texture;
}

}  // namespace engine::sdl
