/*
 * Gives each source one device voice for its lifetime and sends playback through it. `volume_`
 * keeps the requested level, while muting is worked out whenever a volume is sent to the device,
 * so unmuting loses nothing.
 */
#include "engine/AudioSource.h"

#include "engine/AudioDevice.h"
#include "engine/Math.h"

namespace engine {

namespace {

float Audible(float volume, bool music) noexcept {
    return Audio::muted() || (music && Audio::musicMuted()) ? 0.0f : volume;
}

}  // namespace

// The voice number belongs to the device installed at this moment, so the device should be set
// before sources are created.
AudioSource::AudioSource() : voice_(Audio::device().OpenVoice()) {}

AudioSource::~AudioSource() { Audio::device().CloseVoice(voice_); }

void AudioSource::SetVolume(float volume) {
    volume_ = Clamp01(volume);
    Audio::device().SetVolume(voice_, Audible(volume_, music));
}

// Play, PlayOneShot and Stop change what the source sounds, so they stay non-const.

// NOLINTNEXTLINE(readability-make-member-function-const)
void AudioSource::Play() { Audio::device().Play(voice_, clip, Audible(volume_, music), loop); }

// NOLINTNEXTLINE(readability-make-member-function-const)
void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
    // Both factors multiply: volume 0.5 with scale 0.5 plays at 0.25, and a scale above 1 counts
    // as 1.
    Audio::device().PlayOneShot(voice_, oneShot, Audible(volume_ * Clamp01(volumeScale), music));
}

// NOLINTNEXTLINE(readability-make-member-function-const)
void AudioSource::Stop() { Audio::device().Stop(voice_); }

bool AudioSource::isPlaying() const { return Audio::device().IsPlaying(voice_); }

void AudioSource::Awake() {
    if (playOnAwake && !clip.empty()) Play();
}

void AudioSource::OnDisable() {
    // Stops the voice only when it is sounding, which avoids a needless device call.
    if (isPlaying()) Stop();
}

}  // namespace engine
