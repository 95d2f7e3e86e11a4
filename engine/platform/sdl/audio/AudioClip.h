#pragma once

#include <filesystem>
#include <memory>

struct Mix_Chunk;

namespace yuki {

class AudioDevice;

// One sound, ready to play on a mixer channel. A default clip is silent: playing it does nothing.
//
// A 16-bit PCM file (what our synthesiser writes) is kept as the file has it, a mono clip mono, and turned
// into the device's format only as it plays; a long one (the title music, the field's wind, the jingles) is
// not held at all but read from its file as it plays. The mixer itself would hold every clip widened to the
// device's format, megabytes for the long loops. Any other file is decoded by the mixer and held that way.
class AudioClip {
  public:
    // Clips at least this long are read from their file as they play.
    static constexpr double kStreamedSeconds = 4.0;

    AudioClip();
    ~AudioClip();
    AudioClip(AudioClip&&) noexcept;
    AudioClip& operator=(AudioClip&&) noexcept;

    // A missing or unreadable file logs one line and gives a silent clip; so does a closed device, quietly,
    // since the device has already said it has no sound.
    static AudioClip Load(const AudioDevice& device, const std::filesystem::path& file);

    bool isSilent() const { return !_chunk; }
    double seconds() const { return _seconds; }
    // Read from its file as it plays, nothing of it held.
    bool isStreamed() const;

    // Starts the clip from its beginning on `channel`, which must not be playing (the pool and the loops
    // halt it first), `loops` more times after the first (-1: until halted). Answers the channel, or -1 when
    // nothing plays.
    int Play(int channel, int loops) const;

    // What a clip of our own samples plays from; each play holds it too.
    struct Samples;

  private:
    struct FreeChunk {
        void operator()(Mix_Chunk* chunk) const;
    };
    // The mixer's decoded clip, or for our own samples a silent chunk of the clip's length that the channel
    // plays through while they are written over it.
    std::unique_ptr<Mix_Chunk, FreeChunk> _chunk;
    std::shared_ptr<const Samples> _samples;
    double _seconds = 0.0;
};

}  // namespace yuki
