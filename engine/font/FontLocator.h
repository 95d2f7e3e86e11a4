#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace yuki {

// Where the game's fonts are in the fonts folder the host hands in (the build links the system's copies
// into its asset folder; a browser page brings its own).
class FontLocator {
  public:
    static std::vector<std::string> IpaGothicCandidates(const std::filesystem::path& fontsFolder);
    static std::vector<std::string> DejaVuSansCandidates(const std::filesystem::path& fontsFolder);
    // The first candidate that is a readable regular file; empty when none is.
    static std::string Find(const std::vector<std::string>& candidates);
    // "a, b, c" for a log line.
    static std::string Joined(const std::vector<std::string>& candidates);
};

}  // namespace yuki
