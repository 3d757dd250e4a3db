#pragma once
// The engine's audio device on SDL_mixer. Each voice (an AudioSource) gets a mixer channel of its
// own for Play, and one-shots play on any free channel; the pool grows when all are busy. A clip
// the sound bank does not have plays nothing and is reported once. Sources made before this device
// was installed hold voice numbers of the silent device: such a number is taken on at its first
// use, and this device numbers its own voices from kFirstVoice so that the two never meet.

#include "engine/AudioDevice.h"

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
    Mix_Chunk* Chunk(const AudioClip& clip);

    const SoundBank& bank_;
    std::unordered_map<int, Voice> voices_;
    int nextVoice_ = kFirstVoice;
    std::vector<int> channelVoice_;  // for each mixer channel: the voice it belongs to, or -1
    std::vector<bool> channelIsMain_;
    std::set<std::string> reported_;
};

}  // namespace engine::sdl
