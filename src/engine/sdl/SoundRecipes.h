#pragma once
// Reads the synthesizer's recipes from a JSON file (assets/sounds/sounds.json):
//   { "clips": { "btn01": { "loop": false, "length": 0,
//       "voices": [ { "wave": "square", "volume": 0.4, "start": 0, "slide": 1,
//                     "envelope": { "attack": 0.002, "decay": 0.03, "sustain": 0.3, "release": 0.03 },
//                     "notes": "E6/0.04 A6/0.05" } ] } } }
// Numbers are floats; a voice's start and release are at most Synth::kMaxLength seconds, the
// longest sound. A clip with a mistake is left out with one error line naming it; the others still
// load.

#include "engine/Synth.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace engine::sdl {

class SoundRecipes {
public:
    /// Every well-formed recipe of the JSON text; `source` names it in error lines.
    [[nodiscard]] static std::vector<Synth::Recipe> Parse(std::string_view text, std::string_view source);
    /// The recipes of a file; a missing file is one error line and no recipes.
    [[nodiscard]] static std::vector<Synth::Recipe> Load(const std::filesystem::path& file);
};

}  // namespace engine::sdl
