/*
 * Checks how a Wave becomes a 16-bit PCM WAV file, in memory with EncodeWav, sample by sample with
 * ToPcm16, and on disk with WriteWav. The header and samples are read back from raw bytes by Le
 * and Tag, independently of the encoder, so a mistake in byte order or in a size field cannot
 * cancel itself out.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "engine/synth/Wav.h"

namespace yuki::synth {
namespace {

std::uint32_t Le(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    // Starts at the most significant byte, which is stored last: the bytes 44 AC 00 00 in hex give
    // 0xAC44, or 44100.
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<std::size_t>(i)];
    return v;
}

std::string Tag(const std::vector<std::uint8_t>& b, std::size_t at) {
    return std::string(b.begin() + at, b.begin() + at + 4);
}

TEST(Wav, HeaderDescribesTheDataExactly) {
    struct Case {
        int channels;
        std::size_t frames;
    };
    // The case with no frames must still give a complete header, 44 bytes with a data size of 0.
    for (const Case c : {Case{1, 5}, Case{2, 3}, Case{2, 0}}) {
        SCOPED_TRACE(c.channels * 100 + static_cast<int>(c.frames));
        const auto bytes = EncodeWav(Wave(c.channels, c.frames));
        const std::uint32_t data = static_cast<std::uint32_t>(c.channels * c.frames * 2);
        ASSERT_EQ(bytes.size(), 44u + data);
        EXPECT_EQ(Tag(bytes, 0), "RIFF");
        // This size leaves out the 8 bytes of the tag and the size itself, hence 44 - 8 = 36 plus
        // the data.
        EXPECT_EQ(Le(bytes, 4, 4), 36u + data);
        EXPECT_EQ(Tag(bytes, 8), "WAVE");
        EXPECT_EQ(Tag(bytes, 12), "fmt ");
        EXPECT_EQ(Le(bytes, 16, 4), 16u);
        EXPECT_EQ(Le(bytes, 20, 2), 1u);
        EXPECT_EQ(Le(bytes, 22, 2), static_cast<std::uint32_t>(c.channels));
        EXPECT_EQ(Le(bytes, 24, 4), 44100u);
        // Bytes per second: 176400 for stereo, two bytes for each channel of each frame.
        EXPECT_EQ(Le(bytes, 28, 4), 44100u * 2u * static_cast<std::uint32_t>(c.channels));
        EXPECT_EQ(Le(bytes, 32, 2), 2u * static_cast<std::uint32_t>(c.channels));
        EXPECT_EQ(Le(bytes, 34, 2), 16u);
        EXPECT_EQ(Tag(bytes, 36), "data");
        EXPECT_EQ(Le(bytes, 40, 4), data);
    }
}

TEST(Wav, SamplesAreInterleavedLittleEndian) {
    Wave wave(2, 2);
    wave.At(0, 0) = 0.5f;
    wave.At(0, 1) = -0.5f;
    wave.At(1, 0) = 1.0f;
    wave.At(1, 1) = -1.0f;
    const auto bytes = EncodeWav(wave);
    // Full scale is 32767 on both sides, so -32768 does not appear, and 0.5 x 32767 = 16383.5
    // rounds away from zero to 16384.
    const std::int16_t expected[] = {16384, -16384, 32767, -32767};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(static_cast<std::int16_t>(Le(bytes, 44 + 2 * static_cast<std::size_t>(i), 2)), expected[i])
            << i;
    }
}

TEST(Wav, OvershootSaturatesInsteadOfWrapping) {
    struct Case {
        float in;
        std::int16_t out;
    };
    // Values past full scale stop at the limit, infinity included. NaN has no place in that range
    // and becomes silence, and 1e-6 is too small to reach one step.
    const Case cases[] = {{0.0f, 0},
                          {1.0f, 32767},
                          {-1.0f, -32767},
                          {1.5f, 32767},
                          {-7.0f, -32767},
                          {1e-6f, 0},
                          {std::numeric_limits<float>::quiet_NaN(), 0},
                          {std::numeric_limits<float>::infinity(), 32767}};
    for (const Case& c : cases) EXPECT_EQ(ToPcm16(c.in), c.out) << c.in;
}

TEST(Wav, WritesTheEncodedBytesAndReportsFailure) {
    const auto dir = std::filesystem::temp_directory_path() / "yuki_wav_test";
    std::filesystem::create_directories(dir);
    Wave wave(1, 100);
    wave.At(10, 0) = 0.25f;
    const auto path = dir / "clip.wav";
    ASSERT_TRUE(WriteWav(path, wave));
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> written{std::istreambuf_iterator<char>(file), {}};
    EXPECT_EQ(written, EncodeWav(wave));
    // After a successful write no partial file may be left beside the clip.
    EXPECT_FALSE(std::filesystem::exists(dir / "clip.wav.part"));

    // The parent folder does not exist, and WriteWav must report that rather than create it.
    const auto nowhere = dir / "missing" / "clip.wav";
    EXPECT_FALSE(WriteWav(nowhere, wave));
    EXPECT_FALSE(std::filesystem::exists(nowhere));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace yuki::synth
