#pragma once

#include <string>
#include <vector>

namespace yuki {

// Where the game's fonts usually live on the systems we build for. A directory named
// by the environment variable YUKI_FONT_DIR is tried first, so a bundled copy wins.
class FontLocator {
public:
    static std::vector<std::string> IpaGothicCandidates();
    static std::vector<std::string> DejaVuSansCandidates();
    // The first candidate that is a readable regular file; empty when none is.
    static std::string Find(const std::vector<std::string>& candidates);
    // "a, b, c" for a log line.
    static std::string Joined(const std::vector<std::string>& candidates);

private:
    static std::vector<std::string> _WithOverride(const std::string& fileName, std::vector<std::string> known);
};

}  // namespace yuki
