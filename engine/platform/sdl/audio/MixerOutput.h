#pragma once

#include <array>
#include <filesystem>
#include <map>

#include "engine/platform/sdl/audio/AudioDevice.h"
#include "engine/platform/sdl/audio/LoopChannel.h"
#include "engine/platform/sdl/audio/OneShotPool.h"
#include "engine/platform/sdl/audio/SoundBank.h"
#include "engine/scene/AudioSource.h"

namespace yuki {

// Plays the scene's audio sources on the mixer: one-shots on the shared pool,
// and each looping source on one of the device's two reserved loop channels.
class MixerOutput : public AudioOutput {
  public:
    // Follows the player's SoundMix from now on, until destroyed.
    MixerOutput(AudioDevice& device, std::filesystem::path clipDirectory);
    ~MixerOutput() override;
    MixerOutput(const MixerOutput&) = delete;
    MixerOutput& operator=(const MixerOutput&) = delete;

    void PlayOneShot(const AudioSource& source, const std::string& clip, float volume) override;
    void StopOneShots(const AudioSource& source) override;
    void StartLoop(const AudioSource& source, const std::string& clip, float volume) override;
    void SetLoopVolume(const AudioSource& source, float volume) override;
    void SetLoopPaused(const AudioSource& source, bool paused) override;
    void StopLoop(const AudioSource& source) override;

    SoundBank& bank() { return _bank; }

  private:
    LoopChannel* loopOf(const AudioSource& source);
    void applyMix();

    AudioDevice& _device;
    SoundBank _bank;
    OneShotPool _pool;
    std::array<LoopChannel, 2> _loops;
    std::array<const AudioSource*, 2> _loopOwners{};
    std::map<int, const AudioSource*> _shotOwners;
    // Each pool channel's volume as its source asked, before the player's level.
    std::map<int, float> _shotVolumes;
};

}  // namespace yuki
