#pragma once
// The game's sounds as mixer chunks, made at start by the synthesizer from the recipes and kept by
// name ("btn01", "clipRollProcess", ...). Needs an open mixer (Mix_OpenAudio).

#include "engine/Synth.h"

#include <SDL_mixer.h>

#include <map>
#include <string>
#include <vector>

namespace engine::sdl {

class SoundBank {
public:
    SoundBank() = default;
    ~SoundBank();
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;

    /// Synthesises every recipe into a chunk (replacing one of the same name).
    void Build(const std::vector<Synth::Recipe>& recipes);
    /// The chunk of `name`, or null.
    [[nodiscard]] Mix_Chunk* Find(const std::string& name) const;
    [[nodiscard]] std::size_t size() const noexcept { return chunks_.size(); }

private:
    std::map<std::string, Mix_Chunk*> chunks_;
};

}  // namespace engine::sdl
