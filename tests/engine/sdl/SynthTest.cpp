/*
 * Checks the path from text to sound: note names become frequencies, sequences become timed notes,
 * recipes of voices are rendered to 16-bit samples, and samples are packed as a WAV file. Rendered
 * sound is judged mostly by measurement, through its peak level and its zero crossings, rather
 * than against stored samples. The SoundRecipes tests add the JSON layer on top, where a clip with
 * a mistake is dropped with a logged error while the good ones load; a LogCapture made before the
 * parsing counts those messages.
 */
#include "engine/Log.h"
#include "engine/Synth.h"
#include "engine/sdl/SoundRecipes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>

namespace {

using engine::Synth;

// Returns the loudest sample as a share of 32767. Samples are widened to int first, since the
// absolute value of -32768 does not fit 16 bits; that sample would give slightly more than 1, so a
// limit of 1.0 also rules it out.
float Peak(const std::vector<std::int16_t>& samples) {
    int peak = 0;
    for (std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return static_cast<float>(peak) / 32767.0f;
}

/// Zero crossings per second of a plain tone: twice its frequency.
float MeasuredFrequency(const std::vector<std::int16_t>& samples) {
    int crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        // A zero sample counts as positive, so a wave that touches zero on its way through is
        // counted once and not twice.
        if ((samples[i - 1] < 0) != (samples[i] < 0)) ++crossings;
    }
    // Two crossings make one period, and the sample count over the rate is the time in seconds:
    // 440 crossings in half a second are 220 periods, which gives 440 Hz.
    return crossings / 2.0f / (static_cast<float>(samples.size()) / Synth::kSampleRate);
}

TEST(Synth, NoteNames) {
    struct Case {
        const char* name;
        float hz;
    };
    // C#4 and Db4 are two spellings of the same pitch. The tolerance of 0.05 Hz covers the table's
    // rounding to two decimals.
    for (const Case& c : {Case{"A4", 440.0f}, Case{"A5", 880.0f}, Case{"C4", 261.63f}, Case{"C#4", 277.18f},
                          Case{"Db4", 277.18f}, Case{"B3", 246.94f}, Case{"A0", 27.5f}}) {
        const auto hz = Synth::NoteFrequency(c.name);
        ASSERT_TRUE(hz.has_value()) << c.name;
        EXPECT_NEAR(*hz, c.hz, 0.05f) << c.name;
    }
    // The bad names cover an empty text, a letter that is no note, a missing octave, an unknown
    // accidental, a lower-case letter and a second octave digit.
    for (const char* bad : {"", "H4", "A", "A#", "Ax4", "a4", "A44"}) EXPECT_FALSE(Synth::NoteFrequency(bad)) << bad;
}

TEST(Synth, SequencesAndTheirErrors) {
    std::string error;
    // Each item is a note and its seconds, and the double space shows that extra blanks between
    // items are skipped. The rest "r" comes back as a note of frequency 0, so it still takes up
    // its 0.25 s.
    const auto notes = Synth::ParseSequence("A4/0.5  r/0.25 C5/1", error);
    ASSERT_TRUE(notes.has_value()) << error;
    ASSERT_EQ(notes->size(), 3u);
    EXPECT_FLOAT_EQ((*notes)[0].frequency, 440.0f);
    EXPECT_FLOAT_EQ((*notes)[1].frequency, 0.0f);
    EXPECT_FLOAT_EQ((*notes)[2].duration, 1.0f);
    // The duration must be a whole, positive number with nothing after it: "0.1s" fails for its
    // unit, and "1000" although it is a proper number, because it is too long.
    for (const char* bad : {"A4", "A4/", "A4/x", "A4/0", "A4/-1", "Q4/0.1", "A4/0.1s", "A4/1000"}) {
        EXPECT_FALSE(Synth::ParseSequence(bad, error).has_value()) << bad;
        EXPECT_FALSE(error.empty());
    }
}

TEST(Synth, RendersTheNotesPitchLengthAndEnvelope) {
    Synth::Recipe recipe;
    Synth::Voice voice;
    voice.volume = 0.5f;
    voice.envelope = {0.01f, 0.0f, 1.0f, 0.1f};
    voice.notes = {{440.0f, 0.5f}};
    recipe.voices = {voice};
    const auto samples = Synth::Render(recipe);
    // The release is added after the note's own time: 0.5 s held and 0.1 s of release make 0.6 s.
    EXPECT_NEAR(Synth::Length(recipe), 0.6f, 1e-4f);
    ASSERT_NEAR(static_cast<double>(samples.size()), 0.6 * Synth::kSampleRate, 1.0);
    EXPECT_NEAR(Peak(samples), 0.5f, 0.01f);
    // Only the steady part is measured. At 44100 samples a second, 441 is the end of the 0.01 s
    // attack and 22050 the end of the 0.5 s note, so neither the attack nor the release takes part
    // in the count.
    const std::vector<std::int16_t> held(samples.begin() + 441, samples.begin() + 22050);
    EXPECT_NEAR(MeasuredFrequency(held), 440.0f, 5.0f);
    EXPECT_EQ(samples.front(), 0) << "the attack starts from silence";
    EXPECT_LT(std::abs(samples.back()), 200) << "the release ends in silence";

    // Voices add up and are clipped, never wrapped around.
    recipe.voices = {voice, voice, voice};
    EXPECT_LE(Peak(Synth::Render(recipe)), 1.0f);
    EXPECT_GT(Peak(Synth::Render(recipe)), 0.99f);
}

TEST(Synth, LoopsWrapTheirTailToTheStart) {
    Synth::Recipe recipe;
    recipe.loop = true;
    recipe.length = 0.5f;
    Synth::Voice voice;
    voice.envelope = {0.001f, 0.0f, 1.0f, 0.2f};
    // The silent note fills the first 0.4 s and the tone ends exactly at the loop's length of 0.5
    // s, so its whole 0.2 s release lies past the end and has to be mixed in from the first sample
    // on.
    voice.notes = {{0.0f, 0.4f}, {440.0f, 0.1f}};  // the last note's release runs past the end
    recipe.voices = {voice};
    const auto samples = Synth::Render(recipe);
    ASSERT_NEAR(static_cast<double>(samples.size()), 0.5 * Synth::kSampleRate, 1.0);
    const std::vector<std::int16_t> start(samples.begin(), samples.begin() + 2000);
    EXPECT_GT(Peak(start), 0.05f) << "the tail sounds at the loop's start";
    // The same recipe without the loop is the counter-check: its start is the silent note alone,
    // so what was heard there before can only have been the wrapped tail.
    recipe.loop = false;
    const auto once = Synth::Render(recipe);
    EXPECT_EQ(Peak(std::vector<std::int16_t>(once.begin(), once.begin() + 2000)), 0.0f);
}

TEST(Synth, WavHeaderDescribesTheSamples) {
    const std::vector<std::int16_t> samples{0, 1000, -1000, 32767};
    const auto wav = Synth::ToWav(samples);
    // The header takes 44 bytes, and four samples of two bytes each add 8.
    ASSERT_EQ(wav.size(), 44u + 8u);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 12), "WAVE");
    // Reads four bytes with the lowest first, as WAV stores its numbers. Offset 4 holds the file's
    // size without its first 8 bytes (52 - 8 = 44), offset 24 the sample rate and offset 40 the
    // size of the sample data.
    auto u32 = [&](std::size_t at) { return wav[at] | wav[at + 1] << 8 | wav[at + 2] << 16 | wav[at + 3] << 24; };
    EXPECT_EQ(u32(4), 36u + 8u);
    EXPECT_EQ(u32(24), static_cast<unsigned>(Synth::kSampleRate));
    EXPECT_EQ(u32(40), 8u);
    // The fourth sample starts 6 bytes into the data. 32767 is 0x7FFF, so the low byte 0xFF comes
    // before 0x7F.
    EXPECT_EQ(wav[44 + 6], 0xFF);
    EXPECT_EQ(wav[44 + 7], 0x7F);
}

