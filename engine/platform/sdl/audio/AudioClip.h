#pragma once

#include <filesystem>
#include <memory>

struct Mix_Chunk;

namespace yuki {

class AudioDevice;

// One decoded sound, converted to the device's format. A default clip is silent: playing it does nothing.
class AudioClip {
  public:
    AudioClip() = default;
    // A missing or unreadable file logs one line and gives a silent clip; so does a closed device, quietly,
    // since the device has already said it has no sound.
    static AudioClip Load(const AudioDevice& device, const std::filesystem::path& file);

    bool isSilent() const { return !_chunk; }
    double seconds() const { return _seconds; }
    Mix_Chunk* chunk() const { return _chunk.get(); }

  private:
    struct FreeChunk {
        void operator()(Mix_Chunk* chunk) const;
    };
    std::unique_ptr<Mix_Chunk, FreeChunk> _chunk;
    double _seconds = 0.0;
};

}  // namespace yuki
