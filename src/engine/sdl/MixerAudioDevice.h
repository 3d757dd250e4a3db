#pragma once
// The engine's audio device on SDL_mixer. Each voice (an AudioSource) gets a mixer channel of its
// own for Play, and one-shots play on any free channel; the pool grows when all are busy. A clip
// the sound bank does not have plays nothing and is reported once. Sources made before this device
// was installed hold voice numbers of the silent device: such a number is taken on at its first
// use, and this device numbers its own voices from kFirstVoice so that the two never meet.
//
// While nothing has sounded for a second the mixer's device is closed (Rest): an open device keeps
// SDL's audio thread waking some forty times a second to mix silence. The next sound opens it
// again, as it was, before it plays.

#include "engine/AudioDevice.h"

#include <chrono>
#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace engine::sdl {

class SoundBank;

class MixerAudioDevice final : public AudioDevice {
public:
    static constexpr int kFirstVoice = 1 << 20;
    /// The mixer's buffer, in samples a channel (about 23 ms at 44.1 kHz).
    static constexpr int kChunkSamples = 1024;
    /// How long nothing must have sounded before the device is closed.
    static constexpr std::chrono::milliseconds kRestAfter{1000};

    /// Takes over the open mixer (its format is kept for opening it again).
    explicit MixerAudioDevice(const SoundBank& bank);
    ~MixerAudioDevice() override;
    MixerAudioDevice(const MixerAudioDevice&) = delete;
    MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

    int OpenVoice() override;
    void CloseVoice(int voice) override;
    void Play(int voice, const AudioClip& clip, float volume, bool loop) override;
    void PlayOneShot(int voice, const AudioClip& clip, float volume) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    [[nodiscard]] bool IsPlaying(int voice) const override;

    /// Called by the window loop: closes the device once nothing has sounded for kRestAfter.
    void Rest(std::chrono::steady_clock::time_point now);
    /// Whether the device is closed for now.
    [[nodiscard]] bool resting() const noexcept { return resting_; }

private:
    struct Voice {
        int channel = -1;  // its own channel for Play, taken at the first Play
        float volume = 1.0f;
        std::vector<int> oneShots;
    };

    /// The voice, taken on if it is new; null for a negative number.
    [[nodiscard]] Voice* Get(int voice);
    [[nodiscard]] const Voice* Find(int voice) const;
    int FreeChannel();
    /// Opens the device again after a rest, with the channels it had; false when it cannot.
    bool Wake();
    Mix_Chunk* Chunk(const AudioClip& clip);

    const SoundBank& bank_;
    std::unordered_map<int, Voice> voices_;
    int nextVoice_ = kFirstVoice;
    std::vector<int> channelVoice_;  // for each mixer channel: the voice it belongs to, or -1
    std::vector<bool> channelIsMain_;
    std::set<std::string> reported_;
    int frequency_ = 0;
    std::uint16_t format_ = 0;
    int outputs_ = 0;
    bool resting_ = false;
    bool wakeFailed_ = false;  // reported once
    std::chrono::steady_clock::time_point lastHeard_ = std::chrono::steady_clock::now();
};

}  // namespace engine::sdl