TEST(SoundRecipes, EveryGameSoundIsMadeFromTheShippedRecipes) {
    engine::LogCapture log;
    const auto recipes = engine::sdl::SoundRecipes::Load(std::filesystem::path(KARIERA_SOURCE_DIR) / "assets" /
                                                         "sounds" / "sounds.json");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    std::map<std::string, std::vector<std::int16_t>> rendered;
    for (const auto& recipe : recipes) rendered[recipe.name] = Synth::Render(recipe);

    for (const char* name : {"btn01", "btn02", "btn03", "btn04", "btn99", "snd_prizeStartRoll", "snd_prizeFill",
                             "snd_prizeEmpty", "snd_prizeBest", "clipRollProcess"}) {
        // The name is looked up with count() first, because operator[] on a missing name would
        // quietly add an empty sound to the map.
        ASSERT_TRUE(rendered.count(name)) << name;
        EXPECT_GT(Peak(rendered[name]), 0.1f) << name << " is audible";
    }
    for (const char* click : {"btn01", "btn02", "btn03", "btn04"}) {
        EXPECT_LT(rendered[click].size(), Synth::kSampleRate / 5u) << click << " is a short click";
    }
    EXPECT_NE(rendered["btn01"], rendered["btn02"]);
    EXPECT_NE(rendered["btn03"], rendered["btn04"]);
    const auto bed =
        std::find_if(recipes.begin(), recipes.end(), [](const auto& r) { return r.name == "clipRollProcess"; });
    // The iterator can be used without comparing it to end(): the assertion above has already
    // found this name in the map, which was filled from the same recipes.
    EXPECT_TRUE(bed->loop);
    EXPECT_GE(Synth::Length(*bed), 1.5f);
}

