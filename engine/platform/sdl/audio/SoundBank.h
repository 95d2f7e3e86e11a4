#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/platform/sdl/audio/AudioClip.h"

namespace yuki {

class AudioDevice;

// The game's clips by name: `<directory>/<name>.wav`, each loaded on first request and kept. A name whose
// file is missing is logged once and answered with a silent clip from then on.
class SoundBank {
  public:
    SoundBank(const AudioDevice& device, std::filesystem::path directory);

    const AudioClip& Get(std::string_view name);
    const std::filesystem::path& directory() const { return _directory; }

  private:
    const AudioDevice& _device;
    std::filesystem::path _directory;
    std::map<std::string, AudioClip, std::less<>> _clips;
};

}  // namespace yuki
