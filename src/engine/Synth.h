#pragma once
// A small synthesizer that turns sound recipes into 16-bit mono PCM, so that every sound of the game
// is made by our own code at start. A recipe is a set of voices played together; each voice plays a
// sequence of notes ("C5/0.1 E5/0.1 r/0.05 G5/0.2": pitch and seconds, "r" a rest) with one waveform,
// an ADSR envelope per note and an optional pitch slide. Looping recipes wrap their tails around to
// the start, so the loop has no click. Pure C++: the SDL backend hands the result to the mixer.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Synth {
public:
    enum class Waveform { Sine, Square, Triangle, Sawtooth, Noise };

    struct Envelope {
        float attack = 0.005f;  // seconds from silence to full
        float decay = 0.05f;    // seconds from full to the sustain level
        float sustain = 0.7f;   // level held until the note's time is up
        float release = 0.05f;  // seconds of fade after the note's time
    };

    struct Note {
        float frequency = 0.0f;  // Hz; 0: a rest
        float duration = 0.0f;   // seconds
    };

    struct Voice {
        Waveform wave = Waveform::Sine;
        float volume = 0.5f;
        float start = 0.0f;  // seconds before the first note
        float slide = 1.0f;  // each note's pitch is multiplied by this over its duration
        Envelope envelope;
        std::vector<Note> notes;
    };

    struct Recipe {
        std::string name;
        std::vector<Voice> voices;
        bool loop = false;
        float length = 0.0f;  // seconds; 0: until the last note has faded
    };

    static constexpr int kSampleRate = 44100;
    static constexpr float kMaxLength = 30.0f;  // longer recipes are cut

    /// The frequency of a note name: "A4" is 440 Hz; "C#5", "Eb3"; octaves 0 to 9.
    [[nodiscard]] static std::optional<float> NoteFrequency(std::string_view name) noexcept;
    /// Parses "NOTE/SECONDS ..." ("r" for a rest). On a malformed item returns nothing and sets `error`.
    [[nodiscard]] static std::optional<std::vector<Note>> ParseSequence(std::string_view text, std::string& error);
    [[nodiscard]] static std::optional<Waveform> WaveformByName(std::string_view name) noexcept;

    /// Length in seconds of what Render makes.
    [[nodiscard]] static float Length(const Recipe& recipe) noexcept;
    /// The recipe as mono 16-bit samples at kSampleRate.
    [[nodiscard]] static std::vector<std::int16_t> Render(const Recipe& recipe);
    /// Mono 16-bit samples as the bytes of a RIFF WAVE file.
    [[nodiscard]] static std::vector<std::uint8_t> ToWav(const std::vector<std::int16_t>& samples,
                                                         int sampleRate = kSampleRate);
};

}  // namespace engine
