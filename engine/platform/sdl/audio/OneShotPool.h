#pragma once

#include <cstdint>
#include <vector>

namespace yuki {

class AudioClip;
class AudioDevice;

// Overlapping one-shot sounds on the device's pool of channels.
class OneShotPool {
  public:
    explicit OneShotPool(const AudioDevice& device);

    // Plays `clip` once at `volume` (0..1) on a free pool channel; when every channel is busy, the sound that
    // started first gives way. Answers the channel used, or -1 when nothing plays: a silent clip, or a
    // closed or muted device.
    int PlayOneShot(const AudioClip& clip, float volume = 1.0f);
    void StopAll();
    // Pool channels sounding now.
    int playingCount() const;

  private:
    int freeOrOldestSlot() const;

    const AudioDevice& _device;
    // Start order per pool channel. The mixer's own "oldest" goes by millisecond ticks, which ties for sounds
    // started in one frame and then picks the newest.
    std::vector<std::uint64_t> _startedAt;
    std::uint64_t _starts = 0;
};

}  // namespace yuki
