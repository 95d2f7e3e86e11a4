#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace yuki {

// What the player or a test asked for on the command line.
struct Options {
    bool headless = false;
    std::string saveDir;
    std::optional<std::uint64_t> seed;
    bool control = false;
    std::string scriptFile;
    std::string screenshotFile;
    double screenshotAfter = 0;
    double benchSeconds = 0;
    // The window's size in pixels (--window WxH); portrait 540 x 960 unless asked.
    int windowWidth = 540;
    int windowHeight = 960;
    // The stand-in adverts of our own instead of none, for trying the advert flow.
    bool sampleAdverts = false;
    bool help = false;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the line made sense
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
const char* Usage();

}  // namespace yuki
