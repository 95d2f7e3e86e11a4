#include "engine/platform/sdl/audio/LoopChannel.h"

#include <SDL_mixer.h>

#include "engine/platform/sdl/audio/AudioClip.h"
#include "engine/platform/sdl/audio/AudioDevice.h"
#include "engine/platform/sdl/audio/MixerVolume.h"

namespace yuki {

void LoopChannel::PlayLoop(const AudioClip& clip) {
    if (!_device.IsOpen()) return;
    Mix_HaltChannel(_channel);
    if (clip.IsSilent()) return;
    Mix_Volume(_channel, _MixerLevel());
    Mix_PlayChannel(_channel, clip.Chunk(), -1);
}

void LoopChannel::SetVolume(float volume) {
    _volume = static_cast<float>(MixerVolume(volume)) / MIX_MAX_VOLUME;
    if (_device.IsOpen()) Mix_Volume(_channel, _MixerLevel());
}

void LoopChannel::SetGain(float gain) {
    _gain = static_cast<float>(MixerVolume(gain)) / MIX_MAX_VOLUME;
    if (_device.IsOpen()) Mix_Volume(_channel, _MixerLevel());
}

int LoopChannel::_MixerLevel() const { return MixerVolume(_volume * _gain); }

void LoopChannel::Pause() {
    if (_device.IsOpen()) Mix_Pause(_channel);
}

void LoopChannel::Resume() {
    if (_device.IsOpen()) Mix_Resume(_channel);
}

void LoopChannel::Stop() {
    if (_device.IsOpen()) Mix_HaltChannel(_channel);
}

bool LoopChannel::IsPlaying() const {
    return _device.IsOpen() && Mix_Playing(_channel) != 0 && Mix_Paused(_channel) == 0;
}

bool LoopChannel::IsPaused() const {
    return _device.IsOpen() && Mix_Playing(_channel) != 0 && Mix_Paused(_channel) != 0;
}

}  // namespace yuki
