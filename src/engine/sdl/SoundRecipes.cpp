/*
 * Turns JSON text into synthesizer recipes. Load reads a whole file and hands it to Parse, which
 * walks the clips and builds their voices through ParseVoice, with Number guarding the numeric
 * fields. The helpers report a mistake by throwing; Parse catches it around each clip, logs it and
 * goes on to the next.
 */
#include "engine/sdl/SoundRecipes.h"

#include "engine/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>

namespace engine::sdl {

namespace {

using nlohmann::json;

std::string Shown(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// A number of the recipe as the synthesizer takes it: a float, and at most `most`. The times that
// place a note or lengthen its tail (start, release) are at most the longest sound there is: the
// synthesizer counts samples from them, and a larger time would not fit that count.
float Number(const json& object, const char* key, float fallback, double most = std::numeric_limits<float>::max()) {
    // A missing key gives the fallback as it is, without the range check.
    const auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_number()) throw std::runtime_error(std::string("\"") + key + "\" is not a number");
    const double value = it->get<double>();
    // Written as !(value <= most) so that a NaN would be refused too. The test is made on the
    // double, before narrowing, because converting a value beyond float's range is undefined.
    // Negative values pass down to float's own limit.
    if (!(value <= most) || value < -static_cast<double>(std::numeric_limits<float>::max())) {
        throw std::runtime_error(std::string("\"") + key + "\" is out of range (at most " + Shown(most) + ")");
    }
    return static_cast<float>(value);
}

Synth::Voice ParseVoice(const json& item) {
    if (!item.is_object()) throw std::runtime_error("a voice is not an object");
    // Each default of Synth::Voice is passed as the fallback for its own field, so keys the JSON
    // omits leave it unchanged.
    Synth::Voice voice;
    // value() throws when the key is there but holds no string; that exception also derives from
    // std::exception, so Parse drops the clip as it does for the errors thrown here.
    const std::string wave = item.value("wave", "sine");
    const auto waveform = Synth::WaveformByName(wave);
    if (!waveform) throw std::runtime_error("unknown wave \"" + wave + "\"");
    voice.wave = *waveform;
    voice.volume = Number(item, "volume", voice.volume);
    voice.start = Number(item, "start", voice.start, Synth::kMaxLength);
    voice.slide = Number(item, "slide", voice.slide);
    if (!(voice.slide > 0.0f)) throw std::runtime_error("\"slide\" must be above 0");
    if (const auto env = item.find("envelope"); env != item.end()) {
        if (!env->is_object()) throw std::runtime_error("\"envelope\" is not an object");
        voice.envelope.attack = Number(*env, "attack", voice.envelope.attack);
        voice.envelope.decay = Number(*env, "decay", voice.envelope.decay);
        voice.envelope.sustain = Number(*env, "sustain", voice.envelope.sustain);
        voice.envelope.release = Number(*env, "release", voice.envelope.release, Synth::kMaxLength);
    }
    const auto notes = item.find("notes");
    if (notes == item.end() || !notes->is_string()) throw std::runtime_error("\"notes\" is missing");
    std::string error;
    auto sequence = Synth::ParseSequence(notes->get<std::string>(), error);
    if (!sequence) throw std::runtime_error(error);
    voice.notes = std::move(*sequence);
    return voice;
}

}  // namespace

std::vector<Synth::Recipe> SoundRecipes::Parse(std::string_view text, std::string_view source) {
    std::vector<Synth::Recipe> recipes;
    // With exceptions turned off, a syntax error gives a discarded value instead of a throw. The
    // order of the tests below matters: operator[] on a const json is undefined for a missing key,
    // so contains comes first.
    const json document = json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object() || !document.contains("clips") ||
        !document["clips"].is_object()) {
        Log::Error(std::string(source) + ": not a sound recipe file (a JSON object with \"clips\")");
        return recipes;
    }
    for (const auto& [name, clip] : document["clips"].items()) {
        try {
            if (!clip.is_object()) throw std::runtime_error("not an object");
            Synth::Recipe recipe;
            recipe.name = name;
            recipe.loop = clip.value("loop", false);
            recipe.length = Number(clip, "length", 0.0f);
            const auto voices = clip.find("voices");
            if (voices == clip.end() || !voices->is_array() || voices->empty()) {
                throw std::runtime_error("no \"voices\"");
            }
            // A throw from a voice abandons the local recipe before it is pushed, so no clip is
            // kept with only some of its voices.
            for (const auto& voice : *voices) recipe.voices.push_back(ParseVoice(voice));
            recipes.push_back(std::move(recipe));
        } catch (const std::exception& e) {
            Log::Error(std::string(source) + ": sound \"" + name + "\" left out: " + e.what());
        }
    }
    return recipes;
}

std::vector<Synth::Recipe> SoundRecipes::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("no sound recipes at " + file.string() + "; the game plays no sounds");
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string());
}

}  // namespace engine::sdl
