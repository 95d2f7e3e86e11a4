#pragma once

#include <string>

#include "engine/core/GameObject.h"

namespace yuki {

class AudioSource;

// Where sources send their sound: the mixer in the game, a recorder in tests,
// nothing at all when no output is set (the game then runs silently).
class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    virtual void PlayOneShot(const AudioSource& source, const std::string& clip, float volume) = 0;
    virtual void StopOneShots(const AudioSource& source) = 0;
    virtual void StartLoop(const AudioSource& source, const std::string& clip, float volume) = 0;
    virtual void SetLoopVolume(const AudioSource& source, float volume) = 0;
    virtual void SetLoopPaused(const AudioSource& source, bool paused) = 0;
    virtual void StopLoop(const AudioSource& source) = 0;
};

// A sound source on an object: one-shot clips overlap on it; its own clip
// plays looped or once. Hiding the object stops it; showing it again restarts
// a source that plays on awake.
class AudioSource : public ComponentOf<AudioSource> {
  public:
    std::string clip;  // clip name, as the sound bank knows it
    bool loop = false;
    bool playOnAwake = false;

    static void SetOutput(AudioOutput* output) { _output = output; }
    static AudioOutput* output() { return _output; }

    float volume() const { return _volume; }
    void SetVolume(float volume);
    bool isPlaying() const { return _playing && !_paused; }
    bool isPaused() const { return _paused; }

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(const std::string& oneShotClip, float volumeScale = 1.0f);

  protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

  private:
    static inline AudioOutput* _output = nullptr;
    float _volume = 1.0f;
    bool _playing = false;
    bool _paused = false;
};

}  // namespace yuki
