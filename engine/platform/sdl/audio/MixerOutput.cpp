/*
 * Routes each source's sounds to mixer channels and remembers which source holds which channel, so
 * later calls can find them by the source's address. One-shots take a clip from the bank to the
 * pool, and the channel it answers is the key of both shot maps. A looping source keeps one entry
 * of _loopOwners, whose index is also its place in _loops, from StartLoop until StopLoop. When the
 * player's mix changes, applyMix lays the new levels over the volumes the sources asked for.
 */
#include "engine/platform/sdl/audio/MixerOutput.h"

#include <SDL_mixer.h>

#include "engine/core/Log.h"
#include "engine/platform/sdl/audio/MixerVolume.h"
#include "engine/scene/SoundMix.h"

namespace yuki {

MixerOutput::MixerOutput(AudioDevice& device, std::filesystem::path clipDirectory)
    : _device(device),
      _bank(device, std::move(clipDirectory)),
      _pool(device),
      _loops{LoopChannel(device, AudioDevice::kFieldChannel),
             LoopChannel(device, AudioDevice::kMusicChannel)} {
    applyMix();
    // The callback holds this object's raw pointer, so the destructor has to withdraw it.
    SoundMix::OnChange([this] { applyMix(); });
}

MixerOutput::~MixerOutput() { SoundMix::OnChange(nullptr); }

void MixerOutput::applyMix() {
    const SoundMix::Levels& mix = SoundMix::Current();
    for (LoopChannel& loop : _loops) loop.SetGain(mix.loopsGain());
    if (!_device.isOpen()) return;
    // Effects already sounding follow the new level too, not only the next ones.
    for (const auto& [channel, volume] : _shotVolumes)
        Mix_Volume(channel, MixerVolume(volume * mix.effectsGain()));
}

void MixerOutput::PlayOneShot(const AudioSource& source, const std::string& clip, float volume) {
    int channel = _pool.PlayOneShot(_bank.Get(clip), volume * SoundMix::Current().effectsGain());
    // Nothing plays on a negative answer, so no channel is recorded; otherwise a reused channel's
    // entries pass to the new source.
    if (channel < 0) return;
    _shotOwners[channel] = &source;
    // Kept without the effects level: 0.5 at a gain of 0.5 sounds at step 32, and back at gain 1
    // at step 64.
    _shotVolumes[channel] = volume;
}

void MixerOutput::StopOneShots(const AudioSource& source) {
    for (auto it = _shotOwners.begin(); it != _shotOwners.end();) {
        if (it->second == &source) {
            if (_device.isOpen()) Mix_HaltChannel(it->first);
            it = _shotOwners.erase(it);
        } else {
            ++it;
        }
    }
}

LoopChannel* MixerOutput::loopOf(const AudioSource& source) {
    for (std::size_t i = 0; i < _loops.size(); ++i)
        if (_loopOwners[i] == &source) return &_loops[i];
    return nullptr;
}

void MixerOutput::StartLoop(const AudioSource& source, const std::string& clip, float volume) {
    // A source that already holds a channel reuses it, so starting again does not take a second
    // one.
    LoopChannel* loop = loopOf(source);
    for (std::size_t i = 0; !loop && i < _loops.size(); ++i) {
        if (!_loopOwners[i]) {
            _loopOwners[i] = &source;
            loop = &_loops[i];
        }
    }
    if (!loop) {
        Log::Info("audio: no free loop channel for " + clip);
        return;
    }
    loop->SetVolume(volume);
    loop->PlayLoop(_bank.Get(clip));
}

void MixerOutput::SetLoopVolume(const AudioSource& source, float volume) {
    if (LoopChannel* loop = loopOf(source)) loop->SetVolume(volume);
}

void MixerOutput::SetLoopPaused(const AudioSource& source, bool paused) {
    LoopChannel* loop = loopOf(source);
    if (!loop) return;
    paused ? loop->Pause() : loop->Resume();
}

void MixerOutput::StopLoop(const AudioSource& source) {
    for (std::size_t i = 0; i < _loops.size(); ++i) {
        if (_loopOwners[i] == &source) {
            _loops[i].Stop();
            _loopOwners[i] = nullptr;
        }
    }
}

}  // namespace yuki
