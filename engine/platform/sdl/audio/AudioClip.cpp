#include "engine/platform/sdl/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/sdl/audio/AudioDevice.h"

namespace yuki {

// Where a 16-bit PCM file keeps its samples, and how they are laid out.
struct PcmLayout {
    int channels = 0;
    int frequency = 0;
    std::uint32_t dataOffset = 0;
    std::uint32_t dataBytes = 0;
};

struct AudioClip::Samples {
    std::filesystem::path file;
    PcmLayout layout;
    // The whole data when the clip is held; empty when it is read from the file as it plays.
    std::vector<std::uint8_t> held;
    SDL_AudioFormat deviceFormat = AUDIO_S16SYS;
    int deviceChannels = 2;
    int deviceFrequency = 44100;
    // The silence the channel plays through, as long as the clip in the device's format, so that a
    // one-shot's channel ends with its sound and a loop goes round when the samples do. It is mapped
    // zero pages that are only ever read, so no memory backs it.
    void* carrier = MAP_FAILED;
    std::uint32_t carrierBytes = 0;

    ~Samples() {
        if (carrier != MAP_FAILED) munmap(carrier, carrierBytes);
    }
};

namespace {

// Bytes read from the file at a time while a streamed clip plays.
constexpr std::uint32_t kReadBytes = 16384;

std::uint32_t Le(const std::uint8_t* at, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | at[i];
    return value;
}

// The layout of a plain 16-bit PCM WAV file of one or two channels; nothing for any other file, which the
// mixer then decodes itself.
std::optional<PcmLayout> ReadPcmLayout(std::ifstream& in) {
    std::array<std::uint8_t, 12> riff{};
    if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size())) return std::nullopt;
    if (std::memcmp(riff.data(), "RIFF", 4) != 0 || std::memcmp(riff.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    PcmLayout layout;
    bool sawFormat = false;
    std::uint64_t at = riff.size();
    for (;;) {
        std::array<std::uint8_t, 8> head{};
        if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
        const std::uint32_t size = Le(head.data() + 4, 4);
        at += head.size();
        if (std::memcmp(head.data(), "fmt ", 4) == 0) {
            std::array<std::uint8_t, 16> format{};
            if (size < format.size() || !in.read(reinterpret_cast<char*>(format.data()), format.size()))
                return std::nullopt;
            const std::uint32_t tag = Le(format.data(), 2), bits = Le(format.data() + 14, 2);
            layout.channels = static_cast<int>(Le(format.data() + 2, 2));
            layout.frequency = static_cast<int>(Le(format.data() + 4, 4));
            if (tag != 1 || bits != 16 || layout.channels < 1 || layout.channels > 2 || layout.frequency <= 0)
                return std::nullopt;
            sawFormat = true;
            in.seekg(static_cast<std::streamoff>(at + size + (size & 1)));
        } else if (std::memcmp(head.data(), "data", 4) == 0) {
            if (!sawFormat) return std::nullopt;
            layout.dataOffset = static_cast<std::uint32_t>(at);
            in.seekg(0, std::ios::end);
            const auto fileBytes = static_cast<std::uint64_t>(in.tellg());
            if (fileBytes < at) return std::nullopt;
            // A writer that stopped early leaves a size larger than the file: what is there plays.
            const std::uint64_t frameBytes = 2u * static_cast<std::uint64_t>(layout.channels);
            layout.dataBytes = static_cast<std::uint32_t>(std::min<std::uint64_t>(size, fileBytes - at));
            layout.dataBytes -= static_cast<std::uint32_t>(layout.dataBytes % frameBytes);
            return layout;
        } else {
            in.seekg(static_cast<std::streamoff>(at + size + (size & 1)));
        }
        at += size + (size & 1);
        if (!in) return std::nullopt;
    }
}

// One play of our own samples on a channel: they are turned into the device's format as the mixer asks
// for them and written over the silent carrier. Made when the play starts, freed by the mixer when the
// channel stops (its end, a halt).
struct Playing {
    std::shared_ptr<const AudioClip::Samples> samples;
    bool looping = false;
    SDL_AudioStream* stream = nullptr;
    std::FILE* file = nullptr;
    std::uint32_t at = 0;
    bool flushed = false;
    std::vector<std::uint8_t> block;

    ~Playing() {
        if (stream) SDL_FreeAudioStream(stream);
        if (file) std::fclose(file);
    }

    // Hands the converter the next stretch of samples, from the start again for a loop; false once a
    // one-shot's last sample is in.
    bool feed() {
        const PcmLayout& layout = samples->layout;
        if (at >= layout.dataBytes) {
            if (!looping || layout.dataBytes == 0) return false;
            at = 0;
            if (file && std::fseek(file, static_cast<long>(layout.dataOffset), SEEK_SET) != 0) return false;
        }
        const std::uint32_t bytes = std::min(kReadBytes, layout.dataBytes - at);
        const std::uint8_t* from = nullptr;
        if (file) {
            block.resize(bytes);
            if (std::fread(block.data(), 1, bytes, file) != bytes) return false;
            from = block.data();
        } else {
            from = samples->held.data() + at;
        }
        at += bytes;
        return SDL_AudioStreamPut(stream, from, static_cast<int>(bytes)) == 0;
    }

    void fill(std::uint8_t* out, int len) {
        while (!flushed && SDL_AudioStreamAvailable(stream) < len) {
            if (!feed()) {
                SDL_AudioStreamFlush(stream);
                flushed = true;
            }
        }
        const int got = std::max(SDL_AudioStreamGet(stream, out, len), 0);
        // After a one-shot's end the carrier runs out in silence.
        const int silence = samples->deviceFormat == AUDIO_U8 ? 0x80 : 0;
        if (got < len) std::memset(out + got, silence, static_cast<std::size_t>(len - got));
    }
};

void FillChannel(int, void* out, int len, void* udata) {
    static_cast<Playing*>(udata)->fill(static_cast<std::uint8_t*>(out), len);
}

void EndPlaying(int, void* udata) { delete static_cast<Playing*>(udata); }

}  // namespace

AudioClip::AudioClip() = default;
AudioClip::~AudioClip() = default;
AudioClip::AudioClip(AudioClip&&) noexcept = default;
AudioClip& AudioClip::operator=(AudioClip&&) noexcept = default;

void AudioClip::FreeChunk::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

bool AudioClip::isStreamed() const { return _samples && _samples->held.empty(); }

AudioClip AudioClip::Load(const AudioDevice& device, const std::filesystem::path& file) {
    AudioClip clip;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        Log::Error("audio: clip missing: " + file.string());
        return clip;
    }
    if (!device.isOpen()) return clip;
    std::ifstream in(file, std::ios::binary);
    const std::optional<PcmLayout> layout = ReadPcmLayout(in);
    if (!layout) {
        clip._chunk.reset(Mix_LoadWAV(file.string().c_str()));
        if (!clip._chunk) {
            Log::Error("audio: cannot load " + file.string() + " (" + Mix_GetError() + ")");
            return clip;
        }
        clip._seconds = static_cast<double>(clip._chunk->alen) / device.bytesPerSecond();
        return clip;
    }
    auto samples = std::make_shared<Samples>();
    samples->file = file;
    samples->layout = *layout;
    Uint16 format = AUDIO_S16SYS;
    Mix_QuerySpec(&samples->deviceFrequency, &format, &samples->deviceChannels);
    samples->deviceFormat = format;
    const std::uint64_t frames = layout->dataBytes / (2u * static_cast<std::uint32_t>(layout->channels));
    clip._seconds = static_cast<double>(frames) / layout->frequency;
    if (clip._seconds < kStreamedSeconds) {
        samples->held.resize(layout->dataBytes);
        in.clear();
        in.seekg(layout->dataOffset);
        if (!in.read(reinterpret_cast<char*>(samples->held.data()), layout->dataBytes)) {
            Log::Error("audio: cannot load " + file.string() + " (cut short)");
            return AudioClip();
        }
    }
    const std::uint64_t frameBytes =
        SDL_AUDIO_BITSIZE(samples->deviceFormat) / 8 * static_cast<std::uint64_t>(samples->deviceChannels);
    const std::uint64_t deviceFrames =
        (frames * static_cast<std::uint64_t>(samples->deviceFrequency) + layout->frequency - 1) /
        layout->frequency;
    const std::uint64_t carrierBytes = std::max<std::uint64_t>(deviceFrames, 1) * frameBytes;
    if (carrierBytes > 0x7fffffff) {
        Log::Error("audio: cannot load " + file.string() + " (too long)");
        return AudioClip();
    }
    samples->carrierBytes = static_cast<std::uint32_t>(carrierBytes);
    samples->carrier = mmap(nullptr, samples->carrierBytes, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (samples->carrier == MAP_FAILED) {
        Log::Error("audio: cannot load " + file.string() + " (no memory)");
        return AudioClip();
    }
    clip._chunk.reset(Mix_QuickLoad_RAW(static_cast<Uint8*>(samples->carrier), samples->carrierBytes));
    if (!clip._chunk) {
        Log::Error("audio: cannot load " + file.string() + " (" + Mix_GetError() + ")");
        return AudioClip();
    }
    clip._samples = std::move(samples);
    return clip;
}

int AudioClip::Play(int channel, int loops) const {
    if (!_chunk) return -1;
    if (!_samples) return Mix_PlayChannel(channel, _chunk.get(), loops);
    const Samples& samples = *_samples;
    auto playing = std::make_unique<Playing>();
    playing->samples = _samples;
    playing->looping = loops != 0;
    playing->stream = SDL_NewAudioStream(AUDIO_S16LSB, static_cast<Uint8>(samples.layout.channels),
                                         samples.layout.frequency, samples.deviceFormat,
                                         static_cast<Uint8>(samples.deviceChannels), samples.deviceFrequency);
    if (!playing->stream) {
        Log::Error(std::string("audio: cannot play ") + samples.file.string() + " (" + SDL_GetError() + ")");
        return -1;
    }
    if (samples.held.empty()) {
        playing->file = std::fopen(samples.file.string().c_str(), "rb");
        if (!playing->file ||
            std::fseek(playing->file, static_cast<long>(samples.layout.dataOffset), SEEK_SET) != 0) {
            Log::Error("audio: cannot read " + samples.file.string());
            return -1;
        }
    }
    // The effect goes on while the channel is still quiet, so the mixer never plays the carrier's silence in
    // place of the first samples. From here on the mixer owns the play and frees it when the channel stops.
    Playing* handed = playing.release();
    if (Mix_RegisterEffect(channel, FillChannel, EndPlaying, handed) == 0) {
        delete handed;
        Log::Error(std::string("audio: cannot play ") + samples.file.string() + " (" + Mix_GetError() + ")");
        return -1;
    }
    const int played = Mix_PlayChannel(channel, _chunk.get(), loops);
    if (played < 0) Mix_UnregisterEffect(channel, FillChannel);
    return played;
}

}  // namespace yuki
