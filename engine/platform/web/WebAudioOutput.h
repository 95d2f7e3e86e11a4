#pragma once

#include <string>

#include "engine/scene/AudioSource.h"

namespace yuki {

// The scene's audio sources on Web Audio (WebAudio.js): one-shots overlap, each looping source has a
// loop of its own, and the player's mix (effects, loops, mute) is laid over every source's volume as
// the desktop's mixer does, also on sounds already playing. The browser starts its audio only after
// the player's first touch, click or key; loops asked for before that start then.
class WebAudioOutput : public AudioOutput {
  public:
    WebAudioOutput();
    ~WebAudioOutput() override;
    WebAudioOutput(const WebAudioOutput&) = delete;
    WebAudioOutput& operator=(const WebAudioOutput&) = delete;

    // A clip's samples, interleaved by channel, ±1 full scale; copied.
    static void AddClip(const std::string& name, int channels, int sampleRate, const float* samples,
                        std::size_t frames);
    // The game's pause holds every sound with it.
    static void SetSuspended(bool suspended);

    void PlayOneShot(const AudioSource& source, const std::string& clip, float volume) override;
    void StopOneShots(const AudioSource& source) override;
    void StartLoop(const AudioSource& source, const std::string& clip, float volume) override;
    void SetLoopVolume(const AudioSource& source, float volume) override;
    void SetLoopPaused(const AudioSource& source, bool paused) override;
    void StopLoop(const AudioSource& source) override;

  private:
    static void applyMix();
};

}  // namespace yuki
