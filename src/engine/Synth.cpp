/*
 * Turns text descriptions of sounds into samples and then into WAV bytes. ParseSequence and
 * WaveformByName read the text; ParseSequence looks up each pitch through NoteFrequency. Render
 * sizes one float buffer by Length, adds every sounding note of each voice into it as Oscillator
 * times EnvelopeLevel, and converts to 16 bits only at the end. ToWav puts a header before such
 * samples. Nothing is kept between calls, so the same recipe renders the same samples each time.
 */
#include "engine/Synth.h"

#include "engine/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

float EnvelopeLevel(const Synth::Envelope& env, float t, float duration) noexcept {
    if (t < 0.0f) return 0.0f;
    // Level while the note is held. A zero or negative attack or decay skips that stage, which
    // also avoids dividing by it. With sustain 0.7, halfway through the decay gives 1 + (0.7 - 1)
    // * 0.5 = 0.85.
    auto held = [&](float at) {
        if (env.attack > 0.0f && at < env.attack) return at / env.attack;
        const float sinceAttack = at - std::max(env.attack, 0.0f);
        if (env.decay > 0.0f && sinceAttack < env.decay) {
            return 1.0f + (env.sustain - 1.0f) * (sinceAttack / env.decay);
        }
        return env.sustain;
    };
    if (t < duration) return held(t);
    const float sinceEnd = t - duration;
    if (env.release <= 0.0f || sinceEnd >= env.release) return 0.0f;
    // The fade starts from the level reached at the note's end, not from sustain, so a note
    // shorter than its attack does not jump: attack 0.1 and duration 0.05 fade down from 0.5.
    return held(duration) * (1.0f - sinceEnd / env.release);
}

// Phase counts whole cycles and only its fraction matters. The noise waveform ignores phase and
// advances the caller's generator state instead, one step per sample.
float Oscillator(Synth::Waveform wave, double phase, std::uint32_t& noise) noexcept {
    const double p = phase - std::floor(phase);
    switch (wave) {
        case Synth::Waveform::Sine:
            return static_cast<float>(std::sin(2.0 * std::numbers::pi * p));
        case Synth::Waveform::Square:
            return p < 0.5 ? 0.8f : -0.8f;
        case Synth::Waveform::Triangle:
            return static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
        case Synth::Waveform::Sawtooth:
            return static_cast<float>(2.0 * p - 1.0) * 0.8f;
        case Synth::Waveform::Noise:
            noise = noise * 1664525u + 1013904223u;  // a fixed generator: every run sounds the same
            // The top 24 bits divided by 2^23 span 0 to just under 2, so the result lies from -1
            // to just under 1.
            return static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }
    return 0.0f;
}

// Every note of a voice has the same release, so the last note is also the last to fade. A
// trailing rest still counts, with its release.
float VoiceEnd(const Synth::Voice& voice) noexcept {
    float t = std::max(voice.start, 0.0f);
    for (const auto& note : voice.notes) t += std::max(note.duration, 0.0f);
    return t + std::max(voice.envelope.release, 0.0f);
}

}  // namespace

std::optional<float> Synth::NoteFrequency(std::string_view name) noexcept {
    if (name.size() < 2 || name.size() > 3) return std::nullopt;
    static constexpr int kSemitoneOfLetter[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    const char letter = name[0];
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int semitone = kSemitoneOfLetter[letter - 'A'];
    std::size_t i = 1;
    if (name.size() == 3) {
        if (name[1] == '#') {
            ++semitone;
        } else if (name[1] == 'b') {
            --semitone;
        } else {
            return std::nullopt;
        }
        i = 2;
    }
    if (name[i] < '0' || name[i] > '9') return std::nullopt;
    const int octave = name[i] - '0';
    // Semitones from A4, with octaves starting at C: "C5" gives (5 - 4) * 12 + 0 - 9 = 3, about
    // 523.25 Hz. A flat may leave its octave: "Cb4" gives -10, the same as "B3".
    const int fromA4 = (octave - 4) * 12 + semitone - 9;
    return static_cast<float>(440.0 * std::pow(2.0, fromA4 / 12.0));
}

// Only spaces separate items, and runs of them are skipped. Empty text yields an empty list, not
// an error, and one bad item discards the notes already read.
std::optional<std::vector<Synth::Note>> Synth::ParseSequence(std::string_view text, std::string& error) {
    std::vector<Note> notes;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        const std::size_t end = std::min(text.find(' ', i), text.size());
        const std::string_view item = text.substr(i, end - i);
        i = end;
        const auto slash = item.find('/');
        if (slash == std::string_view::npos) {
            error = "missing '/seconds' in \"" + std::string(item) + "\"";
            return std::nullopt;
        }
        const std::string_view pitch = item.substr(0, slash);
        const std::string_view seconds = item.substr(slash + 1);
        Note note;
        // A rest keeps the default frequency of 0, which Render takes as silence.
        if (pitch != "r") {
            const auto frequency = NoteFrequency(pitch);
            if (!frequency) {
                error = "unknown note \"" + std::string(pitch) + "\"";
                return std::nullopt;
            }
            note.frequency = *frequency;
        }
        const std::optional<float> duration = ParseFloat(seconds);
        // Written as a negated comparison so that NaN is refused too. The upper limit applies to
        // each note, not to their sum.
        if (!duration || !(*duration > 0.0f) || *duration > kMaxLength) {
            error = "bad duration in \"" + std::string(item) + "\"";
            return std::nullopt;
        }
        note.duration = *duration;
        notes.push_back(note);
    }
    return notes;
}

