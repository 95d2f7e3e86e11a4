/*
 * Loops one clip at a time on a fixed mixer channel, at a level that is the product of volume and
 * gain. Both factors are kept even while the device is closed.
 */
#include "engine/platform/sdl/audio/LoopChannel.h"

#include <SDL_mixer.h>

#include "engine/platform/sdl/audio/AudioClip.h"
#include "engine/platform/sdl/audio/AudioDevice.h"
#include "engine/platform/sdl/audio/MixerVolume.h"

namespace yuki {

void LoopChannel::PlayLoop(const AudioClip& clip) {
    if (!_device.isOpen()) return;
    // AudioClip::Play needs a stopped channel; the halt also ends a paused loop.
    Mix_HaltChannel(_channel);
    if (clip.isSilent()) return;
    Mix_Volume(_channel, mixerLevel());
    clip.Play(_channel, -1);
}

void LoopChannel::SetVolume(float volume) {
    // Stored in whole mixer steps: 0.3 becomes 38 of 128, so volume() answers 0.296875.
    _volume = static_cast<float>(MixerVolume(volume)) / MIX_MAX_VOLUME;
    if (_device.isOpen()) Mix_Volume(_channel, mixerLevel());
}

void LoopChannel::SetGain(float gain) {
    _gain = static_cast<float>(MixerVolume(gain)) / MIX_MAX_VOLUME;
    if (_device.isOpen()) Mix_Volume(_channel, mixerLevel());
}

int LoopChannel::mixerLevel() const { return MixerVolume(_volume * _gain); }

void LoopChannel::Pause() {
    if (_device.isOpen()) Mix_Pause(_channel);
}

void LoopChannel::Resume() {
    if (_device.isOpen()) Mix_Resume(_channel);
}

void LoopChannel::Stop() {
    if (_device.isOpen()) Mix_HaltChannel(_channel);
}

bool LoopChannel::isPlaying() const {
    // The mixer counts a paused channel as playing, hence both tests.
    return _device.isOpen() && Mix_Playing(_channel) != 0 && Mix_Paused(_channel) == 0;
}

bool LoopChannel::isPaused() const {
    return _device.isOpen() && Mix_Playing(_channel) != 0 && Mix_Paused(_channel) != 0;
}

}  // namespace yuki
