#pragma once

namespace yuki {

class AudioClip;
class AudioDevice;

// One of the device's reserved channels playing a clip round and round: the field sound, the title music.
// Its volume is kept across plays.
class LoopChannel {
  public:
    LoopChannel(const AudioDevice& device, int channel) : _device(device), _channel(channel) {}

    // Starts `clip` from its beginning, replacing whatever this channel played; a silent clip just stops it.
    void PlayLoop(const AudioClip& clip);
    // 0..1, held to that range.
    void SetVolume(float volume);
    float volume() const { return _volume; }
    // The player's level for loops (0..1), laid over the volume.
    void SetGain(float gain);
    void Pause();
    void Resume();
    void Stop();
    // Sounding: started, not stopped, not paused.
    bool isPlaying() const;
    bool isPaused() const;

  private:
    const AudioDevice& _device;
    int _channel;
    int mixerLevel() const;

    float _volume = 1.0f;
    float _gain = 1.0f;
};

}  // namespace yuki