std::optional<Synth::Waveform> Synth::WaveformByName(std::string_view name) noexcept {
    if (name == "sine") return Waveform::Sine;
    if (name == "square") return Waveform::Square;
    if (name == "triangle") return Waveform::Triangle;
    if (name == "sawtooth") return Waveform::Sawtooth;
    if (name == "noise") return Waveform::Noise;
    return std::nullopt;
}

float Synth::Length(const Recipe& recipe) noexcept {
    float length = recipe.length;
    // A length that is zero, negative or NaN is replaced by the end of the longest voice.
    if (!(length > 0.0f)) {
        length = 0.0f;
        for (const auto& voice : recipe.voices) length = std::max(length, VoiceEnd(voice));
    }
    return std::min(length, kMaxLength);
}

std::vector<std::int16_t> Synth::Render(const Recipe& recipe) {
    const auto total = static_cast<std::size_t>(std::ceil(Length(recipe) * kSampleRate));
    std::vector<float> mix(total, 0.0f);
    // Besides saving work, this keeps the wrap below from taking a remainder by zero.
    if (total == 0) return {};
    for (const Voice& voice : recipe.voices) {
        // Restarted for each voice but carried from note to note, so a voice's noise does not
        // depend on the other voices.
        std::uint32_t noise = 0x12345678u;
        double noteStart = std::max(voice.start, 0.0f);
        for (const Note& note : voice.notes) {
            const double release = std::max(voice.envelope.release, 0.0f);
            if (note.frequency > 0.0f) {
                const auto first = static_cast<std::size_t>(noteStart * kSampleRate);
                // The release is rendered past the note's time while the next note starts at its
                // own, so the tail overlaps it.
                const auto count = static_cast<std::size_t>((note.duration + release) * kSampleRate);
                double phase = 0.0;
                for (std::size_t k = 0; k < count; ++k) {
                    std::size_t at = first + k;
                    if (at >= total) {
                        if (!recipe.loop) break;
                        at %= total;  // a loop's tail sounds over its start
                    }
                    const float t = static_cast<float>(k) / kSampleRate;
                    const float progress = std::min(t / note.duration, 1.0f);
                    // The slide is geometric: with slide 2 the pitch is about 1.414 times higher
                    // halfway and an octave up at the end, where it stays during the release.
                    const double frequency = note.frequency * std::pow(voice.slide, progress);
                    // Summing the phase keeps the wave continuous while the frequency changes.
                    phase += frequency / kSampleRate;
                    mix[at] += voice.volume * EnvelopeLevel(voice.envelope, t, note.duration) *
                               Oscillator(voice.wave, phase, noise);
                }
            }
            noteStart += note.duration;
        }
    }
    std::vector<std::int16_t> samples(total);
    for (std::size_t k = 0; k < total; ++k) {
        // Voices and tails add up and may pass full scale; clamping first keeps the conversion
        // within 16 bits.
        const float v = std::clamp(mix[k], -1.0f, 1.0f);
        samples[k] = static_cast<std::int16_t>(std::lround(v * 32767.0f));
    }
    return samples;
}

// Numbers are written low byte first by shifting, whatever the byte order of the machine.
std::vector<std::uint8_t> Synth::ToWav(const std::vector<std::int16_t>& samples, int sampleRate) {
    std::vector<std::uint8_t> out;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.reserve(44 + dataBytes);
    auto text = [&](const char* s) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(s[i]));
    };
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    text("RIFF");
    // This size leaves out the first 8 bytes of the file, hence 36 of the 44 header bytes plus the
    // data.
    u32(36 + dataBytes);
    text("WAVE");
    text("fmt ");
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<std::uint32_t>(sampleRate));
    // Bytes per second: one channel of two bytes per sample, so 44100 Hz gives 88200.
    u32(static_cast<std::uint32_t>(sampleRate) * 2);
    u16(2);
    u16(16);
    text("data");
    u32(dataBytes);
    for (std::int16_t s : samples) u16(static_cast<std::uint16_t>(s));
    return out;
}

}  // namespace engine
