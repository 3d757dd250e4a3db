#pragma once
// The sound output behind every AudioSource. Each source plays on its own voice. The backend
// installs a real device (SDL_mixer); otherwise the SilentAudioDevice records every call and
// reports a clip as playing until its length has passed on the unscaled clock (forever when looped).

#include "engine/AudioClip.h"

#include <string>
#include <vector>

namespace engine {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual int OpenVoice() = 0;
    virtual void CloseVoice(int voice) = 0;
    /// Replaces what the voice plays.
    virtual void Play(int voice, const AudioClip& clip, float volume, bool loop) = 0;
    /// Adds a sound over what the voice plays.
    virtual void PlayOneShot(int voice, const AudioClip& clip, float volume) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    [[nodiscard]] virtual bool IsPlaying(int voice) const = 0;
};

class SilentAudioDevice final : public AudioDevice {
public:
    struct Call {
        std::string what;  // "play", "oneshot", "stop", "volume"
        int voice;
        std::string clip;
        float volume;
        bool loop;
    };

    int OpenVoice() override;
    void CloseVoice(int voice) override;
    void Play(int voice, const AudioClip& clip, float volume, bool loop) override;
    void PlayOneShot(int voice, const AudioClip& clip, float volume) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    [[nodiscard]] bool IsPlaying(int voice) const override;

    [[nodiscard]] const std::vector<Call>& calls() const noexcept { return calls_; }
    void ClearCalls() noexcept { calls_.clear(); }

private:
    struct Voice {
        bool open = false;
        double endsAt = 0.0;  // unscaled time; < 0: looping
        bool playing = false;
    };
    std::vector<Voice> voices_;
    std::vector<Call> calls_;
};

/// The device used by every AudioSource (a process-wide SilentAudioDevice until one is set).
class Audio {
public:
    [[nodiscard]] static AudioDevice& device() noexcept;
    static void SetDevice(AudioDevice* device) noexcept;  // not owned; null: the silent device
    /// While muted, every source still plays, at volume 0: what plays and for how long stay the same,
    /// only nothing is heard.
    [[nodiscard]] static bool muted() noexcept;
    static void SetMuted(bool muted) noexcept;
    /// The same for the sources marked as music only.
    [[nodiscard]] static bool musicMuted() noexcept;
    static void SetMusicMuted(bool muted) noexcept;
    [[nodiscard]] static SilentAudioDevice& silentDevice() noexcept;
};

}  // namespace engine
