#pragma once

#include <functional>

namespace yuki {

// The player's mix, laid over every source's own volume: a level for the one-shot effects, one for the
// looping sounds (the field's wind, the title music), and mute.
struct SoundLevels {
    float effects = 1.0f;  // 0..1
    float loops = 1.0f;    // 0..1
    bool muted = false;

    float effectsGain() const { return muted ? 0.0f : effects; }
    float loopsGain() const { return muted ? 0.0f : loops; }
};

// The levels in force. Process-wide, like the mixer they steer; the mixer listens, so that a change is
// heard at once, also on sounds already playing.
class SoundMix {
  public:
    using Levels = SoundLevels;

    // Levels are held to 0..1.
    static void Set(Levels levels);
    static const Levels& Current() { return _levels; }
    // One listener (the mixer); empty to stop listening.
    static void OnChange(std::function<void()> listener);

  private:
    static inline Levels _levels;
};

}  // namespace yuki
