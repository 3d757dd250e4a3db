#pragma once
// A sound player on an object: a clip, a volume, loop, play, play once over it, stop, is-playing.

#include "engine/AudioClip.h"
#include "engine/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    AudioClip clip;
    bool loop = false;
    bool playOnAwake = false;
    /// Music rather than a sound effect: silent also while only the music is muted.
    bool music = false;

    [[nodiscard]] float volume() const noexcept { return volume_; }
    void SetVolume(float volume);
    void Play();
    void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1.0f);
    void Stop();
    [[nodiscard]] bool isPlaying() const;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    int voice_ = -1;
    float volume_ = 1.0f;
};

}  // namespace engine
