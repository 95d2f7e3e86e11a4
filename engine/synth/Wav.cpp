#include "engine/synth/Wav.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string_view>
#include <system_error>

namespace yuki::synth {
namespace {

void PutTag(std::vector<std::uint8_t>& out, std::string_view tag) {
    for (char c : tag) out.push_back(static_cast<std::uint8_t>(c));
}

// RIFF is little-endian whatever the host is.
void PutLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

std::int16_t ToPcm16(float sample) {
    const float clamped = std::isnan(sample) ? 0.0f : std::clamp(sample, -1.0f, 1.0f);
    return static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
}

std::vector<std::uint8_t> EncodeWav(const Wave& wave) {
    constexpr std::uint32_t bytesPerSample = 2;
    const auto channels = static_cast<std::uint32_t>(wave.Channels());
    const auto dataBytes = static_cast<std::uint32_t>(wave.Samples().size() * bytesPerSample);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    PutLe(out, 36 + dataBytes, 4);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);  // integer PCM
    PutLe(out, channels, 2);
    PutLe(out, sampleRate, 4);
    PutLe(out, sampleRate * channels * bytesPerSample, 4);
    PutLe(out, channels * bytesPerSample, 2);
    PutLe(out, 16, 2);
    PutTag(out, "data");
    PutLe(out, dataBytes, 4);
    for (float s : wave.Samples()) PutLe(out, static_cast<std::uint16_t>(ToPcm16(s)), 2);
    return out;
}

bool WriteWav(const std::filesystem::path& path, const Wave& wave) {
    const auto bytes = EncodeWav(wave);
    // Written beside the target and renamed, so a failed write never leaves a truncated clip to be loaded.
    auto temporary = path;
    temporary += ".part";
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();  // a full disk may only show when the last bytes are flushed
    std::error_code error;
    if (!file.fail()) {
        std::filesystem::rename(temporary, path, error);
        if (!error) return true;
    }
    std::filesystem::remove(temporary, error);
    return false;
}

}  // namespace yuki::synth
