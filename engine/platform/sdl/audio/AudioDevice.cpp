#include "engine/platform/sdl/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace yuki {
namespace {

bool deviceInUse = false;

}  // namespace

AudioDevice::AudioDevice() : AudioDevice(Settings{}) {}

AudioDevice::AudioDevice(Settings settings) {
    if (deviceInUse) {
        Log::Error("audio: a device is already open; this one stays silent");
        return;
    }
    _open = open(settings);
    deviceInUse = _open;
}

bool AudioDevice::open(const Settings& settings) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error(std::string("audio: no sound device, playing silently (") + SDL_GetError() + ")");
        return false;
    }
    constexpr int chunkFrames = 1024;
    if (Mix_OpenAudio(settings.frequency, AUDIO_S16SYS, 2, chunkFrames) != 0) {
        Log::Error(std::string("audio: no sound device, playing silently (") + Mix_GetError() + ")");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Uint16 format = 0;
    Mix_QuerySpec(&_frequency, &format, &_outputChannels);
    _bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
    _oneShotChannels = std::max(settings.oneShotChannels, 1);
    Mix_AllocateChannels(kFirstOneShotChannel + _oneShotChannels);
    // Reserved channels are never picked for "any free channel", so one-shots cannot take the loops' places.
    Mix_ReserveChannels(kFirstOneShotChannel);
    Mix_GroupChannels(kFirstOneShotChannel, kFirstOneShotChannel + _oneShotChannels - 1, kOneShotGroup);
    Mix_MasterVolume(MIX_MAX_VOLUME);
    // The mixer marks a paused channel with the tick count of the pause, so a pause in SDL's first
    // millisecond would read as none. Loading clips used to take longer than that; now it does not.
    while (SDL_GetTicks() == 0) SDL_Delay(1);
    Log::Info("audio: device open at " + std::to_string(_frequency) + " Hz");
    return true;
}

AudioDevice::~AudioDevice() {
    // A refused second device must not close the mixer or clear the flag of the one in use.
    if (!_open) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceInUse = false;
}

int AudioDevice::bytesPerSecond() const { return _frequency * _outputChannels * _bytesPerSample; }

void AudioDevice::SetMuted(bool muted) {
    _muted = muted;
    if (!_open) return;
    Mix_MasterVolume(muted ? 0 : MIX_MAX_VOLUME);
    // One-shots are cut off for good, while loops run on at master volume 0.
    if (muted) Mix_HaltGroup(kOneShotGroup);
}

void AudioDevice::SetSuspended(bool suspended) {
    // A repeated call would otherwise risk listing channels twice.
    if (suspended == _suspended) return;
    _suspended = suspended;
    if (!_open) return;
    if (!suspended) {
        for (int channel : _heldChannels) Mix_Resume(channel);
        _heldChannels.clear();
        return;
    }
    // Passing -1 only asks for the channel count.
    for (int channel = 0, count = Mix_AllocateChannels(-1); channel < count; ++channel) {
        // Channels already paused are left off the list, so resuming does not start them.
        if (Mix_Playing(channel) == 0 || Mix_Paused(channel) != 0) continue;
        Mix_Pause(channel);
        _heldChannels.push_back(channel);
    }
}

}  // namespace yuki
