/*
 * Spreads one-shots over the device's pool channels, where slot s is channel kFirstOneShotChannel
 * + s. Each successful start stamps its slot with a rising number, which decides the slot to reuse
 * when all are busy.
 */
#include "engine/platform/sdl/audio/OneShotPool.h"

#include <SDL_mixer.h>

#include "engine/platform/sdl/audio/AudioClip.h"
#include "engine/platform/sdl/audio/AudioDevice.h"
#include "engine/platform/sdl/audio/MixerVolume.h"

namespace yuki {

OneShotPool::OneShotPool(const AudioDevice& device)
    : _device(device), _startedAt(static_cast<std::size_t>(device.oneShotChannels())) {}

int OneShotPool::PlayOneShot(const AudioClip& clip, float volume) {
    // With no slots, freeOrOldestSlot would still answer 0, so an empty pool stops here.
    if (!_device.isOpen() || _device.isMuted() || clip.isSilent() || _startedAt.empty()) return -1;
    const int slot = freeOrOldestSlot();
    const int channel = AudioDevice::kFirstOneShotChannel + slot;
    // The volume goes on before the sound starts, so its first samples are not heard at the last sound's
    // level.
    Mix_HaltChannel(channel);
    Mix_Volume(channel, MixerVolume(volume));
    // After a failed start the slot keeps its old stamp, but its channel is halted and so counts
    // as free.
    if (clip.Play(channel, 0) < 0) return -1;
    _startedAt[static_cast<std::size_t>(slot)] = ++_starts;
    return channel;
}

void OneShotPool::StopAll() {
    if (_device.isOpen()) Mix_HaltGroup(AudioDevice::kOneShotGroup);
}

int OneShotPool::playingCount() const {
    if (!_device.isOpen()) return 0;
    int count = 0;
    for (std::size_t s = 0; s < _startedAt.size(); ++s) {
        count += Mix_Playing(AudioDevice::kFirstOneShotChannel + static_cast<int>(s)) != 0 ? 1 : 0;
    }
    return count;
}

int OneShotPool::freeOrOldestSlot() const {
    std::size_t oldest = 0;
    for (std::size_t s = 0; s < _startedAt.size(); ++s) {
        if (Mix_Playing(AudioDevice::kFirstOneShotChannel + static_cast<int>(s)) == 0)
            return static_cast<int>(s);
        // With all busy and stamps 5, 3, 4, slot 1 is taken.
        if (_startedAt[s] < _startedAt[oldest]) oldest = s;
    }
    return static_cast<int>(oldest);
}

}  // namespace yuki
