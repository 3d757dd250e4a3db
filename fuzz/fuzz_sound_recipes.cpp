// Fuzzes the sound recipe reader and the note strings: any text gives recipes or error lines,
// never a crash, and what it gives can be played: every recipe has a voice, every note a known
// pitch and a duration within the synthesizer's limit, every slide is above 0, and a short recipe
// renders to as many samples as its length says. The first byte chooses: 0 the rest is a note
// string alone, anything else a recipe file.
//
// The reader is pure parsing in the SDL backend's folder; it is built alone, without SDL.

#include "engine/Log.h"
#include "engine/Synth.h"
#include "engine/sdl/SoundRecipes.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Check(bool holds) {
    if (!holds) std::abort();
}

constexpr float kLowest = 15.0f;      // C0 flat is about 15.4 Hz
constexpr float kHighest = 16800.0f;  // B#9 is about 16744 Hz

void CheckNotes(const std::vector<engine::Synth::Note>& notes) {
    for (const auto& note : notes) {
        Check(note.duration > 0.0f && note.duration <= engine::Synth::kMaxLength);
        Check(note.frequency == 0.0f || (note.frequency >= kLowest && note.frequency <= kHighest));
    }
}

// Rendering costs a sample per note and per 1/44100 s, so only short recipes are played here.
bool ShortEnough(const engine::Synth::Recipe& recipe) {
    if (engine::Synth::Length(recipe) > 0.25f) return false;
    std::size_t notes = 0;
    for (const auto& voice : recipe.voices) {
        notes += voice.notes.size();
        if (recipe.loop && !(voice.envelope.release <= 0.25f)) return false;  // a loop plays its tails
        for (const auto& note : voice.notes) {
            if (recipe.loop && note.duration > 0.25f) return false;
        }
    }
    return notes <= 64;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);  // broken recipes are expected and logged on every run
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] == 0) {
        std::string error;
        const auto notes = engine::Synth::ParseSequence(text, error);
        Check(notes.has_value() == error.empty());
        if (notes) CheckNotes(*notes);
        return 0;
    }
    for (const auto& recipe : engine::sdl::SoundRecipes::Parse(text, "fuzz input")) {
        Check(!recipe.voices.empty());
        for (const auto& voice : recipe.voices) {
            Check(voice.slide > 0.0f);
            CheckNotes(voice.notes);
        }
        const float length = engine::Synth::Length(recipe);
        Check(length >= 0.0f && length <= engine::Synth::kMaxLength);
        if (!ShortEnough(recipe)) continue;
        const auto samples = engine::Synth::Render(recipe);
        Check(samples.size() == static_cast<std::size_t>(std::ceil(length * engine::Synth::kSampleRate)));
    }
    return 0;
}