TEST(SoundRecipes, AMistakeLeavesOutOnlyThatClip) {
    engine::LogCapture log;
    const auto recipes = engine::sdl::SoundRecipes::Parse(R"({"clips": {
        "good": {"voices": [{"wave": "sine", "notes": "A4/0.1"}]},
        "badNote": {"voices": [{"wave": "sine", "notes": "Z9/0.1"}]},
        "badWave": {"voices": [{"wave": "organ", "notes": "A4/0.1"}]},
        "noVoices": {"voices": []},
        "badType": {"loop": "yes", "voices": [{"notes": "A4/0.1"}]}}})",
                                                          "test");
    ASSERT_EQ(recipes.size(), 1u);
    EXPECT_EQ(recipes[0].name, "good");
    // Four of the five clips are wrong, each in its own way: an unknown note, an unknown wave, an
    // empty list of voices and a text where a boolean belongs. Each costs one message.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "left out"), 4);

    EXPECT_TRUE(engine::sdl::SoundRecipes::Parse("not json", "test").empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "not a sound recipe file"), 1);
}

// The synthesizer counts a note's samples from its start and release, so a time past the longest
// sound, or a number beyond a float, cannot be played: such a clip is left out, while the longest
// times still play.
TEST(SoundRecipes, TimesBeyondTheLongestSoundLeaveOutTheClip) {
    engine::LogCapture log;
    // The limit for times is inclusive: a start and a release of 30 pass, while a release of 30.5
    // does not. 1e30 fits a float but is far too late, and 1e39 is beyond the largest float, about
    // 3.4e38.
    const auto recipes = engine::sdl::SoundRecipes::Parse(R"({"clips": {
        "longest": {"length": 0.5, "voices": [{"notes": "A4/0.1", "start": 30, "envelope": {"release": 30}}]},
        "lateStart": {"length": 0.1, "voices": [{"notes": "A4/0.1", "start": 1e30}]},
        "longTail": {"length": 0.1, "voices": [{"notes": "A4/0.1", "envelope": {"release": 30.5}}]},
        "endlessTail": {"length": 0.1, "voices": [{"notes": "A4/0.1", "envelope": {"release": 1e39}}]},
        "loudest": {"voices": [{"notes": "A4/0.1", "volume": 1e39}]}}})",
                                                          "test");
    ASSERT_EQ(recipes.size(), 1u);
    EXPECT_EQ(recipes[0].name, "longest");
    // The recipe's own length of 0.5 s fixes the size of the result, even though its only note
    // starts at 30 s.
    EXPECT_EQ(Synth::Render(recipes[0]).size(), Synth::kSampleRate / 2u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "out of range"), 4);
}

}  // namespace
