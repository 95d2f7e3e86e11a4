/*
 * Builds candidate font paths under a given folder, which Find can probe on disk in list order and
 * Joined can turn into one string.
 */
#include "engine/font/FontLocator.h"

#include <fstream>

namespace yuki {

std::vector<std::string> FontLocator::IpaGothicCandidates(const std::filesystem::path& fontsFolder) {
    return {(fontsFolder / "ipag.ttf").string()};
}

std::vector<std::string> FontLocator::DejaVuSansCandidates(const std::filesystem::path& fontsFolder) {
    return {(fontsFolder / "DejaVuSans.ttf").string()};
}

std::string FontLocator::Find(const std::vector<std::string>& candidates) {
    for (const auto& path : candidates) {
        std::error_code ec;
        // With `ec` a failed lookup yields false instead of throwing, so the loop moves on.
        if (!std::filesystem::is_regular_file(path, ec)) continue;
        // Opening the file tests read access, which its type alone does not show.
        if (std::ifstream(path, std::ios::binary).good()) return path;
    }
    return {};
}

std::string FontLocator::Joined(const std::vector<std::string>& candidates) {
    std::string out;
    for (const auto& path : candidates) {
        if (!out.empty()) out += ", ";
        out += path;
    }
    return out;
}

}  // namespace yuki
