// The mixer's device closes once nothing has sounded for a while and opens again, as it was, for the
// next sound: through SDL's dummy audio driver, with the game's own sounds.

#include "engine/AudioClip.h"
#include "engine/sdl/MixerAudioDevice.h"
#include "engine/sdl/SoundBank.h"
#include "engine/sdl/SoundRecipes.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace engine::sdl {
namespace {

using std::chrono::milliseconds;

// Each test gets an open mixer and a bank of the game's sounds, or is skipped where no audio
// device can be opened. The device under test belongs to the test body, so it is gone before
// TearDown closes the mixer.
class MixerAudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The last argument, 0, keeps a driver already named in the environment. SDL reads the
        // variable while it starts audio, so it is set first.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
            Mix_OpenAudio(44100, AUDIO_S16SYS, 2, MixerAudioDevice::kChunkSamples) != 0) {
            GTEST_SKIP() << "no audio device: " << SDL_GetError();
        }
        open_ = true;
        bank_.Build(SoundRecipes::Load(std::filesystem::path(KARIERA_SOURCE_DIR) / "assets/sounds/sounds.json"));
    }
    void TearDown() override {
        if (!open_) return;
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    SoundBank bank_;
    // GoogleTest runs TearDown even after a skipped SetUp; this stops it from closing a mixer that
    // never opened.
    bool open_ = false;
};

TEST_F(MixerAudioDeviceTest, RestsAfterASilentSecondAndWakesForTheNextSound) {
    {
        MixerAudioDevice device(bank_);
        const int music = device.OpenVoice();
        const int taps = device.OpenVoice();
        const AudioClip loop{"clipRollProcess", 30.0f};
        // Passing -1 asks for the number of channels without changing it.
        const int channels = Mix_AllocateChannels(-1);
        const auto start = std::chrono::steady_clock::now();

        device.Play(music, loop, 0.8f, true);
        // Rest is told the time, so the test looks ahead instead of sleeping. The silence counts
        // from this call, which still finds music: half of kRestAfter later the device stays open,
        // the whole of it later it closes.
        device.Rest(start + milliseconds(5000));
        EXPECT_FALSE(device.resting()) << "closed while music plays";
        device.Stop(music);
        device.Rest(start + milliseconds(5000) + MixerAudioDevice::kRestAfter / 2);
        EXPECT_FALSE(device.resting()) << "closed before a silent second";
        device.Rest(start + milliseconds(5000) + MixerAudioDevice::kRestAfter);
        ASSERT_TRUE(device.resting());
        EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "the mixer is still open";

        // Resting, the device answers as a silent one would.
        EXPECT_FALSE(device.IsPlaying(music));
        device.SetVolume(music, 0.5f);
        device.Stop(taps);

        device.Play(music, loop, 0.8f, true);
        EXPECT_FALSE(device.resting());
        EXPECT_TRUE(device.IsPlaying(music));
        EXPECT_EQ(Mix_AllocateChannels(-1), channels) << "the channels were not given back";
        int frequency = 0;
        EXPECT_EQ(Mix_QuerySpec(&frequency, nullptr, nullptr), 1);
        EXPECT_EQ(frequency, 44100);

        device.Stop(music);
        // No Rest call comes between Stop and this one, so a single late call must be enough.
        device.Rest(std::chrono::steady_clock::now() + milliseconds(10000));
        ASSERT_TRUE(device.resting());
        device.PlayOneShot(taps, loop, 1.0f);
        EXPECT_FALSE(device.resting());
        EXPECT_TRUE(device.IsPlaying(taps));
        device.Rest(std::chrono::steady_clock::now() + milliseconds(10000));
        EXPECT_FALSE(device.resting()) << "closed while a one-shot plays";
    }
    // Mix_QuerySpec returns how often the mixer is open: one opening, from SetUp.
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 1) << "the device left the mixer closed";
}

}  // namespace
}  // namespace engine::sdl
