#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/sdl/audio/AudioDevice.h"
#include "engine/platform/sdl/audio/LoopChannel.h"
#include "engine/platform/sdl/audio/OneShotPool.h"
#include "engine/platform/sdl/audio/SoundBank.h"

namespace yuki {
namespace {

// SDL's disk driver writes what the device plays into a file, here a little faster than it would sound, so
// a test can hear the mixer's output sample by sample.
class DiskDriver {
  public:
    explicit DiskDriver(const std::filesystem::path& file) : _file(file) {
        const char* current = std::getenv("SDL_AUDIODRIVER");
        _previous = current != nullptr ? current : "";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);
    }
    ~DiskDriver() {
        setenv("SDL_AUDIODRIVER", _previous.c_str(), 1);
        std::error_code error;
        std::filesystem::remove(_file, error);
    }

  private:
    std::filesystem::path _file;
    std::string _previous;
};

std::vector<std::int16_t> Samples(const std::vector<char>& bytes, std::size_t from) {
    std::vector<std::int16_t> samples;
    for (std::size_t i = from; i + 1 < bytes.size(); i += 2) {
        samples.push_back(static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[i]) |
                                                    (static_cast<std::uint8_t>(bytes[i + 1]) << 8)));
    }
    return samples;
}

std::vector<char> Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A clip's samples as the stereo device plays them: the synthesiser's files are 16-bit PCM after a 44-byte
// header, a mono one heard on both sides.
std::vector<std::int16_t> Stereo(const std::string& name) {
    const std::vector<char> file = Bytes(std::filesystem::path(YUKI_SOUND_DIR) / (name + ".wav"));
    const int channels = file[22];
    std::vector<std::int16_t> samples = Samples(file, 44);
    if (channels == 2) return samples;
    std::vector<std::int16_t> stereo;
    for (std::int16_t s : samples) stereo.insert(stereo.end(), {s, s});
    return stereo;
}

struct Heard {
    const char* clip;
    bool loop;
    int rounds;  // how many times round the clip the output is compared
};

class HeardOutput : public ::testing::TestWithParam<Heard> {};

// What the device plays is the clip's own samples, from the first to the last, whether the clip is held or
// read from its file as it plays, then silence after a one-shot and the clip from its start again after a
// loop's end.
TEST_P(HeardOutput, IsTheClipsOwnSamples) {
    const Heard heard = GetParam();
    // Named by the process too: other test runs may be hearing the same clip at the same time.
    const auto file = std::filesystem::temp_directory_path() /
                      ("yuki-heard-" + std::string(heard.clip) + "-" + std::to_string(getpid()) + ".raw");
    const std::vector<std::int16_t> clip = Stereo(heard.clip);
    ASSERT_FALSE(clip.empty());
    const std::size_t wanted = clip.size() * static_cast<std::size_t>(heard.rounds) + 44100 * 2;
    DiskDriver driver(file);
    {
        AudioDevice device(AudioDevice::Settings{.frequency = 44100, .oneShotChannels = 2});
        ASSERT_TRUE(device.isOpen());
        ASSERT_EQ(device.outputChannels(), 2);
        SoundBank bank(device, YUKI_SOUND_DIR);
        OneShotPool pool(device);
        LoopChannel loop(device, AudioDevice::kFieldChannel);
        const AudioClip& played = bank.Get(heard.clip);
        if (heard.loop) {
            loop.PlayLoop(played);
        } else {
            ASSERT_GE(pool.PlayOneShot(played), 0);
        }
        // Until the output holds the whole comparison (the guard only stops a broken driver from hanging the
        // run).
        for (int wait = 0; wait < 600; ++wait) {
            std::error_code error;
            const auto size = std::filesystem::file_size(file, error);
            if (!error && size > wanted * 2 + 1024 * 1024) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
    const std::vector<std::int16_t> out = Samples(Bytes(file), 0);
    std::size_t firstOut = 0, firstClip = 0;
    while (firstOut < out.size() && out[firstOut] == 0) ++firstOut;
    while (firstClip < clip.size() && clip[firstClip] == 0) ++firstClip;
    ASSERT_GE(firstOut, firstClip);
    const std::size_t start = (firstOut - firstClip) & ~std::size_t{1};
    ASSERT_GE(out.size(), start + wanted);
    int differing = 0;
    for (std::size_t i = 0; i < wanted; ++i) {
        const std::size_t round = i / clip.size();
        const int expected = heard.loop || round == 0 ? clip[i % clip.size()] : 0;
        // The mixer widens a mono clip through floating point, which may round a sample by one step.
        if (std::abs(out[start + i] - expected) > 1 && differing++ < 5) {
            ADD_FAILURE() << "sample " << i << " (round " << round << "): heard " << out[start + i]
                          << ", clip " << expected;
        }
    }
    EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(Clips, HeardOutput,
                         ::testing::Values(Heard{"call", false, 1}, Heard{"walk1", false, 2},
                                           Heard{"ED", false, 1}, Heard{"field", true, 2},
                                           Heard{"title", true, 1}),
                         [](const auto& info) {
                             return std::string(info.param.clip) + (info.param.loop ? "Loop" : "Once");
                         });

}  // namespace
}  // namespace yuki
