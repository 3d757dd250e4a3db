#include "engine/sdl/Texture.h"

namespace engine::sdl {

namespace {
std::uint64_t NextSerial() noexcept {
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
    return Texture(SDL_CreateTextureFromSurface(renderer, surface));
}

}  // namespace engine::sdl
