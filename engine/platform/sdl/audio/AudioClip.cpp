/*
 * Loads a sound file through SDL_mixer and works out its length; each failure returns the clip
 * still silent, so callers need no error path.
 */
#include "engine/platform/sdl/audio/AudioClip.h"

#include <SDL_mixer.h>

#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/sdl/audio/AudioDevice.h"

namespace yuki {

void AudioClip::FreeChunk::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

AudioClip AudioClip::Load(const AudioDevice& device, const std::filesystem::path& file) {
    AudioClip clip;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        Log::Error("audio: clip missing: " + file.string());
        return clip;
    }
    // Checked after the file, so a missing clip is logged even without sound; a closed device
    // would also make the division below one by zero.
    if (!device.isOpen()) return clip;
    clip._chunk.reset(Mix_LoadWAV(file.string().c_str()));
    if (!clip._chunk) {
        Log::Error("audio: cannot load " + file.string() + " (" + Mix_GetError() + ")");
        return clip;
    }
    // At 44100 Hz, 2 channels and 2 bytes a sample, 352800 bytes last 2 s.
    clip._seconds = static_cast<double>(clip._chunk->alen) / device.bytesPerSecond();
    return clip;
}

}  // namespace yuki
