/*
 * Plays clips for numbered voices on SDL_mixer's channels. Play and PlayOneShot look the clip up,
 * wake the device if it rests, and only then take or reuse a channel. channelVoice_ and
 * channelIsMain_ are indexed by channel number and must stay as long as the mixer's pool, since
 * voices keep those numbers even while the device is closed. A voice keeps its main channel until
 * CloseVoice, whereas a one-shot's channel may pass to another voice once it falls silent.
 */
#include "engine/sdl/MixerAudioDevice.h"

#include "engine/Log.h"
#include "engine/sdl/SoundBank.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {

constexpr int kInitialChannels = 16;

// Maps 0 to 1 onto SDL_mixer's 0 to 128, clamping first: 0.5 gives 64, and 1.5 gives 128.
int MixerVolume(float volume) noexcept {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

MixerAudioDevice::MixerAudioDevice(const SoundBank& bank) : bank_(bank) {
    Mix_QuerySpec(&frequency_, &format_, &outputs_);
    // Passing -1 only asks for the current count, so a pool already larger than 16 is not shrunk.
    const int channels = std::max(Mix_AllocateChannels(-1), kInitialChannels);
    Mix_AllocateChannels(channels);
    channelVoice_.assign(static_cast<std::size_t>(channels), -1);
    channelIsMain_.assign(static_cast<std::size_t>(channels), false);
}

MixerAudioDevice::~MixerAudioDevice() {
    if (!resting_) Mix_HaltChannel(-1);
}

void MixerAudioDevice::Rest(std::chrono::steady_clock::time_point now) {
    if (resting_) return;
    if (Mix_Playing(-1) != 0) {
        lastHeard_ = now;
        return;
    }
    // The quiet time counts from the last call that found a channel playing, so this relies on
    // being called regularly.
    if (now - lastHeard_ < kRestAfter) return;
    Mix_CloseAudio();
    resting_ = true;
}

bool MixerAudioDevice::Wake() {
    if (!resting_) return true;
    if (Mix_OpenAudio(frequency_, format_, outputs_, kChunkSamples) != 0) {
        // A failed opening leaves resting_ set, so each later sound tries again, but the warning
        // is logged once.
        if (!wakeFailed_) Log::Warning(std::string("the audio device did not open again: ") + Mix_GetError());
        wakeFailed_ = true;
        return false;
    }
    // Restores the pool to its size before the rest, so the channel numbers held by voices are
    // valid again.
    Mix_AllocateChannels(static_cast<int>(channelVoice_.size()));
    resting_ = false;
    // The old stamp is at least a second old; without a new one, a Rest that finds nothing playing
    // would close the device at once.
    lastHeard_ = std::chrono::steady_clock::now();
    return true;
}

MixerAudioDevice::Voice* MixerAudioDevice::Get(int voice) {
    if (voice < 0) return nullptr;
    // Indexing creates a missing voice with default values. Use Find where a lookup must not add
    // one.
    return &voices_[voice];
}

const MixerAudioDevice::Voice* MixerAudioDevice::Find(int voice) const {
    const auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

int MixerAudioDevice::OpenVoice() {
    const int voice = nextVoice_++;
    voices_[voice] = Voice{};
    return voice;
}

void MixerAudioDevice::CloseVoice(int voice) {
    Voice* v = Get(voice);
    if (!v) return;
    // Stop must come before the channels are disowned, because it halts only one-shots whose
    // channel still names this voice.
    Stop(voice);
    if (v->channel >= 0) channelIsMain_[v->channel] = false;
    std::replace(channelVoice_.begin(), channelVoice_.end(), voice, -1);
    voices_.erase(voice);
}

int MixerAudioDevice::FreeChannel() {
    // Only called on an open device.
    for (std::size_t ch = 0; ch < channelVoice_.size(); ++ch) {
        // A main channel is passed over even when silent, as its voice will use it again.
        if (!channelIsMain_[ch] && Mix_Playing(static_cast<int>(ch)) == 0) return static_cast<int>(ch);
    }
    // Doubling keeps the existing numbers: with 16 channels all taken, the pool becomes 32 and
    // channel 16 is returned.
    const int grown = static_cast<int>(channelVoice_.size()) * 2;
    Mix_AllocateChannels(grown);
    const int first = static_cast<int>(channelVoice_.size());
    channelVoice_.resize(static_cast<std::size_t>(grown), -1);
    channelIsMain_.resize(static_cast<std::size_t>(grown), false);
    return first;
}

Mix_Chunk* MixerAudioDevice::Chunk(const AudioClip& clip) {
    Mix_Chunk* chunk = bank_.Find(clip.name);
    // insert reports true only for a name not yet in the set, which limits the warning to one per
    // name.
    if (!chunk && !clip.name.empty() && reported_.insert(clip.name).second) {
        Log::Warning("no sound named \"" + clip.name + "\"");
    }
    return chunk;
}

void MixerAudioDevice::Play(int voice, const AudioClip& clip, float volume, bool loop) {
    Voice* v = Get(voice);
    if (!v) return;
    v->volume = volume;
    // Halting comes before the lookup, so playing an unknown clip still ends the voice's previous
    // one.
    if (v->channel >= 0 && !resting_) Mix_HaltChannel(v->channel);
    auto* chunk = Chunk(clip);
    if (!chunk || !Wake()) return;
    if (v->channel < 0) {
        v->channel = FreeChannel();
        channelVoice_[v->channel] = voice;
        channelIsMain_[v->channel] = true;
    }
    Mix_Volume(v->channel, MixerVolume(volume));
    Mix_PlayChannel(v->channel, chunk, loop ? -1 : 0);
}

void MixerAudioDevice::PlayOneShot(int voice, const AudioClip& clip, float volume) {
    Voice* v = Get(voice);
    if (!v) return;
    auto* chunk = Chunk(clip);
    if (!chunk || !Wake()) return;
    const int channel = FreeChannel();
    // The channel may have served another voice's one-shot that has ended: it is ours now.
    if (const int previous = channelVoice_[channel]; previous >= 0 && previous != voice) {
        // Drops the channel from the former voice's list, so that list does not keep channels it
        // has lost.
        if (auto it = voices_.find(previous); it != voices_.end()) {
            auto& shots = it->second.oneShots;
            shots.erase(std::remove(shots.begin(), shots.end(), channel), shots.end());
        }
    }
    channelVoice_[channel] = voice;
    if (std::find(v->oneShots.begin(), v->oneShots.end(), channel) == v->oneShots.end()) {
        v->oneShots.push_back(channel);
    }
    Mix_Volume(channel, MixerVolume(volume));  // the source has applied its own volume
    Mix_PlayChannel(channel, chunk, 0);
}

void MixerAudioDevice::Stop(int voice) {
    Voice* v = Get(voice);
    if (!v) return;
    if (resting_) {  // a closed device plays nothing
        v->oneShots.clear();
        return;
    }
    if (v->channel >= 0) Mix_HaltChannel(v->channel);
    for (int channel : v->oneShots) {
        // Another voice may have taken this channel since; halting it unchecked would cut off that
        // voice's sound.
        if (channelVoice_[channel] == voice) Mix_HaltChannel(channel);
    }
    v->oneShots.clear();
}

void MixerAudioDevice::SetVolume(int voice, float volume) {
    Voice* v = Get(voice);
    if (!v) return;
    v->volume = volume;
    // Reaches the main channel only; one-shots already sounding keep the volume they started with.
    if (v->channel >= 0 && !resting_) Mix_Volume(v->channel, MixerVolume(volume));
}

bool MixerAudioDevice::IsPlaying(int voice) const {
    const Voice* v = Find(voice);
    if (!v || resting_) return false;
    if (v->channel >= 0 && Mix_Playing(v->channel) != 0) return true;
    return std::any_of(v->oneShots.begin(), v->oneShots.end(),
                       [&](int channel) { return channelVoice_[channel] == voice && Mix_Playing(channel) != 0; });
}

}  // namespace engine::sdl
