/*
 * Chooses the current sound device and supplies a silent one that imitates playback by time alone.
 * Each silent voice keeps an end time, which `Play` and `PlayOneShot` set and `IsPlaying` compares
 * with the unscaled clock, so no update call is needed. The mute flags are only stored here;
 * callers have to apply them to the volume.
 */
#include "engine/AudioDevice.h"

#include "engine/Time.h"

#include <algorithm>

namespace engine {

namespace {
AudioDevice* g_device = nullptr;
bool g_muted = false;
bool g_musicMuted = false;
}  // namespace

int SilentAudioDevice::OpenVoice() {
    // Closed slots are reused first, so a voice number stays a plain index and the list grows only
    // when all slots are open.
    for (std::size_t i = 0; i < voices_.size(); ++i) {
        if (!voices_[i].open) {
            voices_[i] = Voice{true, 0.0, false};
            return static_cast<int>(i);
        }
    }
    voices_.push_back(Voice{true, 0.0, false});
    return static_cast<int>(voices_.size() - 1);
}

void SilentAudioDevice::CloseVoice(int voice) {
    if (voice >= 0 && voice < static_cast<int>(voices_.size())) voices_[static_cast<std::size_t>(voice)] = Voice{};
}

void SilentAudioDevice::Play(int voice, const AudioClip& clip, float volume, bool loop) {
    // Logged before the checks, so calls on an invalid or closed voice also appear in `calls()`.
    calls_.push_back(Call{"play", voice, clip.name, volume, loop});
    if (voice < 0 || voice >= static_cast<int>(voices_.size())) return;
    Voice& v = voices_[static_cast<std::size_t>(voice)];
    if (!v.open) return;
    v.playing = !clip.empty();
    // A looping sound gets -1 as its end. Otherwise a 3 second clip started at 10 ends at 13, and
    // a negative length counts as 0.
    v.endsAt = loop ? -1.0 : Time::unscaledTimeAsDouble() + std::max(0.0f, clip.length);
}

void SilentAudioDevice::PlayOneShot(int voice, const AudioClip& clip, float volume) {
    calls_.push_back(Call{"oneshot", voice, clip.name, volume, false});
    if (voice < 0 || voice >= static_cast<int>(voices_.size()) || clip.empty()) return;
    Voice& v = voices_[static_cast<std::size_t>(voice)];
    if (!v.open) return;
    const double end = Time::unscaledTimeAsDouble() + std::max(0.0f, clip.length);
    if (v.playing && v.endsAt < 0.0) return;  // a looping sound plays on anyway
    // The later end wins: if the voice plays until 10, a 0.5 second one-shot at 9 leaves 10, while
    // a 3 second one moves the end to 12.
    v.endsAt = v.playing ? std::max(v.endsAt, end) : end;
    v.playing = true;
}

void SilentAudioDevice::Stop(int voice) {
    calls_.push_back(Call{"stop", voice, {}, 0.0f, false});
    if (voice >= 0 && voice < static_cast<int>(voices_.size()))
        voices_[static_cast<std::size_t>(voice)].playing = false;
}

void SilentAudioDevice::SetVolume(int voice, float volume) {
    calls_.push_back(Call{"volume", voice, {}, volume, false});
}

bool SilentAudioDevice::IsPlaying(int voice) const {
    if (voice < 0 || voice >= static_cast<int>(voices_.size())) return false;
    const Voice& v = voices_[static_cast<std::size_t>(voice)];
    if (!v.open || !v.playing) return false;
    // `playing` stays true after a clip runs out, so the clock decides here.
    return v.endsAt < 0.0 || Time::unscaledTimeAsDouble() < v.endsAt;
}

// Looked up on each call, so a newly set device takes effect at once.
AudioDevice& Audio::device() noexcept { return g_device ? *g_device : silentDevice(); }

void Audio::SetDevice(AudioDevice* device) noexcept { g_device = device; }

bool Audio::muted() noexcept { return g_muted; }

void Audio::SetMuted(bool muted) noexcept { g_muted = muted; }

bool Audio::musicMuted() noexcept { return g_musicMuted; }

void Audio::SetMusicMuted(bool muted) noexcept { g_musicMuted = muted; }

SilentAudioDevice& Audio::silentDevice() noexcept {
    static SilentAudioDevice silent;
    return silent;
}

}  // namespace engine
