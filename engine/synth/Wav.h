#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/synth/Wave.h"

namespace yuki::synth {

// Float to 16-bit: clamped to ±1 first, so an overshoot saturates instead of wrapping round.
std::int16_t ToPcm16(float sample);

// The complete bytes of a 16-bit PCM RIFF/WAVE file holding `wave`.
std::vector<std::uint8_t> EncodeWav(const Wave& wave);

// Writes the file; false (with nothing half-written left behind under `path`) when that fails.
bool WriteWav(const std::filesystem::path& path, const Wave& wave);

}  // namespace yuki::synth
