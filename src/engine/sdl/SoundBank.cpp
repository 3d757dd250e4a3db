/*
 * Renders each recipe to WAV bytes in memory, has the mixer decode them into a chunk, and owns
 * that chunk under the recipe's name until it is replaced or the bank is destroyed.
 */
#include "engine/sdl/SoundBank.h"

#include "engine/Log.h"

namespace engine::sdl {

SoundBank::~SoundBank() {
    for (auto& [name, chunk] : chunks_) Mix_FreeChunk(chunk);
}

void SoundBank::Build(const std::vector<Synth::Recipe>& recipes) {
    for (const Synth::Recipe& recipe : recipes) {
        const std::vector<std::uint8_t> wav = Synth::ToWav(Synth::Render(recipe));
        // Mix_LoadWAV_RW converts the mono 16-bit sound to the device's format and copies it.
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
        if (!chunk) {
            Log::Error("sound \"" + recipe.name + "\" could not be made: " + Mix_GetError());
            continue;
        }
        auto [it, added] = chunks_.emplace(recipe.name, chunk);
        // emplace leaves an existing entry alone, so for a repeated name the old chunk is freed
        // here; a pointer that Find gave out for it must no longer be used.
        if (!added) {
            Mix_FreeChunk(it->second);
            it->second = chunk;
        }
    }
}

Mix_Chunk* SoundBank::Find(const std::string& name) const {
    const auto it = chunks_.find(name);
    return it == chunks_.end() ? nullptr : it->second;
}

}  // namespace engine::sdl
