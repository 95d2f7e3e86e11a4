#pragma once

#include <vector>

namespace yuki {

// The sound output, opened through SDL2_mixer. Its channels are laid out once: channel 0 carries the
// looping field sound, channel 1 the title music, and the rest form the pool for overlapping one-shots.
// When no device can be opened (no sound hardware, no driver) it says so once in the log and stays closed;
// everything built on it then does nothing, quietly. The mixer is process-wide, so only one device is open
// at a time: a second one stays closed. Clips and channels must not outlive their device.
class AudioDevice {
  public:
    struct Settings {
        int frequency = 44100;
        int oneShotChannels = 16;
    };

    static constexpr int kFieldChannel = 0;
    static constexpr int kMusicChannel = 1;
    static constexpr int kFirstOneShotChannel = 2;
    static constexpr int kOneShotGroup = 1;

    AudioDevice();
    explicit AudioDevice(Settings settings);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool isOpen() const { return _open; }
    // As opened; the mixer may have settled on another rate than asked.
    int frequency() const { return _frequency; }
    int outputChannels() const { return _outputChannels; }
    int oneShotChannels() const { return _open ? _oneShotChannels : 0; }
    // Bytes of mixer-format audio per second, to turn clip lengths into seconds.
    int bytesPerSecond() const;

    // Silences everything at once (the sound switch turned off). While muted no one-shot starts; loops keep
    // their place silently, so switching back on is immediate.
    void SetMuted(bool muted);
    bool isMuted() const { return _muted; }
    // Holds every sounding channel where it is while the game is paused (its window in the background);
    // resuming goes on with just those, so a loop the game had paused itself stays paused.
    void SetSuspended(bool suspended);
    bool isSuspended() const { return _suspended; }

  private:
    bool open(const Settings& settings);

    bool _open = false;
    bool _muted = false;
    bool _suspended = false;
    std::vector<int> _heldChannels;
    int _frequency = 0;
    int _outputChannels = 0;
    int _bytesPerSample = 0;
    int _oneShotChannels = 0;
};

}  // namespace yuki
