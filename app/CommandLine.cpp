/*
 * Turns the argument list into options and an error text; it prints nothing itself. Bare flags are
 * set in place, while options with a value go through a table of readers that write straight into
 * the result. The first bad argument ends the pass, and rules between options are checked after
 * it.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <functional>
#include <map>

#include "engine/core/NumberText.h"

namespace yuki {
namespace {

bool ParseNumber(const std::string& text, double& out) { return ParseDouble(text, out); }

// Takes the whole text or fails: empty text, a sign, a space or a number past 64 bits is refused.
// "12" reads as 12, but "12a" stops short of the end and fails.
bool ParseNumber(const std::string& text, std::uint64_t& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size();
}

// "WxH" in window pixels, each side from 16 to 16384: a window smaller than that shows nothing, and one
// larger is no screen's.
bool ParseWindowSize(const std::string& text, int& width, int& height) {
    constexpr std::uint64_t kSmallest = 16, kLargest = 16384;
    auto x = text.find('x');
    std::uint64_t w = 0, h = 0;
    if (x == std::string::npos || !ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h))
        return false;
    // Compared while still 64-bit, so a huge number is refused before the casts could cut it down.
    // 540x8 fails and leaves width and height untouched.
    if (w < kSmallest || h < kSmallest || w > kLargest || h > kLargest) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

}  // namespace

const char* Usage() {
    return "usage: yukiyama [--headless] [--save-dir DIR] [--seed N] [--control | --script FILE]\n"
           "                [--screenshot FILE.png --after SECONDS] [--bench SECONDS] [--window WxH]\n"
           "                [--sample-adverts]\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    using Taker = std::function<bool(const std::string&)>;
    // Options that take a value, and how each reads it.
    const std::map<std::string, Taker> valued = {
        {"--save-dir",
         [&](const std::string& v) {
             o.saveDir = v;
             return !v.empty();
         }},
        {"--seed",
         [&](const std::string& v) {
             std::uint64_t n;
             // The seed stays unset unless the number reads, which keeps a seed of 0 distinct from
             // none.
             return ParseNumber(v, n) && (o.seed = n, true);
         }},
        {"--script",
         [&](const std::string& v) {
             o.scriptFile = v;
             return !v.empty();
         }},
        {"--screenshot",
         [&](const std::string& v) {
             o.screenshotFile = v;
             return !v.empty();
         }},
        {"--after",
         [&](const std::string& v) { return ParseNumber(v, o.screenshotAfter) && o.screenshotAfter >= 0; }},
        {"--bench",
         [&](const std::string& v) { return ParseNumber(v, o.benchSeconds) && o.benchSeconds > 0; }},
        {"--window", [&](const std::string& v) { return ParseWindowSize(v, o.windowWidth, o.windowHeight); }},
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--sample-adverts") {
            o.sampleAdverts = true;
        } else if (a == "--control") {
            o.control = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (auto it = valued.find(a); it != valued.end()) {
            if (i + 1 >= args.size()) return {o, a + " needs a value"};
            // Stepping i past the value keeps the loop from reading it as an option.
            if (!it->second(args[++i])) return {o, "bad value for " + a + ": " + args[i]};
        } else {
            return {o, "unknown option: " + a};
        }
    }
    // Checked after the loop, so the options may come in any order. When both rules are broken,
    // the second message replaces the first.
    if (o.control && !o.scriptFile.empty()) r.error = "--control and --script cannot be used together";
    if (o.screenshotFile.empty() && o.screenshotAfter > 0) r.error = "--after goes with --screenshot";
    return r;
}

}  // namespace yuki
