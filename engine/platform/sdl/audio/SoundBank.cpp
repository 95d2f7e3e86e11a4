/*
 * Looks clips up by name and loads them from disk on a miss.
 */
#include "engine/platform/sdl/audio/SoundBank.h"

#include <utility>

namespace yuki {

SoundBank::SoundBank(const AudioDevice& device, std::filesystem::path directory)
    : _device(device), _directory(std::move(directory)) {}

const AudioClip& SoundBank::Get(std::string_view name) {
    if (const auto found = _clips.find(name); found != _clips.end()) return found->second;
    const std::string key(name);
    // Map entries stay put as others are added, so references handed out earlier remain valid.
    return _clips.emplace(key, AudioClip::Load(_device, _directory / (key + ".wav"))).first->second;
}

}  // namespace yuki
